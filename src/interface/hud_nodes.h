#pragma once
/// The story's nodes for the cinematic bars, the retry panel and the throw button.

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
