/*
 * Plays out the slope as the heroes' volumes meet its triggers. OnTriggerEnter hands the trigger's
 * number to Pass, which starts a stunt or a tumble according to the verdict held by
 * Scene0201Controller. Kyo's side also runs the questions: Cue shows the arrow and opens the
 * judging, and a later trigger closes it with EndQuestion. The animations begun here are carried
 * on by the heroes' listeners. DD's last trigger cuts to the closing shot, whose final glide leads
 * his listener to end the chapter.
 */
#include "chapters/ch00_02/slide/slip_triggers.h"

#include "camera/camera_controller.h"
#include "chapters/ch00_02/slide/scene0201_controller.h"
#include "chapters/ch00_02/slide/sliding_heroes.h"
#include "chapters/common/staging.h"
#include "interaction/scene_trigger.h"
#include "platform/physics/shape.h"
#include "platform/skeleton/bone_follower.h"

using namespace Slope;

namespace {

using Direction = Scene0201Controller::Direction;

// The heroes share x and y; Kyo's -0.1 brings him just nearer to the camera, which stands at z
// -27.
constexpr Vec3 kKyoInClosingShot{220, 40.00664f, -0.1f};
constexpr Vec3 kDDInClosingShot{220, 40.00664f, 0};
constexpr Vec3 kCameraInClosingShot{240.7f, 20, -27};

Scene0201Controller& Judge() {
    return *Scene0201Controller::Get();
}

void EndQuestion() {
    Judge().StartJudge(false, Direction::None);
    Judge().ShowTips(false, Direction::None, 0);
}

/// Takes over the whole hero, Kyo's wheels included.
void Play(SlidingHero& hero, std::string_view animation, bool loop = false) {
    hero.aniStateListener->ChangeToState(animation, 0, loop);
    // Track 1 carries the wheels, which would otherwise go on turning under an animation meant for
    // the whole body.
    if (hero.ID() == kKyo) hero.aniStateListener->StopState(1);
}

/// The hero stops running, and leaves it to the animation to carry him.
void HaltFor(SlidingHero& hero, std::string_view animation) {
    hero.canControl = false;
    Play(hero, animation);
}

void PlaceFor(SlidingHero& hero, Vec3 position, std::string_view animation) {
    hero.Owner().SetPosition(position);
    hero.Owner().SetRotation(Vec3(0));
    // A spurt begun by CurlUp or kDDDives may still be running, and would push him out of the
    // shot.
    hero.SpeedUp(false);
    hero.lockRotation = true;
    HaltFor(hero, animation);
}

}  // namespace

void SlipTrigger::OnStart() {
    m_Cha = Owner().GetInParents<SlidingHero>();
}

void SlipTrigger::OnTriggerEnter(Shape& other) {
    const Ref<SceneTrigger> trigger = other.Sibling<SceneTrigger>();
    // A spent trigger is switched off so that it cannot fire again, while one that this hero does
    // not handle stays on for the other.
    if (trigger && Pass(trigger->triggerID)) trigger->Owner().SetActive(false);
}

bool KYO_Slip_Trigger::Pass(int triggerID) {
    SlidingHero& kyo = *m_Cha;
    const bool correct = Judge().PressCorrect();
    switch (triggerID) {
        // Bypasses Play, so the wheels keep turning; the listener can therefore lead back to
        // KYO_walk1_body2 without restarting them.
        case kKyoHops: kyo.aniStateListener->ChangeToState("KYO_walk_event03"); break;
        case kKyoLeaps:
            // Play rather than HaltFor: he runs on through the take-off, and his listener halts
            // him when it completes.
            if (correct) Play(kyo, "KYO_walk_event02_start");
            EndQuestion();
            break;
        case kKyoTrips:
            if (!correct) HaltFor(kyo, "KYO_walk_event02_fail");
            break;
        case kKyoSnagged:
            if (!correct) HaltFor(kyo, "KYO_walk_event01_fail");
            break;
        case kKyoTumbles:
            if (!correct) HaltFor(kyo, "KYO_walk_event04_fail");
            // kKyoTumbles is met before kKyoFlips, so the question closes here whichever way it
            // went; the flip still reads the verdict.
            EndQuestion();
            break;
        case kKyoFlips:
            if (correct) HaltFor(kyo, "KYO_walk_event04");
            break;
        case kKyoRolls: CurlUp(); break;
        default: Cue(triggerID); return false;
    }
    return true;
}

void KYO_Slip_Trigger::Cue(int triggerID) {
    switch (triggerID) {
        case kShowUp: Judge().ShowTips(true, Direction::Up, 2.05f); break;
        case kJudgeUp: Judge().StartJudge(true, Direction::Up); break;
        case kShowDown: Judge().ShowTips(true, Direction::Down, 2.1f); break;
        case kJudgeDown: Judge().StartJudge(true, Direction::Down); break;
        case kShowLeft: Judge().ShowTips(true, Direction::Left, 1.25f); break;
        case kJudgeLeft: Judge().StartJudge(true, Direction::Left); break;
        case kDDHurries:
            if (Judge().PressCorrect()) Actor<DD_Character02_01>(kDD).SpeedUp(true);
            EndQuestion();
            break;
        case kCameraStops: CameraController::Get()->followEnable = false; break;
    }
}

void KYO_Slip_Trigger::CurlUp() {
    Play(*m_Cha, "KYO_walk_rolling", true);
    // The camera's target lies under Offset, which would otherwise turn with the rolling bone and
    // carry the target round.
    m_Cha->Owner().Child("Offset")->Get<BoneFollower>()->followBoneRotation = false;
    m_Cha->SpeedUp(true);
}

bool DD_Slip_Trigger::Pass(int triggerID) {
    SlidingHero& dd = *m_Cha;
    const bool correct = Judge().PressCorrect();
    switch (triggerID) {
        case kDDHops: Play(dd, "DD_walk_event03"); break;
        case kDDLeaps:
            if (correct) Play(dd, "DD_walk_event02_start");
            break;
        case kDDTrips:
            if (!correct) HaltFor(dd, "DD_walk_event02_fail");
            break;
        case kDDDucks:
            // After a right answer he is hurrying already.
            if (!correct) dd.SpeedUp(true);
            Play(dd, "DD_walk_glide_getdown");
            break;
        case kDDGetsUp:
            HaltFor(dd, "DD_walk_glide_getup");
            dd.SpeedUp(false);
            break;
        case kDDTumbles:
            if (!correct) HaltFor(dd, "DD_walk_event04_fail");
            break;
        case kDDFlips:
            if (correct) HaltFor(dd, "DD_walk_event04");
            break;
        case kDDDives:
            Play(dd, "DD_walk_glide_getdown");
            dd.SpeedUp(true);
            break;
        case kClosingShot: CutToClosingShot(); break;
        default: return false;
    }
    return true;
}

void DD_Slip_Trigger::CutToClosingShot() {
    PlaceFor(Actor<KYO_Character02_01>(kKyo), kKyoInClosingShot, "KYO_walk_rolling2");
    PlaceFor(*m_Cha, kDDInClosingShot, "DD_walk_glide2");
    StartRoutine(DDAnimation());
    // kCameraStops, met just before, has switched off the camera's following, so this position is
    // set by hand.
    CameraController::Get()->Owner().SetPosition(kCameraInClosingShot);
}

Routine DD_Slip_Trigger::DDAnimation() {
    co_await Seconds(1);
    Play(*m_Cha, "DD_walk_glide4");
}
