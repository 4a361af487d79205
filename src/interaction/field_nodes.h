#pragma once
/// The story's steps that open, close and lock triggers and fields, and its tests of what the player is doing there.

#include <vector>

#include "platform/trees/node.h"

class TriggerControl : public Node {
public:
    struct Data {
        int triggerID = 0;
        bool open = false;
        RECORD(triggerID, open)
    };

    std::vector<Data> triggerList;
    SETTINGS(Node, triggerList)
    void Lint() override;

private:
    Status Tick() override;
};

class IOSSetInteractiveField : public Node {
public:
    struct Data {
        int id = 0;
        bool open = false;
        RECORD(id, open)
    };

    std::vector<Data> fieldList;
    SETTINGS(Node, fieldList)
    void Lint() override;

private:
    Status Tick() override;
};

/// Keeps new prompts from appearing, or lets them again.
class IOSLockInteractiveField : public Node {
public:
    bool Lock = false;
    SETTINGS(Node, Lock)

private:
    Status Tick() override;
};

/// Ends an action: every prompt is unlocked, and comes back if its hero is still there.
class IOSInteractiveComplete : public Node {
    Status Tick() override;
};

/// Succeeds if Kyo is by DD and both stand level, and then pairs them for an action together.
class InterActiveEachOther : public Node {
    Status Tick() override;
};
