/*
 * Runs two lifts from their own animations: the constructors tie clip names and clip events to
 * reactions, and Step handles what goes by the clock. On the first lift, the start of jump0 fixes
 * DD to the plate and sets the tips going, the start of jump1 ends them, and each finished leap
 * records a floor and gives the prompts back. On the second, "up" hangs the riders on the lift so
 * that they travel with it, and an event inside a clip starts the fall. Scene objects and heroes
 * are reached through singletons, which must exist before a clip starts.
 */
#include "chapters/ch04/lifts04.h"

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/conditions.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/prompts.h"
#include "interface/dialogue_mgr.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"

using namespace Marsh;

namespace {

constexpr int kJamieTip = 40074;
constexpr int kKyoTip = 40075;
constexpr int kRockfallEffect = 40010;
constexpr float kSecondsBetweenRockfalls = 10;
// The rocks come loose from the cave's roof just above what the player is looking at, so that they fall through the
// picture onto the heroes' plane, wherever in the cave the heroes are when it shakes.
constexpr float kRockfallAboveView = 4.2f;

}  // namespace

Lift04_AnimationStateListener::Lift04_AnimationStateListener() {
    OnAnimationStart({
        {"jump0", [this] { TakeDDAboard(); }, SoundHere("dd_jump_elevator")},
        {"jump1", [this] { m_StartTips = false; }},
        {{"interact_KYO1", "interact_KYO2", "interact_KYO3", "interact_KYO4"}, SoundHere("kyo_stick")},
        {"junp3", [] { KYO_Character04::Get()->kyojumpVoice = false; }, SoundHere("elevator_dropdown")},
    });
    // A floor counts only once its leap has ended, so during jump1 curLiftFloor still reads 1 and
    // turns to 2 at the end. DD's follow target is dropped here too, which leaves him standing on
    // the plate.
    OnAnimationComplete({
        {"jump0", [] { DD_Character04::Get()->follow->SetTarget(nullptr); }, Plays(kDD, "DD_stay"),
         [this] { ReachFloor(1); }},
        {"jump1", [this] { ReachFloor(2); }},
        {"jump2", [this] { ReachFloor(3); }},
    });
}

Ref<Lift04_AnimationStateListener> Lift04_AnimationStateListener::Get() {
    const Ref<SkeletonAnimation> lift = SceneController::Get().GetSkeletonAnimationByID(Cast::kFirstLift);
    return lift ? lift->Sibling<Lift04_AnimationStateListener>() : nullptr;
}

// As a child of the plate, DD is moved by whatever moves the plate. He must stop following at the
// same moment, or his own walking would work against the ride.
void Lift04_AnimationStateListener::TakeDDAboard() {
    DD_Character04& dd = *DD_Character04::Get();
    dd.Owner().SetParent(Owner().Child("Plate"));
    dd.canFollow = false;
    Find("Scene_04/Obstacles/Part2/DDObstacle")->Get<Shape>()->SetEnabled(true);
    m_StartTips = true;
}

void Lift04_AnimationStateListener::ReachFloor(int floor) {
    curLiftFloor = floor;
    // The leap is over: the prompts that it hid come back.
    Prompts::CompleteAll();
}

void Lift04_AnimationStateListener::Step() {
    DialogueMgr& dialogue = *DialogueMgr::Get();
    // While Jamie's line is pending, nothing else in Step runs, so the tip clock stands still
    // until Kyo has answered. The answer comes even if DD has leapt on or Kyo has left the deck
    // meanwhile, because those checks come later.
    if (m_DialogueGenID != -1) {
        if (!dialogue.DialogueCompleteByGenID(m_DialogueGenID)) return;
        m_DialogueGenID = -1;
        dialogue.AddDialogue(kKyo, kKyoTip);
        return;
    }
    // Leaving the deck pauses the clock without clearing it: with an interval of 10, six seconds
    // on the deck, a walk away and a little over four seconds back bring the tip.
    if (!m_StartTips || !Holds(Zone::kFirstLiftDeck, Who::Kyo)) return;
    m_CurTime += Time::Delta();
    if (m_CurTime <= tipsInterval) return;
    m_CurTime = 0;
    GiveTip();
}

void Lift04_AnimationStateListener::GiveTip() {
    DialogueMgr& dialogue = *DialogueMgr::Get();
    // The exchange returns the old flag and leaves it true. The first tip therefore finds false
    // and starts with Jamie, whose id makes Step add Kyo's line afterwards; later tips are Kyo's
    // line alone.
    if (std::exchange(hasTipOnce, true)) {
        dialogue.AddDialogue(kKyo, kKyoTip);
    } else {
        m_DialogueGenID = dialogue.AddDialogue(kJamie, kJamieTip);
    }
}

Lift0402_AnimationStateListener::Lift0402_AnimationStateListener() {
    OnAnimationStart({
        {"up", [this] { CarryEveryoneUp(); }},
    });
    OnEvent({
        {"A_elevator_fall", [this] { Fall(); }},
    });
}

void Lift0402_AnimationStateListener::CarryEveryoneUp() {
    Sibling<ClipPlayer>()->Play("LiftAni01");
    SceneController::Get().PlayAnimation(Cast::kCollector, "collector_hitelevator_stay");
    for (const int rider : {kKyo, kDD, Cast::kCollector}) ActorObject(rider).SetParent(Owner());
    // Set after the new parent, since a local position counts from it: zero now means the lift's
    // own origin.
    ActorObject(Cast::kCollector).SetLocalPosition(Vec3(0));
    // With onDDHead set, Jamie keeps the parent he has, and DD is already on the lift.
    if (!JamieFollowController::Get()->onDDHead) ActorObject(kJamie).SetParent(Owner());
    CameraController& camera = *CameraController::Get();
    camera.damping = 0.3f;
    camera.offsetY = 2;
    camera.followY = true;
    Audio::Play("elevator_start", Owner());
    // This sound goes on until HitLift stops it by the same name; Fall leaves it alone.
    Audio::Play("elevator_loop", Owner());
}

void Lift0402_AnimationStateListener::Fall() {
    Sibling<ClipPlayer>()->Play("LiftAni02");
    CameraController& camera = *CameraController::Get();
    // Fall takes back the height following and the offset of the ride, and also stops the camera
    // from following at all. This class does not turn followEnable on again.
    camera.followEnable = false;
    camera.damping = 0.8f;
    camera.offsetY = 0;
    camera.followY = false;
    Audio::Play("elevator_broken_falldown", Owner());
}

void Lift0402_AnimationStateListener::HitLift() {
    KYO_Character04::Get()->lockRotation = true;
    DD_Character04::Get()->lockRotation = true;
    SceneController& scene = SceneController::Get();
    scene.PlayAnimation(Cast::kLowerLift, "clash");
    scene.PlayAnimation(Cast::kCollector, "collector_hitelevator");
    scene.PlayAnimation(kKyo, "KYO_liftfalldown");
    scene.PlayAnimation(kDD, "DD_liftfalldown");
    Audio::Stop("elevator_loop");
    Audio::Play("elevator_crash", Owner());
    DialogueMgr::Get()->AddDialogue(kJamie, 40174);
}

void Lift0402_AnimationStateListener::PlayJamieAni() {
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.m_CurState = JamieFollowController::State::Animator;
    // He leaves the lift or DD before his clip plays, so that their movement no longer carries
    // him, and his rotation is cleared so that no tilt from the ride remains.
    jamie.Owner().SetParent(Find("Instances"));
    jamie.Owner().SetRotation(Vec3(0));
    SceneController::Get().PlayAnimation(kJamie, "jamie_liftfalldown");
}

void Lift0402_AnimationStateListener::JamieFlyOff() {
    JamieFollowController::Get()->MoveToPosition({53, -62, -0.14f}, true, false, false, false, 5, false, false);
}

void Lift0402_AnimationStateListener::Step() {
    if (!startShake) return;
    m_CurTime += Time::Delta();
    // The clock starts at 10, so the first frame after startShake is set already passes, say at
    // 10.02, and the first rocks fall at once. From then on it starts from 0, and each fall waits
    // the full time.
    if (m_CurTime <= kSecondsBetweenRockfalls) return;
    CameraController::Get()->StartShake(1, 1);
    const Vec3 view = CameraController::Get()->Owner().Position();
    EffectMgr::Get()->AddEffect(kRockfallEffect, Vec3(view.x, view.y + kRockfallAboveView, 0));
    Audio::Play("cave_rock_debris", Position());
    m_CurTime = 0;
}
