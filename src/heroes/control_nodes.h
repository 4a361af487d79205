#pragma once
/// The story's small tests and switches on the joypad, the heroes and Jamie. All but the two that wait take one tick.

#include <string>
#include <vector>

#include "heroes/jamie_follow_controller.h"
#include "platform/trees/node.h"

/// Whether the joypad is pressed that way.
class InputTest : public Node {
public:
    enum class Condition { Up, Down, E, Q, Space, C };
    Condition condition = Condition::Up;
    SETTINGS(Node, condition)

protected:
    Status Tick() override;
};

/// Waits for the same, except for C.
class WaitInputTest : public InputTest {
    Status Tick() override;
};

class SetEButton : public Node {
public:
    bool state = false;
    SETTINGS(Node, state)
    Status Tick() override;
};

/// Allows or bars tap-to-walk.
class IOSCanMove : public Node {
public:
    bool enable = false;
    SETTINGS(Node, enable)
    Status Tick() override;
};

class CanChangeCharacter : public Node {
public:
    bool enable = false;
    SETTINGS(Node, enable)
    Status Tick() override;
};

class SetCurCharacter : public Node {
public:
    int characterID = 0;
    SETTINGS(Node, characterID)
    void Lint() override;
    Status Tick() override;
};

/// Whether Kyo is the current hero.
class CurCharacter : public Node {
    Status Tick() override;
};

class CheckCurentCharacter : public Node {
public:
    int characterId = 0;
    SETTINGS(Node, characterId)
    Status Tick() override;
};

/// Lets a hero, or Jamie, choose their own animations, or keeps them to the story's.
class CanChangeState : public Node {
public:
    int characterID = 0;
    bool canChange = false;
    bool isJamie = false;
    SETTINGS(Node, characterID, canChange, isJamie)
    void Lint() override;
    Status Tick() override;
};

class IdleDontChangeState : public Node {
public:
    int characterID = 0;
    bool dontChange = false;
    SETTINGS(Node, characterID, dontChange)
    void Lint() override;
    Status Tick() override;
};

class LockBody : public Node {
public:
    struct Data {
        int objectID = 0;
        bool lockBody = false;
        RECORD(objectID, lockBody)
    };
    std::vector<Data> dataList;
    SETTINGS(Node, dataList)
    void Lint() override;
    Status Tick() override;
};

/// Gives or takes control. A single hero also becomes the current one; of several, only the current one can get it.
/// For Jamie, control means following.
class LockControl : public Node {
public:
    struct Data {
        int objectID = 0;
        bool canControl = false;
        RECORD(objectID, canControl)
    };
    std::vector<Data> controlList;
    SETTINGS(Node, controlList)
    void Lint() override;
    Status Tick() override;
};

/// Shows or hides the small thing that Kyo or DD carries, while the story has him.
class VisualTinyObject : public Node {
public:
    bool canVisual = false;
    bool isDD = false;
    SETTINGS(Node, canVisual, isDD)
    Status Tick() override;
};

/// Whether the hero carries the thing that has one of these triggers.
class CheckHoldId : public Node {
public:
    int characterId = 0;
    std::vector<int> sceneTriigers;
    SETTINGS(Node, characterId, sceneTriigers)
    void Lint() override;
    Status Tick() override;
};

/// Whether two heroes are within `offset` of each other. It waits until both exist.
class CheckDistance : public Node {
public:
    enum class Type { Horizontal, Panel };
    int id1 = 0;
    int id2 = 0;
    Type type = Type::Horizontal;
    float offset = 0;
    SETTINGS(Node, id1, id2, type, offset)
    void Lint() override;
    Status Tick() override;
};

/// A target that does not exist ends the following.
class SetFollowTarget : public Node {
public:
    int followObjectID = 0;
    int targetObjectID = 0;
    SETTINGS(Node, followObjectID, targetObjectID)
    void Lint() override;
    Status Tick() override;
};

/// Puts heroes at exact places once their next move is over.
class CharacterControllerBugFix : public Node {
public:
    struct Data {
        int id = 0;
        Vec3 v{0};
        RECORD(id, v)
    };
    std::vector<Data> dataList;
    SETTINGS(Node, dataList)
    void Lint() override;
    Status Tick() override;
};

/// Reshapes a hero's capsule.
class SetCharacterController : public Node {
public:
    std::string targetParentName;
    std::string targetName;
    Vec3 center{0};
    float radius = 0;
    SETTINGS(Node, targetParentName, targetName, center, radius)
    void Lint() override;
    Status Tick() override;
};

class ChangeJamieState : public Node {
public:
    JamieFollowController::State state = JamieFollowController::State::Idle;
    SETTINGS(Node, state)
    Status Tick() override;
};
