/*
 * Ties Jamie's animations to her tail, voice, dialogue and following through tables filled in the
 * constructors, so the rows a chapter's Jamie has follow from her chain of base classes. The rows
 * run later and may use m_FollowCtrl, which OnCreate fetches. Two Step methods work frame by frame
 * beside the tables: one times the tries at the door and polls for the end of a spoken line, the
 * other flies her to a target point. Talk and FollowTheTalk share m_Talk, m_CurDialogueID and
 * m_CurGenID.
 */
#include "chapters/common/jamie_listener.h"

#include "chapters/common/kyo_character.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/bone_follower.h"

namespace {

using State = JamieFollowController::State;

/// What her lines are said over.
constexpr const char* kHeadBone = "bone3";
/// Her two-line talk.
constexpr int kTalkOpening = 40072;
constexpr int kTalkClosing = 40073;
/// What she says at the door, one or the other.
constexpr int kDoorLine = 40058;
/// The door that she tries.
constexpr int kDoor = 17;

}  // namespace

JamieListener::JamieListener() {
    // FlapTail loops the tail on track 1, which goes on whatever track 0 shows. That is why
    // sitting down or starting to fall has to stop track 1 by hand.
    OnAnimationStart({
        {{"jamie_flystay", "jamie_flywalk", "jamie_turtlefall"}, FlapTail()},
        {{"jamie_sit", "jamie_fallingdown1"}, [this] { StopState(1); }},
        {"jamie_fnl", [this] { m_FollowCtrl->m_CurState = State::Animator; }},
        {{"jamie_flytalk1", "jamie_flytalk2", "jamie_flytalk3", "jamie_flytalk4", "jamie_flytalk5", "jamie_flytalk6"},
         SoundHere("jamie_talk")},
    });
    OnAnimationComplete({
        // The sixth is the last of a talk, and the story goes on from it.
        {{"jamie_flytalk1", "jamie_flytalk2", "jamie_flytalk3", "jamie_flytalk4", "jamie_flytalk5"},
         ThenLoop("jamie_flystay")},
        {"jamie_fallingdown3", MoveBy({9.2962f, 1.5174f, 0}), Then("jamie_fallingdown4")},
        {"jamie_fallingdown4", FaceLeft(), Then("jamie_flystay"),
         [this] {
             m_FollowCtrl->m_CurState = State::Idle;
             // Her new height lies within heightFloat of the usual one: with a height of 2 and a
             // heightFloat of 0.5, between 1.5 and 2.5.
             m_FollowCtrl->m_CurHeight = m_FollowCtrl->height + Random::Range(-1, 1) * m_FollowCtrl->heightFloat;
             m_FollowCtrl->follow = true;
         }},
        {"jamie_liftfalldown", ThenLoop("jamie_flystay3")},
        {"jamie_suckaway0", MoveBy({-3.615f, -1.2104f, 0}), Then("jamie_suckaway1")},
        {"jamie_ending0", [this] { Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(-1.075f, -0.836f, 0)); },
         Then("jamie_ending1")},
        {"jamie_fnl", MoveBy({1.6023f, 0.0037f, 0}), ThenLoop("jamie_flystay")},
        {"jamie_fnl2", ThenLoop("jamie_fnl3")},
    });
    OnEvent({
        {"A_jamie_fly", FlapTail()},
    });
}

void JamieListener::OnCreate() {
    ReactingListener::OnCreate();
    m_FollowCtrl = Sibling<JamieFollowController>();
}

// Forced, so a row that fires while the tail is already flapping starts the flap again from the
// beginning.
Reaction JamieListener::FlapTail() {
    return [this] { ForceChangeToState("jamie_flytail", 1, true); };
}

Reaction JamieListener::Says(int textID) {
    // The text id is captured by value, because the reaction runs long after Says has returned.
    return [=, this] {
        DialogueMgr::Get()->AddDialogue(kJamie, textID, {.boneName = kHeadBone, .canSimu = true});
        Audio::Play("jamie_talk", Position());
    };
}

// Keeps the id that AddDialogue returns, by which FollowTheTalk later asks whether this very line
// is over. A second call replaces all three fields, so only the latest line is waited for.
void JamieListener::Talk(const std::string& animation, int dialogueID) {
    m_Talk = true;
    m_CurDialogueID = dialogueID;
    m_CurGenID = DialogueMgr::Get()->AddDialogue(kJamie, dialogueID, {.canSimu = true});
    ForceChangeToState(animation, 0, false);
}

// The follower is set up from nothing each time: the old one goes first, so that two never pull at
// her at once, and the new one is enabled last, when its fields are filled. It does not follow
// depth, which leaves the local z set here as her own.
void JamieListener::RestInKyosHand(bool followRotation, Vec3 offset) {
    const Ref<KyoCharacter> kyo = KyoCharacter::Get();
    // A hand of its own, whatever she followed before.
    if (const Ref<BoneFollower> old = Sibling<BoneFollower>()) old->Destroy();
    BoneFollower& hand = Owner().Add<BoneFollower>();
    hand.skeleton = kyo->ani;
    hand.boneName = "left_hand";
    hand.followZPosition = false;
    hand.followBoneRotation = followRotation;
    hand.followFlip = true;
    hand.flipX = kyo->ani->flipX;
    hand.offset = offset;
    Owner().SetLocalZ(-0.15f);
    hand.SetEnabled(true);
}

TalkativeJamieListener::TalkativeJamieListener() {
    OnEvent({
        {"A_jamie_hidebehinddoor", [this] { Owner().SetZ(0.05f); }},
        {"D_jamie_40001", Says(40060)},
        {"D_jamie_40002", Says(40061)},
        {"D_jamie_40003", Says(40085)},
        {"D_jamie_40004", Says(40087)},
        {"D_jamie_40005", Says(40088)},
        {"D_jamie_40006", Says(40089)},
        {"D_jamie_40007",
         [this] {
             // Written out rather than made with Says, because this line is added with the default
             // options: neither the head bone nor canSimu is given.
             DialogueMgr::Get()->AddDialogue(kJamie, 40117);
             Audio::Play("jamie_talk", Position());
         }},
        {"S_jamieopendoor1", SoundHere("jamie_door")},
        {"S_jamie_iwantmyturtle", SoundAttached("jamie_flyto")},
    });
}

// m_Blah says whether TryTheDoor may count. It turns true when a spoken try completes and false
// when the try together with Kyo starts. As TryTheDoor starts a spoken try only while m_Blah is
// true, the first one, or the flag, has to come from elsewhere.
ChattyJamieListener::ChattyJamieListener() {
    OnAnimationStart({
        {"jamie_trytoopengatewithkyo", [this] { m_Blah = false; }},
    });
    OnAnimationComplete({
        {"jamie_trytoopengate_blah", ThenLoop("jamie_trytoopengate"), Loops(kDoor, "door_jamietrytoopenit"),
         [this] { m_Blah = true; }},
    });
}

bool ChattyJamieListener::AddSceneTips() {
    // From 0, the first two calls raise the count to 1 and then 2 and return false. The third
    // finds 2, resets it to 0 and returns true.
    if (m_SceneTipCount == 2) {
        m_SceneTipCount = 0;
        return true;
    }
    ++m_SceneTipCount;
    return false;
}

void ChattyJamieListener::Step() {
    TryTheDoor();
    FollowTheTalk();
}

void ChattyJamieListener::TryTheDoor() {
    if (!m_Blah) return;
    m_CurTime += Time::Delta();
    if (m_CurTime < blahInterval) return;
    // Starts from zero rather than carrying the remainder over, so two tries are never closer
    // together than blahInterval. The time the spoken animation takes counts towards the next
    // interval, since m_Blah stays true meanwhile.
    m_CurTime = 0;
    ChangeToState("jamie_trytoopengate_blah", 0, false);
    // The door rests while she speaks. When her animation completes, the row in the constructor
    // loops its other animation again.
    SceneController::Get().PlayAnimation(kDoor, "door_stay", true);
    DialogueMgr::Get()->AddDialogue(kJamie, kDoorLine + Random::Int(0, 2), {.boneName = kHeadBone});
}

// Runs a talk as a small chain: when 40072 has been said, Talk starts 40073 and m_Talk stays true
// with a new id to wait for. When that is over too, m_Talk is cleared and she goes back to her
// follow driver.
void ChattyJamieListener::FollowTheTalk() {
    if (!m_Talk || !DialogueMgr::Get()->DialogueCompleteByGenID(m_CurGenID)) return;
    if (m_CurDialogueID == kTalkOpening) {
        Talk("jamie_flytalk4", kTalkClosing);
    } else if (m_CurDialogueID == kTalkClosing) {
        m_Talk = false;
        // On DD's head she must not follow, or the driver would fly her off her seat. Anywhere
        // else following is switched on again, whatever it was before the talk.
        if (m_FollowCtrl->onDDHead) {
            m_FollowCtrl->m_CurState = State::IdleOnHead;
            ChangeToState("jamie_sit", 0, false);
            m_FollowCtrl->follow = false;
        } else {
            m_FollowCtrl->m_CurState = State::Idle;
            m_FollowCtrl->follow = true;
        }
    }
}

Jamie_AnimationStateListener04::Jamie_AnimationStateListener04() {
    // Neither place may be in the scene; then she stays where she is.
    OnAnimationStart({
        {"jamie_fnl2",
         [this] {
             if (const Ref<Object> kyo = Find("Instances/KYO_S04(Clone)")) Owner().SetParent(kyo);
         }},
    });
    OnAnimationComplete({
        {"jamie_ending6", ThenLoop("jamie_ending_flywalk"),
         [this] {
             if (const Ref<Object> end = Find("Scene_04/DynamicObjects/Points/EndingPoint")) Owner().SetParent(end);
         }},
    });
}

Jamie_AnimationStateListener07::Jamie_AnimationStateListener07() {
    OnAnimationStart({
        {"jamie_gotosleep", SoundHere("JamieFlyToSleep")},
        {"jamie_dying2", SoundHere("JamieKick")},
        {"jamie_sleep_rescue",
         [this] {
             RestInKyosHand(false, {-0.4f, 0, 0});
         }},
    });
    // A looping animation completes once per loop, so these rows fire again and again and do
    // nothing until LoopCount() reaches 5 or 3. Each switch starts the other loop, and the two
    // take turns.
    OnAnimationComplete({
        {"jamie_gotosleep", ThenLoop("jamie_dying")},
        // She sleeps five breaths, kicks three times, and so on until the story wakes her.
        {"jamie_dying",
         [this] {
             if (LoopCount() == 5) ChangeToState("jamie_dying2", Track(), true);
         }},
        {"jamie_dying2",
         [this] {
             if (LoopCount() == 3) ChangeToState("jamie_dying", Track(), true);
         }},
    });
}

Jamie_AnimationStateListener08::Jamie_AnimationStateListener08() {
    OnAnimationStart({
        {"jamie_flywalk3", FlapTail()},
        {"jamie_Office2_stay", SoundAttached("JamieTryFixElliotMac")},
        {"jamie_Office2_stay2", Silence("JamieTryFixElliotMac"), SoundAttached("JamieFixElliotMac")},
    });
    // The office sound is attached on the start of jamie_Office2_stay and again on each
    // completion, so it is renewed with the animation.
    OnAnimationComplete({
        {"jamie_Office2_stay", Plays(8334, "stay_off"), SoundAttached("JamieTryFixElliotMac")},
        {{"jamie_Office2_stay2", "jamie_S8-S03_DrinksMachine"}, [this] { m_FollowCtrl->follow = true; }},
    });
    // Her puzzlement hands her back to her follow driver however it ends: run out, or cut short when she settles on
    // DD's head. Left to its completion alone, a puzzled Jamie who sat down would never move her wings again.
    OnAnimationEnd({
        {"jamie_fly_confused4", [this] { m_FollowCtrl->canChangeState = true; }},
    });
}

void Jamie_AnimationStateListener08::Step() {
    if (!CheckMoving() || !GetTargetPos()) return;
    const Vec3 toTarget = GetTargetPos()->Position() - Position();
    // Compares squares, which spares a square root: she has arrived when less than 0.05 from the
    // point. StopMove comes with it so that the next frames leave her idle alone.
    if (glm::dot(toTarget, toTarget) < 0.05f * 0.05f) {
        StopMove();
        StopState(0);
        ChangeToState(idleState, 0, true);
        return;
    }
    // No further than the point itself, or a fast flight would dart to and fro about it for ever.
    const Vec3 across(toTarget.x, toTarget.y, 0);
    const float reach = speed * Time::Delta();
    // With speed 2 and a frame of 0.1 seconds the reach is 0.2: from 1 away she moves 0.2, from
    // 0.15 away exactly 0.15. The comparison also keeps a zero vector, which has no direction,
    // away from normalize.
    Owner().Translate(glm::length(across) <= reach ? across : glm::normalize(across) * reach);
    ChangeToState(walkState, 0, true);
}
