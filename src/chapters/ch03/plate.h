#pragma once
/// The lab's conveyor plate, which DD sends from one end to the other with its handle. It carries whatever rides it:
/// Kyo sees to himself, and other things ride with `FollowMovingPlate`.

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class SceneTrigger;

class MovingPlateController : public Component {
public:
    /// The x of its two ends.
    float leftPoint = 0, rightPoint = 0;
    /// Units a second.
    float speed = 1;
    SETTINGS(Component, leftPoint, rightPoint, speed)

    bool startUp = false;
    /// Travelling, or last travelled, towards `leftPoint`.
    bool direction = false;
    /// The x of the end it is travelling to.
    float targetPos = 0;

    /// Sends it to the other end, or back at once if it is under way.
    void Move();
    METHODS(Component, Move)

    /// The plate under the trigger that marks its deck, if there is one.
    static Ref<MovingPlateController> Find(SceneTrigger& deck);
    /// How far it goes in one physics step: nowhere at rest.
    float StepX() const;

private:
    void OnCreate() override;
    void PhysicsStep() override;
    void LateStep() override;
    Routine Stop();

    /// The tutorial's two jump prompts, shown while the plate is near enough the ledge on the left.
    Ref<Object> m_JumpTrigger1, m_JumpTrigger2;
};

/// Something that rides the conveyor plate while its own trigger overlaps the plate's deck.
class FollowMovingPlate : public Component {
private:
    void OnStart() override;
    void PhysicsStep() override;

    Ref<SceneTrigger> curTrigger;
    Ref<SceneTrigger> trigger21;
    Ref<MovingPlateController> plate;
};
