#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/component.h"

class Character;
class JamieTargetTrigger;
class RigidBody;
class SceneTrigger;
class SkeletonAnimation;

/// Has Jamie hover along after the current hero, and now and then take a rest on DD's head. It is an invisible point
/// that does the following; Jamie drifts after the point.
class JamieFollowController : public Component {
public:
    enum class State {
        Idle,
        Walk,
        Run,
        StopWalk,  ///< These two fly on until the point is clear of anything the heroes may want to use.
        StopRun,
        RunToHead1,  ///< To a spot over DD's head,
        RunToHead2,  ///< and down to the seat.
        IdleOnHead,
        Move,          ///< To a place that the story has named.
        Animator,      ///< The story has Jamie.
        AnimatorWalk,  ///< Following, while the story chooses the animations.
    };
    using OnCallbackWhenJamieStop = std::function<void()>;

    /// The point; "DynamicObjects/Points/JamieTarget" unless given.
    Ref<Object> JamieTarget;
    /// The point's speed.
    float velocity = 0;
    /// Further from the hero than the first, Jamie follows; further than the second, she hurries.
    float distance_1 = 0;
    float distance_2 = 0;
    /// Over the ground, give or take `heightFloat`.
    float height = 0;
    float heightFloat = 0;
    float smoothTime = 0;
    /// Drawn in every frame that she is far behind.
    float flyToDDHeadPercent = 0;
    /// How many seconds she stays seated.
    int reFollowMinTime = 0;
    int reFollowMaxTime = 0;
    int idleMoveRadius = 0;
    /// Drawn each time she would wander.
    int idleFlyToDDHeadPercent = 0;
    /// She is carrying the coat.
    bool holdObject = false;
    /// Her depth after leaving DD's head.
    float zSpace = 0;
    /// The story places the point.
    bool fixedTarget = false;
    bool follow = false;
    /// Fetches her back if she is lost far below.
    bool debug = false;
    std::string onHeadAnimation = "jamie_sit";
    std::string flyState = "jamie_flywalk";
    SETTINGS(Component, JamieTarget, velocity, distance_1, distance_2, height, heightFloat, smoothTime,
             flyToDDHeadPercent, reFollowMinTime, reFollowMaxTime, idleMoveRadius, idleFlyToDDHeadPercent, holdObject,
             zSpace, fixedTarget, follow, debug, onHeadAnimation, flyState)

    State m_CurState = State::Idle;
    float m_CurHeight = 0;
    /// Her flying animations are chosen here.
    bool canChangeState = true;
    bool onDDHead = false;
    /// Called once, when she next reaches the point.
    OnCallbackWhenJamieStop callbackWhenJamieStop;

    /// Empty in a scene without Jamie.
    static Ref<JamieFollowController> Get();

    /// With `useSpeed` she flies there. Otherwise the point is there at once, and so is she if she is following or
    /// forced; neither leaves DD's head for that.
    void MoveToPosition(Vec3 pos, bool useSpeed, bool checkFinalFlip, bool finalFlip, bool followWhenComplete,
                        float speedMult, bool forceJamiePos, bool forceFollow);
    bool CompleteMove() const { return m_CompleteMove; }
    /// Sends her to sit on DD's head for that many seconds.
    void StayOnDD(int time);
    /// The same, and from now on she falls asleep there.
    void SleepOnDD(int time);
    void StopFollow();
    METHODS(Component, StayOnDD, SleepOnDD, StopFollow)

private:
    void OnCreate() override;
    void Step() override;

    void FollowHero(const Character& hero);
    void ChooseState(float distance);
    Vec2 Advance(Vec2 point, float heroX);
    Vec2 AdvanceToSeat(Vec2 point);
    Vec2 AdvanceToDestination(Vec2 point);
    void Animate(bool moving);
    void DriftAfterPoint();
    void Wander();
    void FetchBackIfLost();

    void SitDown();
    void LeaveSeat();
    Routine TakeOffAfter(int seconds);

    void Enter(State state);
    void PlacePoint(Vec2 point);
    void FacePoint(float slack);
    std::optional<float> GroundUnderPoint() const;

    Ref<JamieTargetTrigger> m_TargetTrigger;
    Ref<SkeletonAnimation> m_Ani;
    Ref<RigidBody> m_rigid;
    Ref<Object> m_DDHeadAnchor1, m_DDHeadAnchor2;
    LayerMask m_Ground{"Floor", "Platform", "Platform2", "Ground"};

    /// −1 or +1.
    float m_Direction = 1;
    Vec3 m_Velocity{0};

    /// Seconds until she next wanders; drawn when she comes to rest.
    std::optional<float> m_IdleRandomTime;
    float m_IdleCurTime = 0;
    Vec3 m_IdleCenter{0};

    Vec3 m_Target{0};
    bool m_CheckFinalFlip = false;
    bool m_FinalFlip = false;
    bool m_CompleteMove = false;
    bool m_FollowWhenComplete = false;
    float m_SpeedMult = 1;
};

/// On Jamie's point: notes the interactive trigger it is in, so that she does not stop in front of something.
class JamieTargetTrigger : public Component {
public:
    /// The share of the way to its own target, if it has one, that the point covers in a frame.
    float smoothing = 0.5f;
    SETTINGS(Component, smoothing)

    Ref<SceneTrigger> curOverlayTrigger;

    void SetTarget(Ref<Object> tf, Vec3 offset, float smooth);
    METHODS(Component, SetTarget)

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerStay(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void LateStep() override;

    Ref<Object> m_Target;
    Vec3 m_Offset{0};
};
