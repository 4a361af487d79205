/*
 * Runs a component's tree of nodes, one tick for each `Step`. The first step after enabling points
 * each node at this tree and sets it up before the root runs. A tree disabled in the middle of a
 * tick is only marked, and its root is aborted once the tick has returned. The tick count,
 * compared with the one in each node, shows which nodes took part last.
 */
#include "platform/trees/behaviour_tree.h"

#include <utility>

void Read(const Data& data, TreeVariables& variables, Object*) {
    for (const auto& [name, value] : data.Entries()) variables.values[name.Text()] = value;
}

const Data& BehaviourTree::Variable(std::string_view name) const {
    const auto found = variables.values.find(name);
    if (found == variables.values.end()) ThrowFault("the tree of {} has no variable \"{}\"", Owner().Path(), name);
    return found->second;
}

void BehaviourTree::SetVariable(std::string_view name, Data value) {
    // Called for its fault: an undeclared name throws here, so the `find` below cannot miss.
    Variable(name);
    variables.values.find(name)->second = std::move(value);
}

void BehaviourTree::OnEnable() {
    m_Fresh = true;
}

void BehaviourTree::OnDisable() {
    // Aborting now would reach into nodes whose own `Run` is still on the stack.
    if (m_Ticking) {
        m_Interrupted = true;
    } else if (root) {
        root->Abort();
    }
}

void BehaviourTree::Step() {
    if (!root) return SetEnabled(false);

    m_Ticking = true;
    if (std::exchange(m_Fresh, false)) {
        Adopt();
        ForEachNode([](Node& node) { RunCallback(node, [&] { node.SetUp(); }); });
    }
    ++m_Ticks;
    const Status status = root->Run();
    m_Ticking = false;

    // An interruption outweighs the status, since a root that was still running must be aborted
    // too.
    if (std::exchange(m_Interrupted, false)) {
        root->Abort();
    } else if (status != Status::Running) {
        SetEnabled(false);
    }
}

void BehaviourTree::Lint() {
    Adopt();
    ForEachNode([](Node& node) { RunCallback(node, [&] { node.Lint(); }); });
}

std::vector<std::string> BehaviourTree::RunningNodes() const {
    std::vector<std::string> lines;
    if (!IsRunning()) return lines;
    ForEachNode([&](Node& node) {
        // Leaves out nodes that the last tick did not reach, those that succeeded, and branches,
        // whose state follows from their children.
        if (node.m_LastRun != m_Ticks || node.m_Status == Status::Success || !node.Children().empty()) return;
        lines.push_back(fmt::format("{}{} {}", node.origin.Prefix(),
                                    node.m_Status == Status::Running ? "running" : "failing", node.Describe()));
    });
    return lines;
}

void BehaviourTree::Adopt() {
    ForEachNode([this](Node& node) { node.m_Tree = this; });
}

void BehaviourTree::ForEachNode(const std::function<void(Node&)>& visit) const {
    // The lambda is handed itself as `self` so that it can recurse. Parents are visited before
    // their children.
    const auto walk = [&](const auto& self, Node& node) -> void {
        visit(node);
        for (const auto& child : node.Children()) self(self, *child);
    };
    if (root) walk(walk, *root);
}
