/*
 * Gives the marsh's props their reactions. Most are just a table in the constructor: a clip
 * starts, ends or sends an event, and a sound, a flag or the next clip follows. Two also work
 * frame by frame: the injured robot trembles and calls for help until rescued is set, and the
 * garbage box carries on the fall that DropGarbage began. In the box, wellCover chooses between
 * random junk, which Step moves by hand, and a single bag, whose activity tells whether it is in
 * use.
 */
#include "chapters/ch04/props04.h"

#include <array>

#include "chapters/ch04/marsh_ids.h"
#include "core/scene_controller.h"
#include "interaction/body.h"
#include "interaction/interactive_field_test.h"
#include "interaction/skeleton_animation.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"

using namespace Marsh;

namespace {

constexpr float kWiggleSeconds = 0.05f;
/// Three small steps that come back to where they began.
constexpr std::array<Vec3, 3> kWiggle{Vec3(0, 0.005f, 0), Vec3(-0.01f, -0.0025f, 0), Vec3(0.01f, -0.0025f, 0)};
constexpr int kScaredField = 101;
constexpr int kRescueField = 102;

/// The bag comes to rest in the well's pit below this, and is lost below the next.
constexpr float kBagDownY = -67.5f;
constexpr float kBagLostY = -75;
// Its height must stay above kBagDownY: a bag put back at -65.3 then reads as not yet down, so
// WaitGarbageFall waits for the next drop.
constexpr Vec3 kBagStart{13.63f, -65.3f, -0.15f};
/// A piece of junk has fallen out of sight.
constexpr float kJunkGoneY = -13;

}  // namespace

InjuredRobot_AnimationStateListener::InjuredRobot_AnimationStateListener() {
    // rescued is set as the clip starts, not when it ends. Otherwise a call falling due in between
    // would switch to stay_talk and cut the clip short.
    OnAnimationStart({
        {"rescue", [this] { rescued = true; }},
        {"disappeared", [this] { rescued = true; }, [this] { m_Wiggle = false; }},
        {"scared", [] { SceneController::Get().SetInteractiveFieldByID(kScaredField, false); }},
        {"stand_talk", SoundHere("injurerobot_talk")},
    });
    // The rescue field opens only when the fright has played to its end, while the scared field
    // closed at its start.
    OnAnimationComplete({
        {{"stay2", "stay_talk"}, ThenLoop("stay")},
        {"rescue", ThenLoop("stand")},
        {"scared", [this] { m_Wiggle = true; }, ThenLoop("scared_stay"),
         [] { SceneController::Get().SetInteractiveFieldByID(kRescueField, true); }},
    });
    OnEvent({
        {"A_injuredrobot_wiggle", [this] { m_Wiggle = false; }, [this] { Owner().SetZ(0.03f); }},
        {"S_injuredrobot_rescue", SoundHere("metal_drop")},
    });
}

void InjuredRobot_AnimationStateListener::Step() {
    if (rescued) return;
    m_HelpCurTime += Time::Delta();
    // A call that falls due while someone else speaks waits for them to finish.
    if (m_HelpCurTime > helpDialogueTime && DialogueMgr::Get()->CurDialogueComplete()) CallForHelp();
}

void InjuredRobot_AnimationStateListener::CallForHelp() {
    m_HelpCurTime = 0;
    const int line = Random::Value() < 0.5f ? 40009 : 40010;
    DialogueMgr::Get()->AddDialogue(Cast::kInjuredRobot, line, {.boneName = "bone4", .canSimu = true});
    Audio::Play("injurerobot_savelife", Position());
    // The table in the constructor leads this clip back to stay when it ends.
    ChangeToState("stay_talk");
}

void InjuredRobot_AnimationStateListener::LateStep() {
    if (!m_Wiggle || !wiggleBone) return;
    m_WiggleCurTime += Time::Delta();
    if (m_WiggleCurTime < kWiggleSeconds) return;
    // Taking off one step's time keeps what is left over: a frame that brings the clock to 0.06
    // leaves 0.01 for the next step. A long frame still makes just one step, and the following
    // frames catch up. A full round of three takes 0.15 seconds.
    m_WiggleCurTime -= kWiggleSeconds;
    wiggleBone->Translate(kWiggle[m_Count]);
    m_Count = (m_Count + 1) % int(kWiggle.size());
}

GarbageBox_AnimationStateListener::GarbageBox_AnimationStateListener() {
    OnAnimationComplete({
        {"open", [this] { DropGarbage(); }, ThenLoop("stay1"), SoundHere("machine_metalbox_close")},
    });
    OnEvent({
        {"S_OpenDoor", SoundHere("machine_metalbox_open")},
    });
}

void GarbageBox_AnimationStateListener::DropGarbage() {
    if (wellCover) {
        // Only one bag at a time.
        if (garbagePlate->IsActive()) return;
        garbagePlate->SetActive(true);
        SceneController& scene = SceneController::Get();
        scene.GetInteractiveFieldByID(Field::kGarbageBag)->lockTrigger = true;
        scene.SetInteractiveFieldByID(Field::kWellCover, false);
        return;
    }
    // A box with nothing in its list opens and closes without dropping, as there would be no index
    // to pick.
    if (GarbageList.empty()) return;
    m_CurGarbage = GarbageList[Random::Int(0, int(GarbageList.size()))];
    m_CurGarbage->SetLocalPosition(Vec3(0));
    m_CurGarbage->SetActive(true);
    // Without this the new piece would start with the speed at which the last one ended.
    m_CurSpeed = 0;
}

// Meant to be asked again until it says yes. Each yes for the bag plays the landing sound, so the
// caller should stop asking after the first. Only the height is looked at: -67.4 is still falling,
// -67.6 is down.
bool GarbageBox_AnimationStateListener::WaitGarbageFall() {
    if (!wellCover) return true;
    if (garbagePlate->Position().y >= kBagDownY) return false;
    Audio::Play("metalbag_falldwon", garbagePlate->Position());
    return true;
}

void GarbageBox_AnimationStateListener::Step() {
    if (m_CurGarbage) {
        // With gravity 20 and frames of 1/60 second, the speed grows by a third each frame, so the
        // piece drops 0.33, then 0.67, then 1, and passes -13 in the ninth frame.
        m_CurSpeed += gravity * Time::Delta();
        // The speed is a distance a frame.
        m_CurGarbage->Translate({0, -m_CurSpeed, 0});
        // Junk is measured from its parent, because it began at local zero, while the bag below is
        // measured in the world.
        if (m_CurGarbage->LocalPosition().y <= kJunkGoneY) {
            m_CurGarbage->SetActive(false);
            m_CurGarbage = nullptr;
        }
    }
    // A bag at rest in the pit stays active and blocks another drop. Once it has fallen past -75
    // it is hidden, which lets DropGarbage give it out again, and its turn and velocity are
    // cleared so that the next fall starts from rest.
    if (garbagePlate && garbagePlate->IsActive() && garbagePlate->Position().y < kBagLostY) {
        garbagePlate->SetActive(false);
        garbagePlate->SetPosition(kBagStart);
        garbagePlate->SetRotation(Vec3(0));
        if (const Ref<RigidBody> body = garbagePlate->Get<RigidBody>()) body->velocity = Vec3(0);
    }
}

// Whichever way a heap tips, it settles in the same resting clip. trash04 is different: once
// dropped, it turns its shape off and no longer reacts to anyone passing.
Trash_Trigger::Trash_Trigger() {
    OnAnimationComplete({
        {{"trash01_lefttoright", "trash01_righttoleft"}, Then("trash01_stay")},
        {{"trash02_lefttoright", "trash02_righttoleft"}, Then("trash02_stay")},
        {{"trash03_lefttoright", "trash03_righttoleft"}, Then("trash03_stay")},
        {{"trash05_lefttoright", "trash05_righttoleft"}, Then("trash05_stay")},
        {{"trash06_lefttoright", "trash06_righttoleft"}, Then("trash06_stay")},
        {"trash04_drop", Then("trash04_drop_stay"), [this] { Sibling<Shape>()->SetEnabled(false); }},
    });
}

void Trash_Trigger::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if (!body) return;
    // The heap tips away from whoever comes: a walker at x 5 meeting a heap at x 4 comes from the
    // right and plays rightToLeftAni. Equal positions count as coming from the left.
    ChangeToState(body.skeleton->Position().x > Position().x ? rightToLeftAni : leftToRightAni);
}

GarbageButton_AnimationStateListener::GarbageButton_AnimationStateListener() {
    OnAnimationStart({{"open", SoundHere("kyo_stick")}});
    OnAnimationComplete({{"open", ThenLoop("stay1")}});
}

Idiotrobot_AnimationStateListener::Idiotrobot_AnimationStateListener() {
    OnAnimationStart({
        {"stay_talk", SoundHere("common_robot_servo")},
        {"cheer", SoundHere("robot_cheer")},
    });
    OnAnimationComplete({{{"stay_talk", "cheer"}, ThenLoop("stay")}});
}

mic_AnimationStateListener::mic_AnimationStateListener() {
    // Destroy comes after the sound and removes this listener, so that a repeat of the clip finds
    // nothing here to react.
    OnAnimationStart({{"mic", SoundHere("microphone_noise"), [this] { Destroy(); }}});
}

heavygate_AnimationStateListener::heavygate_AnimationStateListener() {
    OnAnimationStart({{"door_open", SoundHere("jamie_door_open")}});
}

sjz05_AnimationStateListener::sjz05_AnimationStateListener() {
    OnAnimationStart({
        {{"attack 1", "attack 2", "attack 3", "attack 4", "attack 5", "attack 6", "dd"},
         SoundHere("wood_crashed metal_crashed")},
    });
}

Turtle04_AnimationStateListener::Turtle04_AnimationStateListener() {
    OnAnimationComplete({{"goingdown", SoundHere("common_falldwon_heavy")}});
}

void Mailbotchap_AnimationStateListener::OnStart() {
    // This override takes the place of the base's OnStart, so the base has to be called for its
    // own start to happen.
    ReactingListener::OnStart();
    ChangeToState("mailbot_legs", 1, true);
}
