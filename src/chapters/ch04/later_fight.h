#pragma once
/// The last fight with the collector, in its hall. First it chases the fleeing heroes along the hall and strikes the
/// floor behind them, with warnings glowing where the floor will give; then, raised up, it keeps to the left of the
/// hero and drops four shots at a time on marked spots, while the heroes catch garbage and throw it back at its head;
/// once hurt enough it walks back to its place.

#include <vector>

#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class Alarm_Controller;
class AnimationStateListener;
class Pool;
class RigidBody;
class Shape;
class Skeleton;

enum class CollectorState { Idle, Move, Attack, Animator };

class Collector_Controller2 : public Component {
public:
    /// Where the chasing collector strikes the floor, in order.
    std::vector<float> attackPosX;
    float speed = 3;
    /// Seconds between the raised collector's attacks.
    float attackInterval2 = 4;
    Template alarmPrefab;
    /// At least five, so that the four shots of one attack all look different.
    std::vector<Template> bulletPrefabList;
    float bulletSpeed = 10;
    SETTINGS(Component, attackPosX, speed, attackInterval2, alarmPrefab, bulletPrefabList, bulletSpeed)

    /// The floor's warnings, in their order along the hall.
    std::vector<Ref<Object>> warningList;
    CollectorState state = CollectorState::Attack;
    bool startUp = false;
    /// 0 the chase, 1 the raised fight, 2 the walk back.
    int period = 0;
    /// The next strike of the chase; the strike judged as it lands.
    int targetField = 0;
    int warningActiveField = 0;
    int warningDisActiveField = 0;
    /// A strike of the chase has reached DD.
    bool hit = false;
    /// A shot of the raised fight has reached a hero.
    bool hit_2 = false;
    /// Garbage thrown back has hit it.
    bool injured = false;
    /// The raised attack under way has fired, and garbage cannot hurt it until the attack is over.
    bool hasShoot = false;
    /// The raised fight's attack clock runs.
    bool attack = false;
    /// Seconds on the attack clock; below 0 after a hit, which puts the next attack off.
    float m_MoveTime = 0;

    void Attack(int field);
    void Attack2();
    void Alarm();
    void Shoot();
    /// A strike of the chase lands.
    void PlayHitAni();
    /// Whether DD is still within reach of strike `field`.
    bool JudgeHit(int field);
    void Injured(bool big);
    void DestroyBullet(Object& bullet, Object& alarm);
    /// Fades a floor warning in or out, at `time` of opacity a second.
    void ActiveWarning(Object& warning, bool active, float time);
    /// Back to the start of the chase.
    void Reset();
    /// Back to the start of the raised fight.
    void Reset_2();
    /// The walk back to its place.
    void ChangeToPeriod3();

    void Lint() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void Step() override;

    void Chase();
    void RaisedFight();
    void WalkBack();
    void Speak();
    void ReturnAlarms();
    Routine ActiveWarningIEnumerator(Ref<Object> warning, bool active, float time);

    Ref<Object> m_DDPos;
    Vec3 m_Velocity{0};
    Ref<AnimationStateListener> m_AniStateListener;
    Ref<Skeleton> m_Ani;
    Vec3 m_Target{0};
    Vec3 m_Velocity_1{0};
    std::vector<float> m_HitPointList;
    std::vector<Ref<Alarm_Controller>> m_AlarmList;
    Ref<Pool> m_BulletPool, m_AlarmPool;
    float m_TalkTime = 0;
    int m_TalkCount = 0;
};

/// A shot of the raised fight. It strikes a hero it touches, or ends where it falls past its mark.
class Bullet3_Controller : public Component {
public:
    /// `triggerField` is the stretch of DD's x within which the shot can hit anything but the floor.
    void Init(Vec3 targetPos, Vec3 curPos, float speed, Collector_Controller2& ctrl, Alarm_Controller& alarm,
              Vec2 triggerField);
    void HitEffect();

private:
    void OnCreate() override;
    void Step() override;
    void OnTriggerEnter(Shape& other) override;

    void Strike();

    Ref<Collector_Controller2> m_Ctrl;
    Vec3 m_TargetPos{0};
    Vec3 m_Direction{0};
    float m_Speed = 0;
    Ref<Alarm_Controller> m_Alarm;
    Ref<RigidBody> rigid;
    bool m_Disappear = false;
    Ref<Shape> m_Collider;
    Vec2 m_TriggerField{0};
    Ref<Object> m_DD;
};

/// A piece of garbage that a hero catches and throws back at the collector's head.
class Bullet2_Controller : public Component {
public:
    float speed = 10;
    /// A big piece hurts it more, and puts its next attack off for longer.
    bool big = false;
    SETTINGS(Component, speed, big)

    bool startUp = false;

    /// Thrown, from where it is now.
    void Init();

private:
    void OnCreate() override;
    void Step() override;

    Vec3 m_Target{0};
    Vec3 m_Velocity{0};
    Vec3 m_InitPos{0};
};
