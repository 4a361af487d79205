/*
 * Flies Jamie by making her chase a target object. Each step settles sound and flying energy,
 * picks a state from the distance between that target and the follow point, lets the state shift
 * the target, and smooths her toward it. With fixedTarget the target stays where MoveToPoint put
 * it; otherwise it is moved after the played hero. Holding Kyo drains loadFlyTime, and once that
 * is empty she sinks and takes no orders. The energy bar reads the same value, and the nodes at
 * the end steer her through MoveToPoint and canFollow.
 */
#include "chapters/ch09_10/finale/jamie10.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/capsule_mover.h"
#include "platform/scene/clock.h"
#include "platform/ui/sprite_widget.h"

namespace {

constexpr const char* kFlySound = "JamieFly";
constexpr const char* kFlyWithKyoSound = "JamieFlyWithKYO";
/// What the fly sound's object is called while it plays under her.
constexpr const char* kFlySoundObject = "AudioObject:jamie_fly_loop";

/// A sinking Jamie loosens the camera's follow down to this, so that it keeps her in view; it is firm again after.
constexpr float kLooseDamping = 0.1f;
constexpr float kFirmDamping = 0.8f;
/// Of the speed she has gathered, a sinking Jamie falls this part each frame.
constexpr float kSinkShare = 0.1f;

/// How far she turns for: toward her target, or by the way she was sent.
constexpr float kFaceTargetSlack = 0.2f;
constexpr float kFaceOrderSlack = 0.5f;
constexpr float kWalkPace = 0.5f;
constexpr float kRunPace = 2;

constexpr float kShortestDrift = 2, kLongestDrift = 6;

/// Her capsule while her arms are empty, and while Kyo hangs below her.
constexpr Vec3 kOwnCentre{0, 0.75f, 0};
constexpr float kOwnHeight = 1.5f;
constexpr Vec3 kWithKyoCentre{0, 0, 0};
constexpr float kWithKyoHeight = 2;

/// Kyo faces the camera's way round as he does everywhere else in the finale.
constexpr Vec3 kKyoScale{1, 1, -1};

// Passing true also shows the control; passing false changes the flag alone and hides nothing.
void SetThrowButton(bool jamieCarries) {
    const Ref<UIController> hud = UIController::Instance;
    if (!hud || !hud->throwCtrl) return;
    hud->throwCtrl->JamiePickUp = jamieCarries;
    if (jamieCarries) hud->throwCtrl->Visible(true);
}

}  // namespace

Ref<Jamie_Character10> Jamie_Character10::Get() {
    return SceneController::Get().GetCharacterByID(kJamie).As<Jamie_Character10>();
}

void Jamie_Character10::OnCreate() {
    Character::OnCreate();
    // Her flight depends on this object, and the methods below use it unchecked, so the scene must
    // contain it at this path.
    jamieTarget = Find("Scene/DynamicObjects/Points/JamieTarget");
    m_CameraController = CameraController::Get();
}

bool Jamie_Character10::IsCurrent() const {
    return SceneController::Get().CurCharacterID() == kJamie;
}

// Sets the goal only; the flying is done by Step. The direction is kept for FaceOrder, which turns
// her the way she was sent.
void Jamie_Character10::MoveToPoint(Vec3 pos) {
    if (!CheckMove()) return;
    jamieTarget->SetPosition(pos);
    m_JamieDir = Normalized(pos - Position());
}

// With empty arms she can be sent anywhere; with a load only while flying energy is left.
bool Jamie_Character10::CheckMove() const {
    return !holdObject || loadFlyTime > 0;
}

// Raising pickedByJamie suspends Kyo's own step, and holdObject starts the drain on her flying
// energy. canFollow has to be true, or Step would only hold her in place.
void Jamie_Character10::PickKYO() {
    pickUpItemTriggerID = Finale::Item::kKyoInJamiesArms;
    holdObject = true;
    if (const Ref<KYO_Character10> kyo = KYO_Character10::Get()) kyo->pickedByJamie = true;
    canFollow = true;
    SetCarryShape(true);
    SetThrowButton(true);
}

void Jamie_Character10::LeaveKYO() {
    holdObject = false;
    if (const Ref<KYO_Character10> kyo = KYO_Character10::Get()) {
        kyo->pickedByJamie = false;
        // His step has been suspended while he was carried, so he starts to fall from rest and not
        // with an old speed.
        kyo->velocity.y = 0;
        kyo->Owner().SetLocalScale(kKyoScale);
    }
    canFollow = true;
    SetCarryShape(false);
}

// Alone, the capsule reaches from 0 to 1.5 above her origin; with Kyo it reaches from -1 to 1,
// which makes room for him below her.
void Jamie_Character10::SetCarryShape(bool withKyo) {
    controller->center = withKyo ? kWithKyoCentre : kOwnCentre;
    controller->height = withKyo ? kWithKyoHeight : kOwnHeight;
}

void Jamie_Character10::StopFollow() {
    canFollow = false;
    controller->Move(Vec3(0));
}

// While she is played the follow point is her own position, otherwise it is the played hero's plus
// targetOffset. The depth always comes from the target, so following does not change her z.
Vec3 Jamie_Character10::GetTargetOffsetPos() const {
    const Ref<Character> current = SceneController::Get().curCharacter;
    const Vec2 point = !current || IsCurrent() ? Vec2(Position()) : Vec2(current->Position() + targetOffset);
    return {point, jamieTarget->Position().z};
}

float Jamie_Character10::GetSmoothTime() const {
    if (!fixedTarget) return smoothTime;
    return glm::distance(Position(), jamieTarget->Position()) / speed + 0.5f;
}

// The order matters: the energy check may take over the whole frame, and the state has to be
// chosen before Act moves the target and Fly chases it.
void Jamie_Character10::Step() {
    if (specialState) return;
    if (!canFollow) return HangStill();
    m_Cha = SceneController::Get().curCharacter;
    if (!m_Cha) return;

    ProcessFlyAudio();
    // True means that she is sinking and has already been moved this frame; steering on would lift
    // her again.
    if (ProcessEnergy()) return;
    if (forbidFollowed && !IsCurrent()) {
        m_JamieDir = m_Velocity = Vec3(0);
        HangStill();
        ShowLoop("jamie_flystay");
        return;
    }

    const Vec3 target = jamieTarget->Position();
    ChooseState(Vec2(target));
    const Vec2 drifted = Act(Vec2(target));
    if (!dontChangeState && !holdObject) {
        if (curState == State::Walk || curState == State::Run) ShowLoop("jamie_flywalk");
        if (curState == State::Idle) ShowLoop("jamie_flystay");
    }
    // A fixed target is left alone, so the point Act returns is used only while she follows.
    if (!fixedTarget) jamieTarget->SetPosition({drifted, target.z});
    Fly();
    // The pitch rises with her sideways speed: 1 at rest, 1.5 at a speed of 0.5.
    if (const Ref<SoundSource> voice = Owner().GetInChildren<SoundSource>()) voice->pitch = std::abs(m_Velocity.x) + 1;
    Drift();
}

// Brings the target to her, depth aside, so no distance is waiting to be flown when she may move
// again.
void Jamie_Character10::HangStill() {
    jamieTarget->SetPosition({Vec2(Position()), jamieTarget->Position().z});
}

// At most one of the two sounds is kept: either branch stops the other before starting its own,
// and starts it only if it is not there yet. Without that test it would restart every frame.
void Jamie_Character10::ProcessFlyAudio() {
    if (!IsCurrent()) {
        Audio::Stop(kFlySound);
        Audio::Stop(kFlyWithKyoSound);
    } else if (CarriesKyo()) {
        Audio::Stop(kFlySound);
        if (!Audio::IsPlaying(kFlyWithKyoSound)) Audio::Play(kFlyWithKyoSound, Owner());
    } else {
        Audio::Stop(kFlyWithKyoSound);
        if (!Owner().Child(kFlySoundObject)) Audio::Play(kFlySound, Owner());
    }
}

// Energy is counted in seconds. It refills up to loadFlyDuration with empty arms and drains with a
// load, and both pause while the player has no control of her. The frame that reaches zero still
// returns false: with 0.01 left and a frame of 0.02 it is clamped to 0, and she sinks from the
// next frame on.
bool Jamie_Character10::ProcessEnergy() {
    if (!canControl) return false;
    const float dt = Time::Delta();
    if (!holdObject) {
        loadFlyTime = std::min(loadFlyDuration, loadFlyTime + dt);
        return false;
    }
    if (loadFlyTime > 0) {
        loadFlyTime = std::max(0.0f, loadFlyTime - dt);
        return false;
    }
    Sink();
    return true;
}

// Speed gathers by gravity, but only a tenth of it moves her: with gravity 10 and a frame of 0.02,
// the first frame adds 0.2 of speed and lowers her by 0.0004.
void Jamie_Character10::Sink() {
    const float dt = Time::Delta();
    m_Velocity.y -= gravity * dt;
    controller->Move(m_Velocity * dt * kSinkShare);
    // The damping falls by one per second, so from 0.8 it reaches its floor of 0.1 after 0.7
    // seconds.
    m_CameraController->damping = std::max(kLooseDamping, m_CameraController->damping - dt);
    // No vertical movement means that something holds her up. The gathered speed is then cleared,
    // so it cannot carry over into the next flight.
    if (controller->Velocity().y != 0) return;
    m_Velocity = Vec3(0);
    m_CameraController->damping = kFirmDamping;
}

// Measures from the target object, not from Jamie, to the follow point, and compares squares to
// spare a root. Between the two limits the state persists: with limits 2 and 5, a distance of 6
// starts a run, 3 keeps it running and 1 ends it.
void Jamie_Character10::ChooseState(Vec2 target) {
    const Vec2 follow(GetTargetOffsetPos());
    const float distance2 = glm::dot(follow - target, follow - target);
    if (distance2 > runDistance * runDistance) {
        curState = State::Run;
    } else if (distance2 > walkDistance * walkDistance) {
        if (curState == State::Idle) curState = State::Walk;
    } else if (curState == State::Run) {
        curState = State::StopRun;
    } else if (curState == State::Walk) {
        curState = State::StopWalk;
    }
}

Vec2 Jamie_Character10::Act(Vec2 target) {
    const auto headForFollowPoint = [&] {
        m_JamieTargetDir = Normalized(GetTargetOffsetPos() - Vec3(target, jamieTarget->Position().z));
    };
    const float step = speed * Time::Delta();
    switch (curState) {
        case State::Idle:
            if (!fixedTarget) FaceTarget();
            break;
        case State::Walk:
            headForFollowPoint();
            fixedTarget ? FaceOrder() : FaceTarget();
            return target + Vec2(m_JamieTargetDir) * step * kWalkPace;
        case State::Run:
            if (fixedTarget) {
                FaceOrder();
            } else {
                headForFollowPoint();
                FaceTarget();
            }
            return target + Vec2(m_JamieTargetDir) * step * kRunPace;
        case State::StopWalk:
        // The stop states last only until this line, so Step already sees Idle when it picks the
        // animation in the same frame.
        case State::StopRun: curState = State::Idle; break;
    }
    return target;
}

// The slack keeps her from flipping to and fro while she hovers almost level with the target.
void Jamie_Character10::FaceTarget() {
    const float x = Position().x, targetX = jamieTarget->Position().x;
    if (std::abs(x - targetX) > kFaceTargetSlack) ani->flipX = x > targetX;
}

void Jamie_Character10::FaceOrder() {
    if (std::abs(Position().x - jamieTarget->Position().x) > kFaceOrderSlack) ani->flipX = m_JamieDir.x < 0;
}

// SmoothDamp is called for the velocity it updates; the position it returns is not used. She is
// moved through the controller, not placed.
void Jamie_Character10::Fly() {
    SmoothDamp(Position(), jamieTarget->Position(), m_Velocity, smoothTime, speed);
    controller->Move(m_Velocity * speed * Time::Delta());
}

// After a random wait an idle Jamie gets a new target near the follow point, so she does not hang
// motionless. The timer is not reset when she leaves Idle; it resumes from the time already
// gathered.
void Jamie_Character10::Drift() {
    if (curState != State::Idle || fixedTarget) return;
    m_AccumulatedIdleTime += Time::Delta();
    if (m_AccumulatedIdleTime < idleTimeLimit) return;
    idleTimeLimit = Random::Range(kShortestDrift, kLongestDrift);
    m_AccumulatedIdleTime = 0;
    const float dx = Random::Range(-1, 1), dy = Random::Range(-1, 1);
    jamieTarget->SetPosition(GetTargetOffsetPos() + Vec3(dx, dy, 0) * float(idleMoveRadius));
}

void Jamie_Character10::ShowLoop(std::string_view animation) {
    aniStateListener->ChangeToState(animation, 0, true);
}

void JamieFlyTime::Step() {
    if (!m_Jamie) m_Jamie = Jamie_Character10::Get();
    if (!m_Jamie) return;
    const Jamie_Character10& jamie = *m_Jamie;

    const float fill = jamie.loadFlyTime / jamie.loadFlyDuration;
    progressBar->fillAmount = fill;
    // The exact comparison with zero works because ProcessEnergy clamps the value there. The flag
    // lets her speak once each time the energy runs out, and any energy regained arms it again.
    if (jamie.loadFlyTime == 0 && !m_HasDialog) {
        DialogueMgr::Get()->AddDialogue(kJamie, GetLine(),
                                        {.boneName = "bone5", .locType = LocationType::RightTop, .checkFlip = true});
        m_HasDialog = true;
    }
    if (jamie.loadFlyTime > 0) m_HasDialog = false;
    const bool jamiePlayed = SceneController::Get().CurCharacterID() == kJamie;
    // The bar stays up after she lets go until the energy is full again, and is hidden whenever
    // another hero is played.
    root->SetActive(jamiePlayed && (jamie.holdObject || fill < 1));
}

Status Jamie10MoveOffset::Tick() {
    // The order is given once per run of the node; the flag is lowered on success so that a later
    // run gives it again.
    if (!m_Execute) {
        m_Execute = true;
        if (const Ref<Jamie_Character10> jamie = Jamie_Character10::Get()) {
            Vec3 move = offset;
            if (toKYO) {
                const Ref<Character> kyo = SceneController::Get().GetCharacterByID(kKyo);
                // The offset is mirrored to point toward Kyo: with Jamie at x 5, Kyo at x 3 and an
                // offset of 2 in x, she is sent to x 3.
                move *= kyo->Position().x > jamie->Position().x ? 1.0f : -1.0f;
            }
            jamie->MoveToPoint(jamie->Position() + move);
        }
    }
    const Ref<Jamie_Character10> jamie = Jamie_Character10::Get();
    if (!jamie || jamie->curState == Jamie_Character10::State::Idle) return Status::Running;
    m_Execute = false;
    return Status::Success;
}

Ref<Character> Jamie10MoveTo::Walker() {
    return Jamie_Character10::Get();
}

// In the frame of the order her state and velocity may still be those from before it, so she could
// seem to have arrived; a later frame is required. The cast relies on Walker returning Jamie.
bool Jamie10MoveTo::Rests(const Character& walker) const {
    return Time::FrameCount() > OrderFrame() && SamePlace(walker.controller->Velocity(), Vec3(0)) &&
           static_cast<const Jamie_Character10&>(walker).curState == Jamie_Character10::State::Idle;
}

// Turning canFollow off makes her hang in place, even when she is the hero being played.
Status JamieCanFollow::Tick() {
    if (!m_Jamie) m_Jamie = Jamie_Character10::Get();
    if (!m_Jamie) return Status::Failure;
    m_Jamie->canFollow = canFollow;
    return Status::Success;
}
