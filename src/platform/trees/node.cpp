/*
 * Runs a node's hooks, each inside `RunCallback`. `Run` stamps the tick and stores the status that
 * `Evaluate` returns. `Abort` reads that status, and does nothing unless the node was left
 * running.
 */
#include "platform/trees/node.h"

#include "platform/trees/behaviour_tree.h"

Object& Node::Owner() const {
    return m_Tree->Owner();
}

std::string Node::Describe() const {
    std::string text = m_Label;
    if (m_Tree) text += " in the tree of " + Owner().Path();
    if (m_UsedAt.file) text += fmt::format(" (used at {}:{})", m_UsedAt.file, m_UsedAt.line);
    return text;
}

Status Node::Run() {
    // Running unwinds every branch above without another node being ticked.
    if (m_Tree->IsInterrupted()) return Status::Running;
    m_LastRun = m_Tree->m_Ticks;
    return m_Status = Evaluate();
}

Status Node::Evaluate() {
    // This stays the result if a fault ends `Tick` early.
    Status status = Status::Failure;
    RunCallback(*this, [&] { status = Tick(); });
    return status;
}

void Node::Abort() {
    if (m_Status != Status::Running) return;
    m_Status = Status::Failure;
    // Children stop before their parent; `SetUp` comes last, so the node can run afresh.
    for (const auto& child : Children()) child->Abort();
    RunCallback(*this, [&] { OnAbort(); });
    RunCallback(*this, [&] { SetUp(); });
}
