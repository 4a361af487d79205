/*
 * Runs the first fight as a series of timed turns. The controller waits out an interval and plays
 * an attack clip, whose course calls Alarm to lay marks and Shoot to send bullets at them. Marks
 * and bullets come from pools and are matched by index, so both counters must go through the same
 * cycle: two on the ground, four on the raised stage. A bullet reports its hit through flags on
 * the controller, then fades and returns itself and its mark. The shell wears down by stages and
 * leaves DD's hands when it breaks.
 */
#include "chapters/ch04/first_fight.h"

#include <algorithm>

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace Marsh;

namespace {

constexpr int kRaisedStageTrigger = 18;
/// On its raised stage it stays this far to the left of the hero, within these bounds.
constexpr float kTrackingLead = 5.5f;
// Also the place where the advance into the raised stage ends, so a change here moves both.
constexpr float kTrackingLeft = 184.5f;
constexpr float kTrackingRight = 206.5f;
constexpr float kTrackingSmooth = 0.2f;
constexpr float kTopSpeed = 5.5f;
/// Close enough to stand.
constexpr float kAbreast = 0.1f;
constexpr Vec3 kRetryPlace{159.5f, 1.26f, 0};

/// Where the shots of the first stage land: high on the wall, then on the floor.
struct GroundShot {
    Vec3 mark;
    float markAngle;
    const char* bone;
    float targetY;
    // The range of DD's x in which the shot can hit the heroes. Raised shots get theirs from the
    // mark, 2.75 to either side.
    Vec2 field;
};
// Alarm and Shoot both step through these rows with a fixed count of 2, so another row means
// changing both.
constexpr GroundShot kGroundShots[] = {
    {{170.724f, 8.512f, 0}, 10, "bone65", 8.06f, {0, 200}},
    {{164.5f, 1.38f, 0}, 0, "bone94", 1.5f, {161.5f, 167.5f}},
};
/// The raised stage's four shots, and the patterns of their marks around the hero, each with one gap to shelter in.
constexpr const char* kRaisedBones[] = {"bone43", "bone96", "bone74", "bone66"};
// With the hero at 200 the first row marks 196, 204, 207 and 210. Each shot covers 2.75 to either
// side, so the gap lies between 198.75 and 201.25. The second row leaves 201.75 to 204.25 free,
// and the third 204.75 to 207.25.
constexpr float kRaisedPatterns[3][4] = {{-4, 4, 7, 10}, {-4, -1, 7, 10}, {-4, -1, 2, 10}};
constexpr float kRaisedMarkY = 1.38f;
constexpr float kRaisedTargetY = 1.5f;
constexpr float kRaisedFieldHalfWidth = 2.75f;

constexpr float kBulletFadeSeconds = 0.15f;
constexpr int kBigHitEffect = 40013;

/// How a mark grows for each stage.
struct AlarmShape {
    float initWidth, broadenDuration, maxWidth, maxAlpha, appearDuration, disappearDuration;
};
constexpr AlarmShape kAlarmShapes[] = {{1, 0.5f, 4, 0.6f, 3, 0.2f}, {1.5f, 0.6f, 3.5f, 0.6f, 2, 0.2f}};

}  // namespace

void Collector_Controller::OnStart() {
    m_BulletPool = Pool::Named("BulletPool");
    m_AlarmPool = Pool::Named("AlarmPool");
    m_Ani = Sibling<Skeleton>();
    m_AniStateListener = Sibling<AnimationStateListener>();
}

// A hero at 195 gives 189.5. One at 188 would give 182.5, which is held at 184.5.
float Collector_Controller::TrackingX() const {
    return std::clamp(SceneController::Get().curCharacter->Position().x - kTrackingLead, kTrackingLeft, kTrackingRight);
}

void Collector_Controller::KeepAbreast() {
    const Vec3 target(TrackingX(), Position().y, Position().z);
    Owner().SetX(SmoothDamp(Position(), target, m_Velocity, kTrackingSmooth, kTopSpeed).x);
}

void Collector_Controller::Loop(const char* animation) {
    m_AniStateListener->ChangeToState(animation, 0, true);
}

void Collector_Controller::Step() {
    if (attack) {
        m_CurTime += Time::Delta();
        if (m_CurTime >= attackInterval) {
            m_CurTime = 0;
            // Cleared before the clip is played and set again by the listener when it completes,
            // so the interval counts from the end of one attack.
            attack = false;
            return Attack();
        }
        if (m_Period != 1) return;
        if (std::abs(Position().x - TrackingX()) < kAbreast) return Loop("collector_upstay");
        Loop("collector_upwalk");
        KeepAbreast();
    } else if (m_Move) {
        // The advance goes only to the right and ends on the first step at or past the target.
        // From the retry place, 25 units at 5.5 take about 4.5 seconds.
        if (m_MoveTargetX > Position().x) return Owner().SetX(Position().x + m_MoveSpeed * Time::Delta());
        m_Move = false;
        if (callbackWhenMoveFinish) callbackWhenMoveFinish();
    } else if (attackMove) {
        KeepAbreast();
    }
}

void Collector_Controller::Attack() {
    if (m_Period == 0) return m_AniStateListener->ChangeToState("collector_attack");
    attackMove = true;
    m_AniStateListener->ChangeToState("collector_attack2");
    // The hero's place is taken once, as the attack begins, so he can still walk out from under
    // the marks.
    const float hero = std::clamp(SceneController::Get().curCharacter->Position().x, 190.0f, 208.0f);
    const float* pattern = kRaisedPatterns[Random::Int(0, 3)];
    m_HitPointList.assign(4, 0);
    for (int i = 0; i < 4; ++i) m_HitPointList[i] = hero + pattern[i];
}

void Collector_Controller::Alarm() {
    Vec3 mark{0};
    float angle = 0;
    if (m_Period == 0) {
        // The list is emptied only as a new volley begins. Bullets still in flight hold their own
        // reference to their mark and are not parted from it.
        if (m_AlarmCount == 0) m_AlarmList.clear();
        mark = kGroundShots[m_AlarmCount].mark;
        angle = kGroundShots[m_AlarmCount].markAngle;
        m_AlarmCount = (m_AlarmCount + 1) % 2;
    } else {
        if (m_AlarmCount == 0) m_AlarmList.clear();
        mark = {At(m_HitPointList, m_AlarmCount), kRaisedMarkY, 0};
        m_AlarmCount = (m_AlarmCount + 1) % 4;
    }
    Object& alarm = m_AlarmPool->Spawn(alarmPrefab);
    alarm.SetPosition(mark);
    alarm.SetRotation({0, 0, angle});
    Alarm_Controller& marker = *alarm.Get<Alarm_Controller>();
    marker.Init(m_Period);
    m_AlarmList.push_back(marker);
}

void Collector_Controller::Shoot() {
    const bool ground = m_Period == 0;
    const std::vector<Template>& templates = ground ? bulletPrefabList1 : bulletPrefabList2;
    // Needs the Alarm of the same index to have run earlier in this volley.
    Alarm_Controller& marker = *At(m_AlarmList, m_BulletCount);
    const float markX = marker.Position().x;
    const char* bone = ground ? kGroundShots[m_BulletCount].bone : kRaisedBones[m_BulletCount];
    const Vec3 start = Position() + Vec3(m_Ani->Bone(bone).position, 0);
    const Vec3 target(markX, ground ? kGroundShots[m_BulletCount].targetY : kRaisedTargetY, 0);
    const Vec2 field =
        ground ? kGroundShots[m_BulletCount].field : Vec2(markX - kRaisedFieldHalfWidth, markX + kRaisedFieldHalfWidth);
    Object& bullet = m_BulletPool->Spawn(At(templates, Random::Int(0, int(templates.size()))));
    bullet.SetPosition(start);
    bullet.Get<Bullet_Controller>()->Init(target, start, ground ? bullet1Speed : bullet2Speed, *this, marker, ground,
                                          field);
    m_BulletCount = (m_BulletCount + 1) % (ground ? 2 : 4);
}

void Collector_Controller::DestroyBullet(Object& bullet, Object& alarm) {
    if (m_BulletPool->IsSpawned(bullet)) m_BulletPool->Despawn(bullet);
    // The mark may already be back in its pool, as ReturnAlarms can take it while its bullet is
    // still in flight.
    if (m_AlarmPool->IsSpawned(alarm)) m_AlarmPool->Despawn(alarm);
}

void Collector_Controller::ReturnAlarms() {
    for (const Ref<Alarm_Controller>& marker : m_AlarmList) {
        if (marker && m_AlarmPool->IsSpawned(marker->Owner())) m_AlarmPool->Despawn(marker->Owner());
    }
}

void Collector_Controller::ResetParam() {
    attack = hitTurtle = turtleBroken = hitCharacter = attackMove = false;
    m_AlarmCount = m_Period = m_BulletCount = 0;
    // A retry during the advance must not walk the collector on into its raised stage.
    m_Move = false;
    callbackWhenMoveFinish = nullptr;
    Owner().SetPosition(kRetryPlace);
    // The trigger is armed again so that the raised stage can be reached once more after the
    // retry.
    SceneController::Get().SetTriggerByID(kRaisedStageTrigger, true);
    ReturnAlarms();
}

void Collector_Controller::ChangePeriod(int period) {
    if (period == 1) {
        Loop("collector_upwalk");
        ReturnAlarms();
        m_AlarmList.clear();
        m_BulletCount = m_AlarmCount = 0;
        // Step looks at attack before m_Move, so the advance would not begin while this was still
        // set. The period itself changes only on arrival.
        attack = false;
        m_MoveTargetX = kTrackingLeft;
        m_MoveSpeed = kTopSpeed;
        m_Move = true;
        callbackWhenMoveFinish = [this] {
            m_Period = 1;
            attack = true;
            Loop("collector_upstay");
            // Clearing the callback destroys this lambda with its captured pointer, so nothing
            // that uses them may follow.
            callbackWhenMoveFinish = nullptr;
        };
    } else if (period == 2) {
        attackMove = false;
        CameraController::Get()->SetCameraDontGoLeft(false);
        SetLookPoint("Scene_04/DynamicObjects/Points/Part3Point", true);
        m_AniStateListener->ChangeToState("collector_attack4");
        ReturnAlarms();
        attack = false;
        DD_Character04& dd = *DD_Character04::Get();
        // With holdTurtle set, ChangeCharacter04 leaves DD's stance alone when the lead changes.
        if (dd.holdTinyObject) dd.holdTurtle = dd.lockFlip = true;
    }
}

void Alarm_Controller::OnCreate() {
    m_Sprite = Sibling<Sprite>();
}

void Alarm_Controller::Init(int period) {
    m_Period = period;
    m_CurTime = m_DisappearTime = 0;
    m_Sprite->tint = {1, 1, 1, 0};
    m_Disappear = false;
    if (period != 0 && period != 1) return;
    const AlarmShape& shape = kAlarmShapes[period];
    m_InitWidth = shape.initWidth;
    m_BroadenDuration = shape.broadenDuration;
    m_MaxWidth = shape.maxWidth;
    m_MaxAlpha = shape.maxAlpha;
    m_AppearDuration = shape.appearDuration;
    m_DisappearDuration = shape.disappearDuration;
    Owner().SetLocalScale({m_InitWidth, 2, 1});
}

void Alarm_Controller::Disappear() {
    m_Disappear = true;
    // The fade starts from the alpha shown at this moment, so a mark that is still appearing does
    // not jump to full strength.
    m_DisappearAlpha = m_Sprite->tint.a;
}

void Alarm_Controller::Step() {
    m_CurTime += Time::Delta();
    float alpha = std::min(m_MaxAlpha, m_CurTime / m_AppearDuration);
    Owner().SetLocalScale({std::min(m_MaxWidth, m_InitWidth + m_CurTime / m_BroadenDuration), 2, 1});
    if (m_Disappear) {
        m_DisappearTime += Time::Delta();
        // From 0.6 the alpha is 0.3 after 0.1 seconds. The bullet's fade lasts 0.15, so the mark
        // usually goes back to its pool before its own 0.2 are over.
        alpha = m_DisappearAlpha * (1 - m_DisappearTime / m_DisappearDuration);
    }
    m_Sprite->tint.a = alpha;
}

void Bullet_Controller::OnCreate() {
    rigid = Sibling<RigidBody>();
    sprite = Sibling<Sprite>();
    m_Collider = Sibling<BoxShape>();
    m_DD = ActorObject(kDD);
}

void Bullet_Controller::Init(Vec3 targetPos, Vec3 curPos, float speed, Collector_Controller& ctrl,
                             Alarm_Controller& alarm, bool big, Vec2 triggerField) {
    m_Collider->SetEnabled(true);
    // The two points must differ, as a zero vector has no direction.
    m_Direction = glm::normalize(targetPos - curPos);
    m_Ctrl = ctrl;
    m_Alarm = alarm;
    m_Speed = speed;
    m_TriggerField = triggerField;
    m_BigBullet = big;
    m_Disappear = false;
    m_CurTime = 0;
    sprite->tint = {1, 1, 1, 1};
    // A pooled body still carries the motion of its last flight, which would add to the new
    // launch.
    rigid->spin = rigid->velocity = Vec3(0);
    constexpr float kLaunch = 100;
    rigid->AddForce(m_Direction * m_Speed * kLaunch);
    rigid->AddTorque({0, 0, kLaunch});
}

void Bullet_Controller::Step() {
    if (!m_Disappear) {
        // DD's x alone decides, even when Kyo leads. The ends of the range count as inside.
        const float dd = m_DD->Position().x;
        // Over the heroes it can hit them; elsewhere it passes them by, and only the ground stops it.
        const Layer layer(m_TriggerField.x <= dd && dd <= m_TriggerField.y ? "Default" : "Jamie");
        if (Owner().layer != layer) Owner().layer = layer;
        return;
    }
    m_CurTime += Time::Delta();
    sprite->tint.a = 1 - m_CurTime / kBulletFadeSeconds;
    if (m_CurTime <= kBulletFadeSeconds) return;
    m_CurTime = 0;
    m_Ctrl->DestroyBullet(Owner(), m_Alarm->Owner());
}

void Bullet_Controller::OnCollision(const Collision& collision) {
    if (m_Disappear) return;
    m_Disappear = true;
    m_Collider->SetEnabled(false);
    m_Alarm->Disappear();
    const std::string& hit = collision.other.Owner().Name();
    const bool onShell = hit == "deadturtle";
    if (onShell) {
        m_Ctrl->hitTurtle = true;
        // Written only together with hitTurtle, so it tells the size of the last shot that struck
        // the shell.
        m_Ctrl->bigBullet = m_BigBullet;
    } else if (hit == "DD_S04(Clone)" || hit == "KYO_S04(Clone)") {
        m_Ctrl->hitCharacter = true;
    }
    Audio::Play(onShell ? "hit_turtle" : "collector_attack_hit", Position());
    EffectMgr::Get()->AddEffect(m_BigBullet ? kBigHitEffect : kBigHitEffect + 1, Position());
}

DeadTurtle_AnimationStateListener::DeadTurtle_AnimationStateListener() {
    OnAnimationStart({{{"turtle_stage4", "turtle_stage5"}, SoundHere("shield_broken")}});
    OnAnimationComplete({{"turtle_stage7", Then("turtle_stage6"), [this] { SetDown(); }}});
    OnEvent({
        {"A_turtleshellbreak", [this] { Owner().Child("LazerObstacle")->Get<Shape>()->SetEnabled(false); },
         SoundHere("shield_broken")},
        {"S_turtleshelldrop", SoundHere("shield_falldown")},
    });
}

void DeadTurtle_AnimationStateListener::OnCreate() {
    ReactingListener::OnCreate();
    m_Collider = Sibling<BoxShape>();
    // Comes after the collider is found, because the reset switches it on.
    ResetParam();
}

void DeadTurtle_AnimationStateListener::ResetParam() {
    broken = false;
    stage = 1;
    m_Collider->SetEnabled(true);
    Owner().Child("LazerObstacle")->Get<Shape>()->SetEnabled(true);
}

// Ordinary hits lead through 2 and 3 to 4, so the third breaks the shell. Bad ones count double:
// 1, 3, 5, broken at the second.
void DeadTurtle_AnimationStateListener::ChangeStage(bool bad) {
    stage += bad ? 2 : 1;
    if (stage == 2) ChangeToState("turtle_stage2");
    if (stage == 3) ChangeToState("turtle_stage3");
    if (stage == 4 || stage == 5) Break();
}

void DeadTurtle_AnimationStateListener::Break() {
    ChangeToState("turtle_stage4");
    Actor<Collector_Controller>(Cast::kCollector).turtleBroken = true;
    Owner().SetParent(Find("DynamicObjects/Part3"));
    if (const Ref<BoneFollower> grip = Sibling<BoneFollower>()) grip->Destroy();
    m_Collider->SetEnabled(false);
    // After this ChangePeriod(2) no longer puts DD into the shield stance.
    DD_Character04::Get()->holdTinyObject = false;
    broken = true;
}

void DeadTurtle_AnimationStateListener::SetDown() {
    // The shift is relative to where the shell lies, so it must be applied once per fall.
    Owner().Translate({1.383f, -1.1987f, 0.07f});
    Owner().SetRotation(Vec3(0));
    Owner().Child("LazerObstacle")->Get<Shape>()->center = {-0.12f, -0.84f, 0};
}
