#pragma once
/// The sleigh run. DD glides down the slope, pushed by a steady force, with Kyo hidden on the sleigh. A ring fills
/// as DD nears each jump point; a tap while it is full and DD is over the point makes him clear the obstacle ahead.
/// An obstacle reached without that jump tumbles him, and he gets up and glides on, more slowly. The last obstacle
/// throws him off the sleigh, and Kyo rolls away into the snow.

#include <vector>

#include "chapters/ch09_10/snow/heroes09.h"
#include "platform/physics/shape.h"
#include "platform/scene/component.h"

/// The panel on the screen: the ring, the jump sign, and the tap anywhere on it.
class UISkiingJumpController : public Component {
public:
    /// How far DD is toward the next point, 0 to 1, as its scale.
    Ref<Object> innerCircle;
    /// Shown while a tap would count.
    Ref<Object> icon;
    Ref<DD_Character09> dd;
    SETTINGS(Component, innerCircle, icon, dd)

    /// What became of each jump point.
    enum PointState { kPending = 0, kCleared = 1, kFailed = 2 };

    /// The next jump point; 0 until the run starts.
    int nextIndex = 0;
    std::vector<Ref<Shape>> colliders;
    /// The length of the stretch from the last point passed to the next one.
    float distance = 0;
    std::vector<int> states;

    /// The point ahead is cleared, and the ring starts over toward the next.
    void OverObstacle();
    /// DD has run into an obstacle without jumping it.
    void Tumble();
    /// DD is up again after a tumble.
    void GetUp();
    /// The end of the run.
    void BounceFly();
    bool CheckJumpValid() const;
    METHODS(Component, OverObstacle, Tumble, GetUp, BounceFly)

    static Ref<UISkiingJumpController> Find();

private:
    /// The highest jump point that a tap can still clear.
    static constexpr int kLastJumpPoint = 5;

    void OnCreate() override;
    void Step() override;
    void OnClick() override;

    void NextStretch();
};

/// An obstacle on the slope, belonging to the jump point `index`; the one with `kLastObstacle` ends the run.
class SkiingObstable : public Component {
public:
    static constexpr int kLastObstacle = 6;

    int index = 0;
    SETTINGS(Component, index)

    Ref<UISkiingJumpController> uISkiingJumpController;

private:
    void OnCreate() override;
    void OnTriggerEnter(Shape& other) override;
};
