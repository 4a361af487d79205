/*
 * Ticks the children of a branch and makes one status of theirs. A branch's own status from the
 * last tick tells it whether to resume or to start over.
 */
#include "platform/trees/branches.h"

void Branch::AbortChildren() {
    for (const auto& child : m_Children) child->Abort();
}

// A running child returns before `m_Next` moves, so the next tick resumes at that child. With no
// children the result is `carryOn`.
Status Branch::RunInTurn(Status carryOn) {
    if (!IsResuming()) m_Next = 0;
    Status status = carryOn;
    for (; m_Next < ChildCount() && status == carryOn; ++m_Next) {
        status = RunChild(m_Next);
        if (status == Status::Running) return status;
    }
    m_Next = 0;
    return status;
}

Status Parallel::Tick() {
    bool done = true;
    for (size_t child = 0; child < ChildCount(); ++child) {
        // When resuming, a child that has already succeeded is not run again.
        if (IsResuming() && !IsChildRunning(child)) continue;
        const Status status = RunChild(child);
        if (status == Status::Failure) {
            AbortChildren();
            return status;
        }
        done &= status == Status::Success;
    }
    return WaitFor(done);
}

Status Race::Tick() {
    for (size_t child = 0; child < ChildCount(); ++child) {
        // Order matters: if two children would end on the same frame, the earlier one decides.
        if (const Status status = RunChild(child); status != Status::Running) {
            AbortChildren();
            return status;
        }
    }
    return Status::Running;
}

Status Repeat::Tick() {
    if (!IsResuming()) m_Passes = 0;
    // A finished pass has put `m_Next` back to 0, so the next tick begins a new one. With a
    // `count` of 3, the third finished pass ends the node; 0 or less never ends.
    if (Sequence::Tick() == Status::Running || count <= 0) return Status::Running;
    return WaitFor(++m_Passes >= count);
}

Status Invert::Tick() {
    const Status status = Sequence::Tick();
    return status == Status::Running ? status : Check(status == Status::Failure);
}
