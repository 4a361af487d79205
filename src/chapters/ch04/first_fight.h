#pragma once
/// The first fight with the collector, on its own ground. It marks where its shots will land, then fires at the marks,
/// first from where it stands and then from its raised stage, where it keeps abreast of the hero; DD holds up a dead
/// turtle's shell to take the shots, until the shell breaks or the collector turns its laser on them.

#include <functional>
#include <vector>

#include "chapters/common/reacting_listener.h"
#include "platform/content/template.h"

class Alarm_Controller;
class AnimationStateListener;
class BoxShape;
class Pool;
class RigidBody;
class Skeleton;
class Sprite;

class Collector_Controller : public Component {
public:
    float bullet1Speed = 10;
    float bullet2Speed = 10;
    std::vector<Template> bulletPrefabList1;
    std::vector<Template> bulletPrefabList2;
    Template alarmPrefab;
    /// Seconds between one attack's end and the next one's start.
    float attackInterval = 3;
    SETTINGS(Component, bullet1Speed, bullet2Speed, bulletPrefabList1, bulletPrefabList2, alarmPrefab, attackInterval)

    /// The attack clock runs.
    bool attack = false;
    /// A shot has hit the shell, and the story has yet to count it.
    bool hitTurtle = false;
    bool bigBullet = false;
    bool turtleBroken = false;
    /// A shot or the laser has hit one of the heroes.
    bool hitCharacter = false;
    /// It keeps abreast of the hero while it fires from its raised stage.
    bool attackMove = false;

    using OnCallbackWhenMoveFinish = std::function<void()>;

    void Attack();
    /// Marks where the next shot of this attack will land.
    void Alarm();
    void Shoot();
    void DestroyBullet(Object& bullet, Object& alarm);
    bool HitTurtle() const { return hitTurtle && !turtleBroken; }
    void ResetParam();
    /// 1 walks it forward onto its raised stage; 2 turns its laser on the heroes.
    void ChangePeriod(int period);

private:
    void OnStart() override;
    void Step() override;

    float TrackingX() const;
    void KeepAbreast();
    void ReturnAlarms();
    void Loop(const char* animation);

    Ref<Pool> m_BulletPool, m_AlarmPool;
    Ref<AnimationStateListener> m_AniStateListener;
    Ref<Skeleton> m_Ani;
    float m_CurTime = 0;
    int m_BulletCount = 0;
    int m_AlarmCount = 0;
    int m_Period = 0;
    std::vector<Ref<Alarm_Controller>> m_AlarmList;
    bool m_Move = false;
    float m_MoveTargetX = 0;
    float m_MoveSpeed = 0;
    OnCallbackWhenMoveFinish callbackWhenMoveFinish;
    Vec3 m_Velocity{0};
    std::vector<float> m_HitPointList;
};

/// A stripe on the ground, or on the wall, where a shot will land. It grows and brightens until the shot strikes.
class Alarm_Controller : public Component {
public:
    void Init(int period);
    void Disappear();

private:
    void OnCreate() override;
    void Step() override;

    Ref<Sprite> m_Sprite;
    float m_CurTime = 0;
    bool m_Disappear = false;
    float m_DisappearAlpha = 0;
    int m_Period = 0;
    float m_InitWidth = 1;
    float m_BroadenDuration = 0.5f;
    float m_MaxWidth = 4;
    float m_MaxAlpha = 0.6f;
    float m_AppearDuration = 3;
    float m_DisappearDuration = 0.2f;
    float m_DisappearTime = 0;
};

/// A lump of garbage that the collector hurls at a mark.
class Bullet_Controller : public Component {
public:
    /// `triggerField` is the stretch of DD's x within which the shot can hit anything but the floor.
    void Init(Vec3 targetPos, Vec3 curPos, float speed, Collector_Controller& ctrl, Alarm_Controller& alarm, bool big,
              Vec2 triggerField);

private:
    void OnCreate() override;
    void Step() override;
    void OnCollision(const Collision& collision) override;

    Ref<Collector_Controller> m_Ctrl;
    Vec3 m_Direction{0};
    float m_Speed = 0;
    Ref<Alarm_Controller> m_Alarm;
    Ref<RigidBody> rigid;
    bool m_Disappear = false;
    Ref<Sprite> sprite;
    Ref<BoxShape> m_Collider;
    bool m_BigBullet = false;
    Vec2 m_TriggerField{0};
    Ref<Object> m_DD;
    float m_CurTime = 0;
};

/// The dead turtle's shell that DD holds up as a shield. Every hit cracks it further, until it breaks.
class DeadTurtle_AnimationStateListener : public ReactingListener {
public:
    /// 1 whole, 2 and 3 cracked, 4 and 5 broken by hits.
    int stage = 1;
    bool broken = false;

    DeadTurtle_AnimationStateListener();

    void ResetParam();
    /// One hit; a big shot counts twice.
    void ChangeStage(bool bad);

private:
    void OnCreate() override;

    void Break();
    void SetDown();

    Ref<BoxShape> m_Collider;
};
