#pragma once
/// The leaves that every tree may use, whatever the game.

#include <string>
#include <vector>

#include "platform/content/call.h"
#include "platform/scene/component.h"
#include "platform/trees/node.h"

/// The object that a leaf acts on. One that is not there when the tree is loaded is looked for when it is needed.
struct ObjectPath {
    std::string path = ".";
    Ref<Object> found;

    Object& Resolve(const Node& node) const;
    /// The same for lint, which cannot expect a template's copy to exist yet.
    Ref<Object> Lint(const Node& node) const;
};

/// `Path/To/Object.Type`, or `Type` alone for a component beside the tree.
struct ComponentPath {
    ObjectPath object;
    std::string type;

    Component& Resolve(const Node& node) const;
    Ref<Component> Lint(const Node& node) const;
};

void Read(const Data& data, ObjectPath& value, Object* scope);
void Read(const Data& data, ComponentPath& value, Object* scope);

/// Lets some game time pass.
class WaitLeaf : public Node {
public:
    float seconds = 0;
    SETTINGS(Node, seconds)

private:
    void SetUp() override { m_Waiting = false; }
    Status Tick() override;

    bool m_Waiting = false;
    double m_Until = 0;
};

/// Does one thing to each of a list of objects or components.
template <class Path, auto Act>
class ForEachLeaf : public Node {
public:
    std::vector<Path> targets;
    SETTINGS(Node, targets)

    void Lint() override {
        for (const Path& target : targets) target.Lint(*this);
    }

private:
    Status Tick() override {
        for (const Path& target : targets) Act(target.Resolve(*this));
        return Status::Success;
    }
};

/// Sets something going on an object and, with `wait`, runs until it has stopped.
class PlayLeaf : public Node {
public:
    bool wait = false;

private:
    virtual void Play() = 0;
    virtual bool IsPlaying() const = 0;

    void SetUp() override { m_Played = false; }
    Status Tick() override;

    bool m_Played = false;
};

/// Enables another object's tree.
class StartTreeLeaf : public PlayLeaf {
public:
    ObjectPath object;
    SETTINGS(Node, object, wait)
    void Lint() override;

private:
    void Play() override;
    bool IsPlaying() const override;
};

/// Plays a clip of an object's `ClipPlayer`: the one named, or its default.
class ClipLeaf : public PlayLeaf {
public:
    ObjectPath object;
    std::string name;
    SETTINGS(Node, object, name, wait)
    void Lint() override;

private:
    void Play() override;
    bool IsPlaying() const override;
};

/// Plays a tween from its beginning, or backward from where it is.
class TweenLeaf : public PlayLeaf {
public:
    ComponentPath tween;
    bool reverse = false;
    SETTINGS(Node, tween, reverse, wait)
    void Lint() override;

private:
    void Play() override;
    bool IsPlaying() const override { return tween.Resolve(*this).IsRunning(); }
};

/// Hangs an object under another, where it is.
class ParentLeaf : public Node {
public:
    ObjectPath object;
    ObjectPath under;
    SETTINGS(Node, object, under)
    void Lint() override;

private:
    Status Tick() override;
};

class CallLeaf : public Node {
public:
    Data method;
    Data with;
    SETTINGS(Node, method, with)
    void Lint() override { Bound().Lint(); }

private:
    Call Bound() const;
    Status Tick() override;
};

/// Writes settings of a component.
class SetLeaf : public Node {
public:
    ComponentPath component;
    Data to;
    SETTINGS(Node, component, to)
    void Lint() override;

private:
    Status Tick() override;
};

/// Compares the tree's variables with the values given.
class CheckLeaf : public Node {
public:
    Data variables;
    SETTINGS(Node, variables)
    void Lint() override;

private:
    Status Tick() override;
};

/// Gives the tree's variables the values given.
class StoreLeaf : public CheckLeaf {
    Status Tick() override;
};
