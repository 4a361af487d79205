/*
 * The leaves of a behaviour tree: they wait, start clips, tweens and other trees, reparent
 * objects, make calls, change settings, and check or store the tree's variables. Paths to objects
 * are looked up as the data is read, and again on use if nothing was found then. What is played
 * goes through `PlayLeaf`, which starts it and can keep the node running until it stops. The
 * `Lint` methods follow the same paths to find faults without playing anything.
 */
#include "platform/trees/leaves.h"

#include <algorithm>
#include <utility>

#include "platform/animation/clip_player.h"
#include "platform/content/types.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/tween.h"

void Read(const Data& data, ObjectPath& value, Object* scope) {
    value = {data.Text(), FindNear(*scope, data.Text())};
}

// Splits at the last dot, so the object's path may hold dots itself: "Menu/Title.Tween" gives the
// object "Menu/Title" and the type "Tween". With no dot, the whole text is the type and the object
// is ".".
void Read(const Data& data, ComponentPath& value, Object* scope) {
    const std::string& text = data.Text();
    const size_t dot = text.rfind('.');
    const bool beside = dot == std::string::npos;
    Read(Data::MakeText(beside ? "." : text.substr(0, dot)), value.object, scope);
    value.type = beside ? text : text.substr(dot + 1);
    // Checked while reading, because `SetLeaf` later uses the named type without testing it for
    // null.
    if (!Use<Types>().Named(value.type)) data.Fail("unknown component \"{}\"", value.type);
}

Object& ObjectPath::Resolve(const Node& node) const {
    const Ref<Object> object = found ? found : FindNear(node.Owner(), path);
    if (!object) ThrowFault("there is no object \"{}\"", path);
    return *object;
}

// A path with "(Clone)" in it gives an empty reference and no fault, so callers must test the
// result before using it.
Ref<Object> ObjectPath::Lint(const Node& node) const {
    if (path.find("(Clone)") != std::string::npos) return {};
    return Resolve(node);
}

Component& ComponentPath::Resolve(const Node& node) const {
    const Ref<Component> component = ComponentNamed(object.Resolve(node), type);
    if (!component) ThrowFault("\"{}\" has no {}", object.path, type);
    return *component;
}

Ref<Component> ComponentPath::Lint(const Node& node) const {
    if (!object.Lint(node)) return {};
    return Resolve(node);
}

Status WaitLeaf::Tick() {
    // The end is fixed once, as the wait begins: 2 seconds from time 10 gives 12, less the slack.
    // Later ticks only compare with it.
    if (!m_Waiting) m_Until = Time::Now() + seconds - Time::kSlack;
    m_Waiting = Time::Now() < m_Until;
    return WaitFor(!m_Waiting);
}

Status PlayLeaf::Tick() {
    // `m_Played` means that an earlier tick has started it, so `Play` is not called again while
    // waiting. Without `wait` the node ends in the tick that starts it. Once playing stops the
    // flag is false, and the next run plays afresh.
    if (!std::exchange(m_Played, false)) Play();
    m_Played = wait && IsPlaying();
    return WaitFor(!m_Played);
}

void StartTreeLeaf::Play() {
    object.Resolve(*this).Get<BehaviourTree>()->SetEnabled(true);
}

bool StartTreeLeaf::IsPlaying() const {
    return object.Resolve(*this).Get<BehaviourTree>()->IsRunning();
}

void StartTreeLeaf::Lint() {
    ComponentPath{object, "BehaviourTree"}.Lint(*this);
}

void ClipLeaf::Play() {
    ClipPlayer& player = *object.Resolve(*this).Get<ClipPlayer>();
    name.empty() ? player.PlayDefault() : player.Play(name);
}

bool ClipLeaf::IsPlaying() const {
    return object.Resolve(*this).Get<ClipPlayer>()->IsPlaying();
}

void ClipLeaf::Lint() {
    const auto player = ComponentPath{object, "ClipPlayer"}.Lint(*this).As<ClipPlayer>();
    // The player is empty for a path that `Lint` passes over, and an empty name means the default
    // clip; neither has a name to check.
    if (player && !name.empty()) player->LintClip(name);
}

void TweenLeaf::Play() {
    Tween& target = *Ref<Component>(tween.Resolve(*this)).As<Tween>();
    reverse ? target.PlayReverse() : target.Restart();
}

void TweenLeaf::Lint() {
    const Ref<Component> target = tween.Lint(*this);
    // Reading the path proved only that the type is a known component, so whether it is a tween is
    // found out here.
    if (target && !target.As<Tween>()) ReportFault("{} is not a tween", tween.type);
}

Status ParentLeaf::Tick() {
    object.Resolve(*this).SetParent(under.Resolve(*this));
    return Status::Success;
}

void ParentLeaf::Lint() {
    object.Lint(*this);
    under.Lint(*this);
}

// Without arguments the method stands alone; with them, it is wrapped in a map under "call" and
// "with".
Call CallLeaf::Bound() const {
    if (!with) return {method, Owner()};
    return {Data::MakeMap({{Data::MakeText("call"), method}, {Data::MakeText("with"), with}}, origin), Owner()};
}

Status CallLeaf::Tick() {
    Bound()();
    return Status::Success;
}

Status SetLeaf::Tick() {
    Use<Types>().Named(component.type)->SetAll(component.Resolve(*this), to, &Owner());
    return Status::Success;
}

void SetLeaf::Lint() {
    if (!component.Lint(*this)) return;
    const Type& type = *Use<Types>().Named(component.type);
    // The settings are applied to a throwaway instance of the type, which brings out bad values
    // and leaves the real component as it was.
    const std::unique_ptr<Authored> scratch(type.make());
    type.SetAll(*scratch, to, &Owner());
}

Status CheckLeaf::Tick() {
    // Values are compared as text, so 1 does not match "1.0". An empty list passes, and the first
    // mismatch ends the search.
    return Check(std::ranges::all_of(variables.Entries(), [&](const Data::Entry& entry) {
        return Tree().Variable(entry.key.Text()).Text() == entry.value.Text();
    }));
}

void CheckLeaf::Lint() {
    // The value is not needed: looking it up raises the fault for an undeclared name.
    for (const auto& [name, value] : variables.Entries()) Tree().Variable(name.Text());
}

Status StoreLeaf::Tick() {
    // Stored in order, so an undeclared name throws after the entries before it have been set.
    for (const auto& [name, value] : variables.Entries()) Tree().SetVariable(name.Text(), value);
    return Status::Success;
}
