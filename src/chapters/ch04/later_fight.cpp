/*
 * Drives the collector through three periods: a chase along a breaking floor, a fight in which it
 * throws shots at marked places, and a walk back to its home place. Step picks the period's
 * behaviour, and does nothing while startUp is false. In the raised fight Attack2 chooses the
 * places, Alarm marks them and Shoot sends one shot to each mark, so they must run in that order.
 * Shots and marks come from pools, and a shot hands both itself and its mark back through the
 * collector. Bullet2_Controller works the other way: it flies at the collector's head and injures
 * it.
 */
#include "chapters/ch04/later_fight.h"

#include <algorithm>

#include "camera/effect_mgr.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/animation_state_listener.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "platform/skeleton/skeleton.h"

using namespace Marsh;

namespace {

// Caps the smoothed movement of the raised fight and the walk back; the chase moves at its own
// speed.
constexpr float kTopSpeed = 5.5f;
/// The raised collector keeps this far to the left of the hero.
constexpr float kRaisedLead = 13;
constexpr float kRaisedSmooth = 0.3f;
constexpr float kWalkBackSmooth = 0.1f;
constexpr Vec3 kHomePlace{489, -7.499f, 0};
/// It strikes at once when DD is this close ahead of it.
constexpr float kEarlyStrikeReach = 7;

/// How far behind each strike of the chase DD must be, to be reached by it.
constexpr float kStrikeReach[] = {475.7f, 485.3f, 488.8f, 492.8f, 496.9f, 502.1f,
                                  507,    514.4f, 518,    522.5f, 527,    531.5f};
// Indexed by the chase mark just passed, before targetField moves on. Marks beyond the last entry
// still count as passed, but start no strike.
constexpr const char* kStrikes[] = {
    "collector_awesomeattack",   "collector_awesomeattack2", "collector_awesomeattack3", "collector_awesomeattack3",
    "collector_awesomeattack_4", "collector_awesomeattack3", "collector_awesomeattack3", "collector_awesomeattack5",
    "collector_awesomeattack5",  "collector_awesomeattack5",
};

/// What the floor does as each strike of the chase lands, by the strike after it.
struct FloorBreak {
    const char* animation;
    int effect;
};
// Entry 0 belongs to targetField 1, since the opening strike lands at 0 and breaks nothing.
constexpr FloorBreak kFloorBreaks[] = {
    {"attack 1", 40002}, {"attack 2", 40003}, {"attack 3", 40004}, {"attack 4", 40005},
    {"dd", 40018},       {"attack 5", 40006}, {"attack 6", 40007},
};
constexpr int kFloorPieces[] = {31, 32};
/// The strike that breaks the floor under DD's feet, and opens the way down.
constexpr int kFloorGivesWay = 5;

/// The raised collector's four marks around the hero, each pattern with its gaps to shelter in.
constexpr float kRaisedPatterns[3][4] = {{4, -4, -7, -10}, {4, 1, -7, -10}, {4, 1, -2, -10}};
constexpr float kMarkY = -6.25f;
constexpr float kShotTargetY = -7.5f;
constexpr float kShotDepth = -0.7f;
// Each shot threatens 2.85 to either side of its mark, so marks 8 apart leave a gap of 2.3. In the
// first pattern the marks at 4 and -4 leave -1.15 to 1.15 free, where the hero already stands. The
// second leaves -4.15 to -1.85 and the third -7.15 to -4.85, so there he must move left.
constexpr float kShotFieldHalfWidth = 2.85f;

struct Line {
    int speaker;
    int text;
    const char* sound;
};
constexpr Line kRaisedFightLines[] = {
    {kKyo, 40144, "KYO_talk"}, {kJamie, 40145, "jamie_talk"}, {kKyo, 40146, "KYO_talk"}, {kJamie, 40147, "jamie_talk"}};
constexpr float kSecondsBetweenLines = 5;

constexpr float kWarningAlpha = 0.7f;
// The three fades are rates, in alpha per second: reaching or leaving 0.7 takes 1.4 seconds at
// 0.5, 0.35 at 2 and 0.07 at 10.
constexpr float kWarningFadeIn = 0.5f;
constexpr float kWarningFadeOut = 2;
constexpr float kWarningSnuffOut = 10;

// A shot that has landed has already handed its marker back, so each one is checked before it is
// returned.
void ReturnAll(Pool& pool, const std::vector<Ref<Alarm_Controller>>& markers) {
    for (const Ref<Alarm_Controller>& marker : markers) {
        if (marker && pool.IsSpawned(marker->Owner())) pool.Despawn(marker->Owner());
    }
}

}  // namespace

void Collector_Controller2::Lint() {
    // One kind is left out of each attack, and the other four are shared out among its four shots.
    if (bulletPrefabList.size() < 5) ReportFault("needs five kinds of shot or more, has {}", bulletPrefabList.size());
}

void Collector_Controller2::OnCreate() {
    m_Ani = Sibling<Skeleton>();
    m_AniStateListener = Sibling<AnimationStateListener>();
}

void Collector_Controller2::OnStart() {
    m_AlarmPool = Pool::Named("AlarmPool");
    m_BulletPool = Pool::Named("BulletPool");
}

void Collector_Controller2::Step() {
    if (!startUp) return;
    if (period == 0) return Chase();
    if (period == 1) return RaisedFight();
    if (period == 2) return WalkBack();
}

// The state decides how the collector moves, but the warnings below are handled in every state,
// Animator included.
void Collector_Controller2::Chase() {
    if (!m_DDPos) m_DDPos = ActorObject(kDD);
    switch (state) {
        case CollectorState::Idle: m_AniStateListener->ChangeToState("collector_awesomestay"); break;
        case CollectorState::Attack: m_AniStateListener->ChangeToState("collector_awesomeattack_first"); break;
        case CollectorState::Move:
            Owner().SetX(Position().x + speed * Time::Delta());
            // Passes one mark a frame at most, and expects attackPosX to run from left to right,
            // because a later mark waits for the one before it.
            if (targetField < int(attackPosX.size()) && Position().x >= attackPosX[targetField]) {
                Attack(targetField);
                ++targetField;
            }
            // Asks for the walking animation, so that a strike already playing is not replaced.
            // This strike leaves targetField alone, so it uses up no mark.
            if (m_AniStateListener->curState == "collector_awesomewalk" &&
                m_DDPos->Position().x < Position().x + kEarlyStrikeReach) {
                m_AniStateListener->ChangeToState("collector_awesomeattack5");
            }
            break;
        case CollectorState::Animator: break;
    }
    const int warnings = int(warningList.size());
    // Warnings light and fade in list order, one of each a frame. One at x 500 lights when DD
    // passes 497 and fades once the collector passes 494.
    if (warningActiveField < warnings && m_DDPos->Position().x > warningList[warningActiveField]->Position().x - 3) {
        ActiveWarning(*warningList[warningActiveField++], true, kWarningFadeIn);
    }
    if (warningDisActiveField < warnings && Position().x > warningList[warningDisActiveField]->Position().x - 6) {
        ActiveWarning(*warningList[warningDisActiveField++], false, kWarningFadeOut);
    }
}

// While attack is true the collector follows the hero and m_MoveTime runs. At attackInterval2 it
// stops and attacks, and it stays in place until attack is set again.
void Collector_Controller2::RaisedFight() {
    if (attack) {
        m_MoveTime += Time::Delta();
        if (m_MoveTime >= attackInterval2) {
            m_MoveTime = 0;
            attack = false;
            Attack2();
        } else {
            m_AniStateListener->ChangeToState("collector_awesomewalk_up", 0, true);
            const Vec3 target(SceneController::Get().curCharacter->Position().x - kRaisedLead, Position().y,
                              Position().z);
            Owner().SetPosition(SmoothDamp(Position(), target, m_Velocity, kRaisedSmooth, kTopSpeed));
        }
    }
    Speak();
}

// The clock runs during attacks too, but not while startUp is false. The lines come about 5, 10,
// 15 and 20 seconds into the fight, and a hero being hit ends the talk until Reset_2.
void Collector_Controller2::Speak() {
    m_TalkTime += Time::Delta();
    if (m_TalkTime <= kSecondsBetweenLines || hit_2) return;
    m_TalkTime = 0;
    const int line = m_TalkCount++;
    if (line >= int(std::size(kRaisedFightLines))) return;
    const Line& said = kRaisedFightLines[line];
    DialogueMgr::Get()->AddDialogue(said.speaker, said.text);
    Audio::Play(said.sound, ActorObject(said.speaker).Position());
}

void Collector_Controller2::WalkBack() {
    // Only a collector to the right of its target walks; one already at it or left of it finishes
    // at once.
    if (Position().x - m_Target.x > 0.001f) {
        Owner().SetPosition(SmoothDamp(Position(), m_Target, m_Velocity_1, kWalkBackSmooth, kTopSpeed));
        return;
    }
    SceneController::Get().PlayAnimation(Cast::kCollector, "collector_awesomestay_up", true);
    startUp = false;
}

void Collector_Controller2::Attack(int field) {
    if (field < 0 || field >= int(std::size(kStrikes))) return;
    m_AniStateListener->ChangeToState(kStrikes[field]);
}

// By the time a strike lands, targetField has already moved past its mark. With targetField 5 the
// strike is kStrikes[4], its reach is kStrikeReach[5], 502.1, and the floor plays kFloorBreaks[4],
// "dd". The floor breaks whether or not DD was reached.
void Collector_Controller2::PlayHitAni() {
    Audio::Play("collector_hit_ground", Position());
    hit = JudgeHit(targetField);
    // Idle ends the advance, so no further mark is passed.
    if (hit) state = CollectorState::Idle;
    if (targetField < 1 || targetField > int(std::size(kFloorBreaks))) return;
    const FloorBreak& floor = kFloorBreaks[targetField - 1];
    for (const int piece : kFloorPieces) SceneController::Get().PlayAnimation(piece, floor.animation);
    EffectMgr::Get()->AddEffect(floor.effect, Vec3(0));
    if (targetField != kFloorGivesWay) return;
    Find("Scene_04/Obstacles/Part6/p6")->SetActive(false);
    for (const int warning : {9, 10}) {
        if (warning < int(warningList.size())) ActiveWarning(*warningList[warning], false, kWarningSnuffOut);
    }
}

bool Collector_Controller2::JudgeHit(int field) {
    if (field < 0 || field >= int(std::size(kStrikeReach))) return false;
    if (!m_DDPos) m_DDPos = ActorObject(kDD);
    const bool reached = m_DDPos->Position().x < kStrikeReach[field];
    if (field == 0 && !reached) {
        // The opening strike misses: the collector swears after them.
        DialogueMgr::Get()->AddDialogue(Cast::kCollector, 40166, {.boneName = "bone7"});
        Audio::Play("Collector_talk", Position());
    }
    return reached;
}

// A warning stays active until its fade out is over, so a request to light it during that time is
// ignored.
void Collector_Controller2::ActiveWarning(Object& warning, bool active, float time) {
    if (warning.IsActive() == active) return;
    // Set before the object is switched on, so that it does not show for a frame at its old
    // strength.
    warning.Get<Sprite>()->tint = {1, 1, 1, active ? 0 : kWarningAlpha};
    if (active) warning.SetActive(true);
    StartRoutine(ActiveWarningIEnumerator(warning, active, time));
}

Routine Collector_Controller2::ActiveWarningIEnumerator(Ref<Object> warning, bool active, float time) {
    Sprite& sprite = *warning->Get<Sprite>();
    float alpha = active ? 0 : kWarningAlpha;
    while (active ? alpha < kWarningAlpha : alpha > 0) {
        co_await NextFrame();
        // The clamp lands exactly on 0 or 0.7, which is what ends the loop.
        alpha = std::clamp(alpha + (active ? time : -time) * Time::Delta(), 0.0f, kWarningAlpha);
        sprite.tint = {1, 1, 1, alpha};
    }
    co_await NextFrame();
    if (!active) warning->SetActive(false);
}

// The places are fixed around where the hero stands now, and do not follow him afterwards.
void Collector_Controller2::Attack2() {
    m_AniStateListener->ChangeToState("collector_awesomeattack_up");
    const float hero = SceneController::Get().curCharacter->Position().x;
    const float* pattern = kRaisedPatterns[Random::Int(0, 3)];
    m_HitPointList.clear();
    for (int i = 0; i < 4; ++i) m_HitPointList.push_back(hero + pattern[i]);
}

void Collector_Controller2::Alarm() {
    m_AlarmList.clear();
    for (const float x : m_HitPointList) {
        Object& mark = m_AlarmPool->Spawn(alarmPrefab);
        mark.SetPosition({x, kMarkY, kShotDepth});
        Alarm_Controller& marker = *mark.Get<Alarm_Controller>();
        marker.Init(1);
        m_AlarmList.push_back(marker);
    }
}

void Collector_Controller2::Shoot() {
    // From here on Injured does nothing: the collector can be interrupted only before it has shot.
    hasShoot = true;
    // Works on a copy, because each kind is removed as it is drawn. With five kinds one is dropped
    // and the other four are each thrown once, leaving the copy empty.
    std::vector<Template> templates = bulletPrefabList;
    templates.erase(templates.begin() + Random::Int(0, int(templates.size())));
    const Vec2 mouth = m_Ani->Bone("bone7").position;
    const Vec3 start = Position() + Vec3(mouth.x, mouth.y + 1, kShotDepth);
    for (const Ref<Alarm_Controller>& marker : m_AlarmList) {
        const float x = marker->Position().x;
        const auto drawn = templates.begin() + Random::Int(0, int(templates.size()));
        Object& bullet = m_BulletPool->Spawn(*drawn);
        templates.erase(drawn);
        bullet.SetPosition(start);
        bullet.Get<Bullet3_Controller>()->Init({x, kShotTargetY, kShotDepth}, start, bulletSpeed, *this, *marker,
                                               {x - kShotFieldHalfWidth, x + kShotFieldHalfWidth});
    }
}

// Breaks off whatever the collector is doing and clears startUp, so the fight stands still until
// that is set again. A hit while it walks takes 1 second off the clock if big and 2 if not. A hit
// during an attack returns it to walking with the clock at -1 or 0, so after a big one the next
// attack comes a second later.
void Collector_Controller2::Injured(bool big) {
    if (hasShoot) return;
    injured = true;
    m_AniStateListener->ChangeToState(big ? "collector_awesomehit1" : "collector_awesomehit2");
    ReturnAlarms();
    startUp = false;
    if (attack) {
        m_MoveTime -= big ? 1 : 2;
    } else {
        attack = true;
        m_MoveTime = big ? -1 : 0;
    }
}

// Either may have gone back to its pool already, the marker through ReturnAlarms for one.
void Collector_Controller2::DestroyBullet(Object& bullet, Object& alarm) {
    if (m_BulletPool->IsSpawned(bullet)) m_BulletPool->Despawn(bullet);
    if (m_AlarmPool->IsSpawned(alarm)) m_AlarmPool->Despawn(alarm);
}

void Collector_Controller2::ReturnAlarms() {
    ReturnAll(*m_AlarmPool, m_AlarmList);
}

// Puts the chase back to its start. The Attack state makes it open with the first strike again,
// and startUp must be set before anything moves.
void Collector_Controller2::Reset() {
    for (const Ref<Object>& warning : warningList) warning->SetActive(false);
    startUp = hit = false;
    period = targetField = warningActiveField = warningDisActiveField = 0;
    state = CollectorState::Attack;
    Find("Scene_04/Obstacles/Part6/p6")->SetActive(true);
    Find("Scene_04/DynamicObjects/Part6/Warning")->SetActive(true);
    Find("Scene_04/StaticObjects/Part7/effect_scence04_end_light")->SetActive(true);
}

void Collector_Controller2::Reset_2() {
    m_MoveTime = 0;
    startUp = hit_2 = injured = hasShoot = false;
    // The fight begins with a walk of a full attackInterval2 before the first attack.
    attack = true;
    state = CollectorState::Move;
    period = 1;
    const Ref<Object> hall = Find("Scene_04/DynamicObjects/Part6");
    for (const char* piece : {"laji_small02", "laji_small03"}) hall->Child(piece)->SetActive(true);
    ReturnAlarms();
    m_TalkTime = 0;
    m_TalkCount = 0;
}

void Collector_Controller2::ChangeToPeriod3() {
    SceneController::Get().PlayAnimation(Cast::kCollector, "collector_awesomewalk_up", true);
    // startUp is left as it is, and WalkBack moves the collector only while it is true.
    period = 2;
    m_Target = kHomePlace;
    ReturnAlarms();
    // No shot of the fight outlives it.
    for (const Ref<Object>& bullet : m_BulletPool->Spawned()) {
        if (bullet && m_BulletPool->IsSpawned(*bullet)) m_BulletPool->Despawn(*bullet);
    }
}

void Bullet3_Controller::OnCreate() {
    rigid = Sibling<RigidBody>();
    m_Collider = Sibling<Shape>();
    m_DD = ActorObject(kDD);
}

// Shots are reused, so all that the last flight left behind is undone here: the collider Strike
// switched off, the flag, the speed and the spin. The target must differ from the start, or there
// is no direction to normalize.
void Bullet3_Controller::Init(Vec3 targetPos, Vec3 curPos, float speed, Collector_Controller2& ctrl,
                              Alarm_Controller& alarm, Vec2 triggerField) {
    m_Collider->SetEnabled(true);
    m_TargetPos = targetPos;
    m_Direction = glm::normalize(targetPos - curPos);
    m_Ctrl = ctrl;
    m_Alarm = alarm;
    m_Speed = speed;
    m_TriggerField = triggerField;
    m_Disappear = false;
    rigid->spin = rigid->velocity = Vec3(0);
    constexpr float kLaunch = 100;
    rigid->AddForce(m_Direction * m_Speed * kLaunch);
    rigid->AddTorque({0, 0, kLaunch});
}

void Bullet3_Controller::HitEffect() {
    EffectMgr::Get()->AddEffect(40011, Position());
}

// Does not return the shot to its pool. After a hit on a hero the next Step does that, outside the
// collision callback; after a hit on the ground Step does it right away.
void Bullet3_Controller::Strike() {
    m_Disappear = true;
    HitEffect();
    m_Collider->SetEnabled(false);
    m_Alarm->Disappear();
    Audio::Play("collector_attack_hit", Position());
}

void Bullet3_Controller::Step() {
    // Struck a hero last frame.
    if (m_Disappear) return m_Ctrl->DestroyBullet(Owner(), m_Alarm->Owner());
    if (Position().y < m_TargetPos.y) {
        Strike();
        return m_Ctrl->DestroyBullet(Owner(), m_Alarm->Owner());
    }
    const float dd = m_DD->Position().x;
    // Over the heroes it can hit them; elsewhere it passes them by, and only the ground stops it.
    const Layer layer(m_TriggerField.x <= dd && dd <= m_TriggerField.y ? "Default" : "Jamie");
    if (Owner().layer != layer) Owner().layer = layer;
}

void Bullet3_Controller::OnTriggerEnter(Shape& other) {
    // The flag lets a shot that touches several shapes count only once.
    if (m_Disappear || other.Owner().Name() != "Collider") return;
    Strike();
    m_Ctrl->hit_2 = true;
    DialogueMgr::Get()->SetCurDialogueComlete();
}

void Bullet2_Controller::OnCreate() {
    m_InitPos = Position();
}

// Aims at where the head is at this moment and keeps that course, even if the collector moves. It
// must start below the head, since Step takes reaching that height as the hit.
void Bullet2_Controller::Init() {
    const Skeleton& collector = *SceneController::Get().GetSkeletonAnimationByID(Cast::kCollector);
    const Vec2 head = collector.Bone("bone6").position;
    m_Target = collector.Position() + Vec3(head, -0.11f);
    m_Velocity = glm::normalize(m_Target - Position()) * speed;
    startUp = true;
}

void Bullet2_Controller::Step() {
    if (!startUp) return;
    Owner().SetPosition(Position() + m_Velocity * Time::Delta());
    if (Position().y < m_Target.y) return;
    Owner().SetActive(false);
    Actor<Collector_Controller2>(Cast::kCollector).Injured(big);
    // Goes back to where it was created, ready for another Init.
    Owner().SetPosition(m_InitPos);
    startUp = false;
}
