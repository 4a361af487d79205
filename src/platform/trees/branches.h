#pragma once
/// The nodes that hold other nodes. A decorator is a sequence with a twist, so it takes one child or several.

#include <vector>

#include "platform/trees/node.h"

class Branch : public Node {
protected:
    size_t ChildCount() const { return m_Children.size(); }
    Status RunChild(size_t index) { return m_Children[index]->Run(); }
    bool IsChildRunning(size_t index) const { return m_Children[index]->m_Status == Status::Running; }
    void AbortChildren();
    /// Whether it is carrying on from the last tick.
    bool IsResuming() const { return m_Status == Status::Running; }

    /// Runs the children in turn, from where it left off, for as long as they end with `carryOn`.
    Status RunInTurn(Status carryOn);

private:
    friend class TreeBuilder;

    std::span<const std::unique_ptr<Node>> Children() const override { return m_Children; }
    Status Evaluate() override { return Tick(); }

    std::vector<std::unique_ptr<Node>> m_Children;
    size_t m_Next = 0;
};

/// Runs its children in turn until one fails.
class Sequence : public Branch {
protected:
    Status Tick() override { return RunInTurn(Status::Success); }
};

/// Runs its children in turn until one succeeds.
class Selector : public Branch {
    Status Tick() override { return RunInTurn(Status::Failure); }
};

/// Runs its children side by side until all have succeeded; one that fails aborts the rest.
class Parallel : public Branch {
    Status Tick() override;
};

/// Runs its children side by side; the first to end aborts the rest and gives its result.
class Race : public Branch {
    Status Tick() override;
};

/// Makes a pass a frame at most, whatever its result, for ever or `count` times.
class Repeat : public Sequence {
public:
    int count = 0;
    SETTINGS(Sequence, count)

private:
    Status Tick() override;
    int m_Passes = 0;
};

/// Tries again on the next frame, until a pass succeeds.
class UntilSuccess : public Sequence {
    Status Tick() override { return WaitFor(Sequence::Tick() == Status::Success); }
};

class Invert : public Sequence {
    Status Tick() override;
};

/// Turns a failure into a success.
class Succeed : public Sequence {
    Status Tick() override { return WaitFor(Sequence::Tick() != Status::Running); }
};
