#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/content/settings.h"

class BehaviourTree;
class Object;

enum class Status { Failure = 1, Success, Running };

/// The result of a test.
inline Status Check(bool holds) {
    return holds ? Status::Success : Status::Failure;
}

/// The result of a node that waits for something.
inline Status WaitFor(bool done) {
    return done ? Status::Success : Status::Running;
}

/// One step or test of the story, in a behaviour tree. It is made with its scene, and each of its hooks is a callback
/// of its own; a tick that meets a content fault counts as a failure.
class Node : public Authored {
public:
    BehaviourTree& Tree() const { return *m_Tree; }
    /// The object that carries the tree.
    Object& Owner() const;
    std::string Describe() const override;

protected:
    /// Called whenever the tree starts, and again after `OnAbort`. It is not called between two runs of the node.
    virtual void SetUp() {}
    virtual Status Tick() = 0;
    /// The node was running and will not be ticked to its end: release whatever it was waiting on.
    virtual void OnAbort() {}

private:
    friend class BehaviourTree;
    friend class Branch;
    friend class TreeBuilder;

    virtual std::span<const std::unique_ptr<Node>> Children() const { return {}; }
    virtual Status Evaluate();
    Status Run();
    void Abort();

    BehaviourTree* m_Tree = nullptr;
    Status m_Status = Status::Failure;
    std::int64_t m_LastRun = -1;
    /// How content wrote it, in short, and where the sub-tree that it belongs to was used.
    std::string m_Label;
    Origin m_UsedAt;
};
