#pragma once

#include "core/scene_controller.h"
#include "heroes/character.h"

/// Walks the hero who is not under control after the one who is: setting off and stopping at distances drawn anew
/// each time, now and then lost in thought, and stepping aside where the other has something to do.
/// Without a target it does nothing, not even fall.
class FollowObject : public Component {
public:
    float followDistanceMin = 0;
    float followDistanceMax = 0;
    float stopDistanceMin = 0;
    float stopDistanceMax = 0;
    /// The chance, from 0 to 1, of hesitating for `LostMindTime` when the two face different ways.
    float LostMindPer = 0;
    float LostMindTime = 0;
    float walkSpeed = 4;
    /// No follower ever breaks into a run, so this has no effect.
    float runSpeed = 5;
    float gravity = 65;
    /// It stays where it is.
    bool forbidFollowed = false;
    /// If above 0, it also stays while the target is more than this much higher or lower.
    float autoForbitThreahold = -1;
    SETTINGS(Component, followDistanceMin, followDistanceMax, stopDistanceMin, stopDistanceMax, LostMindPer,
             LostMindTime, walkSpeed, runSpeed, gravity, forbidFollowed, autoForbitThreahold)

    /// After its next move at rest, the follower is put at `fixVector`.
    bool fixCharacterBug = false;
    Vec3 fixVector{0};
    /// How far away the target must be for it to set off next.
    float m_FollowDistance = 0;

    /// An empty target ends the following.
    void SetTarget(Ref<SkeletonAnimation> target);
    Ref<SkeletonAnimation> GetTarget() const { return m_Target; }
    /// Whether it is on its way just now.
    bool IsFollow() const { return m_StartFollow; }
    void StartFollow(bool runState, float flip);
    void StopFollow();
    void SetFollowDistance();
    METHODS(Component, SetTarget, StopFollow, SetFollowDistance)

protected:
    void OnCreate() override;
    void OnStart() override;
    void Step() override;

    Ref<Character> m_Cha;

private:
    void ConsiderSettingOff(float dx);
    void Pursue(Vec3 toTarget);
    void Linger(float dx);
    bool IsInTheWay() const;

    Ref<SkeletonAnimation> m_Target;
    Ref<Character> m_TargetCharacter;
    Ref<CapsuleMover> m_Controller;
    Ref<SkeletonAnimation> m_Ani;
    LayerMask m_Ground{"Floor", "Platform", "Head", "Platform2", "Platform3", "Ground"};

    float m_StopDistance = 0;
    bool m_StartFollow = false;
    /// +1 to the right, −1 to the left.
    float m_Flip = 0;
    bool m_RunState = false;
    bool m_LostMindState = false;
    float m_TempLostMindTime = 0;
};

/// Following in the chapters that have several storeys. A chapter states only what differs:
///
///     class Scene07FollowObject : public StoreyFollowObject<KYO_Character07, DD_Character07> {
///         float HeightLimit() const override { return 2; }
///     };
template <class Kyo, class DD>
class StoreyFollowObject : public FollowObject {
public:
    /// The follower freezes, even in mid-air, while the target is on another storey.
    bool judgeHeight = false;
    SETTINGS(FollowObject, judgeHeight)

protected:
    /// The story has other plans for the follower just now.
    virtual bool IsBusy() const { return false; }
    /// The difference in height that makes another storey.
    virtual float HeightLimit() const { return 1; }
    virtual bool InSameRoom() const { return true; }

    Ref<Kyo> kyo;
    Ref<DD> dd;

private:
    void Step() final {
        if (!kyo) kyo = SceneController::Get().GetCharacterByID(kKyo).template As<Kyo>();
        if (!dd) dd = SceneController::Get().GetCharacterByID(kDD).template As<DD>();
        if (!kyo || !dd || IsBusy() || !GetTarget()) return;

        const float height = std::abs(GetTarget()->Position().y - Position().y);
        if (judgeHeight && (height >= HeightLimit() || !InSameRoom())) {
            m_Cha->velocity = Vec3(0);
        } else {
            FollowObject::Step();
        }
    }
};
