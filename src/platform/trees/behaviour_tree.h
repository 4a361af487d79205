#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/data.h"
#include "platform/scene/component.h"
#include "platform/trees/node.h"

/// A tree's variables, with their authored values to begin with.
struct TreeVariables {
    std::map<std::string, Data, std::less<>> values;
};

void Read(const Data& data, TreeVariables& variables, Object* scope);
void Read(const Data& data, std::unique_ptr<Node>& root, Object* scope);

/// Tells a part of the story by ticking its nodes once a frame. It disables itself when its root ends, and starts from
/// the root whenever it is enabled.
class BehaviourTree : public Component {
public:
    std::unique_ptr<Node> root;
    TreeVariables variables;
    SETTINGS(Component, root, variables)

    /// A variable that the tree does not declare is a content fault. Read one with `.Bool()`, `.Int()`, ...
    const Data& Variable(std::string_view name) const;
    void SetVariable(std::string_view name, Data value);
    template <class T>
    void SetVariable(std::string_view name, const T& value) {
        SetVariable(name, Data::MakeText(fmt::format("{}", value)));
    }

    /// What the story is waiting for: a line for each leaf that was running, or failed, in the last tick.
    std::vector<std::string> RunningNodes() const;

    void OnEnable() override;
    void OnDisable() override;
    void Lint() override;

private:
    friend class Node;

    void Step() override;
    Phase StepPhase() const override { return Phase::Trees; }

    /// The tree was switched off, or its scene ended, by the tick under way.
    bool IsInterrupted() const { return m_Interrupted || SceneIsOver(); }
    void ForEachNode(const std::function<void(Node&)>& visit) const;
    void Adopt();

    bool m_Fresh = true;
    bool m_Ticking = false;
    bool m_Interrupted = false;
    std::int64_t m_Ticks = 0;
};
