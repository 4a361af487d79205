#pragma once
/// Jamie in human form, for the way back when the player chooses it: a tired girl who walks where she is sent,
/// follows Kyo when she is not played, and hops over what is in her way where the scene says.

#include <string>
#include <vector>

#include "chapters/ch09_10/finale/move_to_place.h"
#include "chapters/common/reacting_listener.h"
#include "chapters/common/weighted_idle_listener.h"
#include "heroes/character.h"
#include "platform/trees/node.h"

class Human_Character10 : public Character {
public:
    static Ref<Human_Character10> Get();

    /// Walks toward the point, along the ground; a point straight above or below stops her.
    void MoveToPoint(Vec3 pos) override;
    /// Hops at that speed. She goes where the hop takes her, whatever she is told, until she is down again.
    void Jump(Vec3 speed);
    void Landing() { m_Jumping = false; }
    bool IsJumping() const { return m_Jumping; }

private:
    void OnCreate() override;
    void Step() override;
    void FlyJump();
    void Show(std::string_view animation, bool loop = true);

    Vec3 m_Target{0};
    float m_Distance = 0;
    bool m_Jumping = false;
};

/// Walks her after Kyo when she falls behind, and stops her a little way from him.
class HumanFollow : public Component {
public:
    bool canFollow = false;
    float followDistanceMin = 2, followDistanceMax = 3;
    float stopDistanceMin = 1, stopDistanceMax = 1.5f;
    Ref<Human_Character10> human;
    SETTINGS(Component, canFollow, followDistanceMin, followDistanceMax, stopDistanceMin, stopDistanceMax, human)

    void SetTarget(Ref<Object> target) { m_Target = target; }
    void StartFollow();
    void StopFollow();

private:
    void OnStart() override { m_FollowDistance = followDistanceMax; }
    void Step() override;

    Ref<Object> m_Target;
    float m_FollowDistance = 0;
    float m_StopDistance = 0;
    bool m_StartFollow = false;
};

/// Where she hops over something: whenever she comes in, or only while she walks one way.
class HumanJumpTrigger : public Component {
public:
    enum class Condition { None, Left, Right };

    Vec3 speed{0};
    Ref<Human_Character10> human;
    Condition condition = Condition::None;
    SETTINGS(Component, speed, human, condition)

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    /// Only her own body counts; Kyo walking through sets nothing off.
    bool IsHers(const Shape& other);
};

/// What her animations lead to. She lies still where she fell until the story wakes her.
class HumanListener10 : public ReactingListener {
public:
    HumanListener10();

private:
    void OnStart() override;

    Ref<Human_Character10> m_Cha;
};

/// The human Jamie who only stands and talks, in the scenes outside the laboratory.
class JamieHuman10Listener : public WeightedIdleListener {
public:
    JamieHuman10Listener();
};

/// Lets her follow Kyo, or not.
class HumanCanFollow : public Node {
public:
    bool canFollow = true;
    SETTINGS(Node, canFollow)

private:
    Status Tick() override;

    Ref<Human_Character10> m_Human;
};

/// Sends her to a named place, and waits until she stands still; without her it fails.
class JamieHumanMoveTo : public MoveToPlace {
private:
    Ref<Character> Walker() override;
    Status WithoutWalker() const override { return Status::Failure; }
    bool Rests(const Character& walker) const override { return walker.velocity.x == 0; }

    Ref<Human_Character10> m_Human;
};
