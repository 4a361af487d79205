#pragma once
/// The story's nodes for the cinematic bars, the retry panel, the menu's hints and the throw button.

#include <vector>

#include "platform/trees/node.h"

/// Starts or ends a cut-scene: the bars, and the camera's move in or out. It acts once in each run of its tree.
class SetMask : public Node {
public:
    bool isStart = false;
    SETTINGS(Node, isStart)

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};

/// Waits for a tap on the retry button, and closes its panel.
class WaitRetry : public Node {
    Status Tick() override;
};

/// From now on the menu offers these hints in turn, each once the player has been stuck on it for its duration.
class StartHint : public Node {
public:
    std::vector<int> hintList;
    SETTINGS(Node, hintList)
    void Lint() override;

private:
    Status Tick() override;
};

/// The player has done what that hint explains.
class CompleteHint : public Node {
public:
    int hintID = 0;
    SETTINGS(Node, hintID)
    void Lint() override;

private:
    Status Tick() override;
};

/// Offers the throw button, if the current hero holds something small.
class IOSPickUp : public Node {
    Status Tick() override;
};

/// The current hero has let go.
class IOSThrowAway : public Node {
    Status Tick() override;
};

/// The hero `id` has let go.
class CharacterThrowAway : public Node {
public:
    int id = 0;
    bool iconRemove = true;
    SETTINGS(Node, id, iconRemove)

private:
    Status Tick() override;
};
