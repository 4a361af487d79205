/*
 * Runs the chamberlain's talk and movements, and the scanner that sets it moving. Kyo's entry into
 * a zone starts a line; Step then waits for that line to end, and GoOnTalking picks the next by a
 * counter that SetDialogue can also set from outside. A successful scan bars switching between
 * heroes, opens the room, sends the head off along its path, and lifts the bar some seconds later.
 */
#include "chapters/ch03/chamberlain.h"

#include "camera/camera_offset_yz_controller.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_setting_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"

using namespace Lab;

namespace {

/// The chamberlain as the subtitles name it, and the screen beside it.
constexpr int kChamberlainVoice = 8, kHeadRail = 7;
constexpr int kGreeting = 71, kTalk = 72, kPickedUpTalk = 73;
/// Where its lines show when it speaks from across the room.
constexpr Vec3 kAcrossTheRoom{0.15f, 1.05f, 0};

constexpr int kScanLight = 11, kLabScreen = 5, kScanTheRoomHint = 12, kNextHints = 13;
constexpr int kLabMachines[] = {45, 46, 54, 55};
constexpr int kScannerControlField = 207;
// Counted from OpenTheRoom, not from the start of the scan, where the bar is set; the whole bar
// therefore lasts longer than this.
constexpr float kSwitchBarredSeconds = 8;

void Play(int objectID, const char* animation, bool loop = false) {
    SceneController::Get().PlayAnimation(objectID, animation, loop, true);
}

/// It speaks once as Kyo comes in, and shuts the zone.
bool KyoComesInto(int zone) {
    // A test with an effect: it closes the zone as it answers yes, so a caller must act on that
    // answer at once. Until the zone is opened again, the next call returns false.
    if (!IsOpen(zone) || !Holds(zone, Who::Kyo)) return false;
    SceneController::Get().SetTriggerByID(zone, false);
    return true;
}

}  // namespace

RobotHeadController& RobotHeadController::Get() {
    return Actor<RobotHeadController>(Cast::kChamberlainHead);
}

RobotHeadController::RobotHeadController() {
    OnAnimationComplete({
        {"chamberlain_jamierescued7",
         [this] {
             // The head is moved before the resting animation begins, so that animation starts in
             // the new place.
             Owner().SetLocalPosition({-0.0773f, 0.9258f, 0.009f});
         },
         Then("chamberlain_jamierescued7_stay")},
    });
    OnEvent({
        {"D_Chamberlain_1", Subtitle(kChamberlainVoice, 30012), SoundHere("Chamberlain_talk")},
        {"D_Chamberlain_02", Subtitle(kChamberlainVoice, 30014), SoundHere("Chamberlain_talk")},
        {"A_Chamberlain_translate1",
         [this] {
             // The follower goes off first, since it would otherwise go on placing the head by its
             // bone and undo the position set below.
             Sibling<BoneFollower>()->SetEnabled(false);
             m_Animation->flipX = false;
             Owner().SetLocalPosition({0, 0, 0.009f});
             Owner().SetLocalScale(Vec3(1));
         }},
    });
}

void RobotHeadController::OnCreate() {
    ReactingListener::OnCreate();
    ani = Sibling<ClipPlayer>();
}

void RobotHeadController::Move() {
    ani->Play("RobotHeadMove");
    Play(kHeadRail, "B", true);
}

void RobotHeadController::Move_Extra1() {
    Play(Cast::kChamberlainHead, "chamberlain_passtube", true);
    ani->Play("RobotHeadMove2");
}

void RobotHeadController::Move_Extra2() {
    CameraOffsetYZController::Get()->ChangeY(true, false, 16.12f, 0, 1);
    Play(Cast::kChamberlainHead, "chamberlain_awake_stay", true);
    // No longer kinematic, the body is handed over to the physics, which lets it fall.
    Sibling<RigidBody>()->kinematic = false;
}

// Lets others join the talk midway. The genID must be that of the line now showing; with a count
// of 2, for example, the end of that line brings 30055 and then the talk stops.
void RobotHeadController::SetDialogue(bool needWaitDialogue, int genID, int count) {
    m_NeedWaitDialogue = needWaitDialogue;
    m_GenID = genID;
    m_Count = count;
}

void RobotHeadController::Step() {
    DialogueMgr& dialogue = *DialogueMgr::Get();
    // One zone is answered per frame. Should Kyo stand in both, the talk zone stays open and is
    // taken on a later frame.
    if (KyoComesInto(kGreeting)) {
        dialogue.AddDialogue(Cast::kChamberlainHead, 30050);
        Audio::Play("Chamberlain_talk", Position());
    } else if (KyoComesInto(kTalk)) {
        // This id is kept because an answer follows, unlike the greeting's. With m_Count at 0 the
        // talk runs 30051, Kyo's 30052, then 30053. The count is not reset here, so it decides
        // where the talk goes on.
        m_GenID = dialogue.AddDialogue(kAcrossTheRoom, 30051);
        Audio::Play("Chamberlain_talk", Position());
        m_NeedWaitDialogue = true;
    }
    if (m_NeedWaitDialogue && dialogue.DialogueCompleteByGenID(m_GenID)) GoOnTalking();
}

void RobotHeadController::GoOnTalking() {
    DialogueMgr& dialogue = *DialogueMgr::Get();
    switch (m_Count) {
        case 0:
            // The new id replaces the finished one while m_NeedWaitDialogue stays true, so Step
            // now waits for Kyo's line.
            m_GenID = dialogue.AddDialogue(kKyo, 30052);
            m_Count = 1;
            Audio::Play("KYO_talk", SceneController::Get().GetCharacterByID(kKyo)->Position());
            return;
        case 1:
            dialogue.AddDialogue(kAcrossTheRoom, 30053);
            // The waiting must end here: m_GenID still names a finished line, and Step would add
            // this one again on the next frame.
            m_NeedWaitDialogue = false;
            Audio::Play("Chamberlain_talk", Position());
            return;
        default:
            dialogue.AddDialogue(Cast::kChamberlainHead, 30055);
            Audio::Play("Chamberlain_talk", Position());
            m_NeedWaitDialogue = false;
            SceneController::Get().SetTriggerByID(kPickedUpTalk, false);
            return;
    }
}

Scanning_AnimationStateListener::Scanning_AnimationStateListener() {
    OnAnimationStart({
        {"scanning_fail", Plays(kScanLight, "scanning_light"), SoundHere("machine_scan")},
        {"scanning_success", Plays(kScanLight, "scanning_light"),
         [] { UI_SettingController::Get()->CompleteHint(kScanTheRoomHint); }, SoundHere("machine_scan"),
         [] {
             // Barred from the start of the good scan until ChangeCharacter runs. The control
             // field is closed along with it, so the scanner cannot be used again from there
             // meanwhile.
             SceneController::Get().canChangeCharacter = false;
             SceneController::Get().SetInteractiveFieldByID(kScannerControlField, false);
         }},
    });
    OnAnimationComplete({
        {"scanning_fail",
         [this] {
             // After many tries the chamberlain cannot keep quiet about it.
             if (++interactNum > 10 && interactNum % 3 == 2) {
                 // Reached at the 11th failure and every third one after it, 14, 17 and so on,
                 // since 11 % 3 is 2.
                 DialogueMgr::Get()->AddDialogue(Cast::kChamberlainHead, 30006);
             }
         },
         ThenLoop("scanning_stay")},
        {"scanning_success", ThenLoop("scanning_success_stay"), [this] { OpenTheRoom(); }},
    });
    OnEvent({
        {"D_scan_success", Bubble(6, 30097), SoundHere("machine_scan_confirm")},
        {"D_scan_fail", Bubble(6, 30096), SoundHere("common_alarm_short")},
    });
}

// Runs when the successful scan's animation has completed, not when it starts.
void Scanning_AnimationStateListener::OpenTheRoom() {
    SceneController& scene = SceneController::Get();
    scene.SetTriggerByID(Zone::kScannerControl, false);
    Play(kLabScreen, "on", true);
    RobotHeadController::Get().Move();
    CameraOffsetYZController::Get()->ChangeY(true, false, 18.5f, 0, 1);
    scene.SetInteractiveFieldByID(kScannerControlField, false);
    for (const int machine : kLabMachines) Play(machine, "start");
    // The routine waits on its own; the steps below do not wait for its two seconds.
    StartRoutine(PlayFactoryNoise());
    Find("Scene_03/Lights/lab02")->Child("Light")->SetActive(true);
    UI_SettingController::Get()->StartHint({kNextHints});
    // This lifts the bar set when the scan began. Without it the player could not switch heroes
    // again.
    After(kSwitchBarredSeconds, [this] { ChangeCharacter(); });
}

// Allows switching again; it does not itself switch to the other hero.
void Scanning_AnimationStateListener::ChangeCharacter() {
    SceneController::Get().canChangeCharacter = true;
}

Routine Scanning_AnimationStateListener::PlayFactoryNoise() {
    co_await Seconds(2);
    Audio::PlayAmbience("amb_factory_noise");
}
