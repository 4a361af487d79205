/*
 * Implements the object tree and the searches by path. Changes to names, links and activity go
 * through the scene, and a change of link or activity is followed by `Refresh`, which brings the
 * scene into line with it. Searches take the candidates for the last name from the scene, check
 * the rest of the path upwards through the parents, and pick the best by a score.
 */
#include "platform/scene/object.h"

#include "platform/scene/scene.h"

namespace {

// Cuts the name off the front: "A/B" returns "A" and leaves "B". Without a slash it takes
// everything and leaves the path empty, which ends the callers' descent.
std::string_view TakeFirstName(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path.remove_prefix(slash == path.npos ? path.size() : slash + 1);
    return name;
}

std::string_view TakeLastName(std::string_view& path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash `rfind` gives `npos`, and `npos + 1` wraps to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == path.npos ? 0 : slash);
    return name;
}

bool PathEndsWith(const Object* object, std::string_view path) {
    for (; !path.empty(); object = object->Parent().Get()) {
        // Running out of ancestors while names remain is a mismatch.
        if (!object || object->Name() != TakeLastName(path)) return false;
    }
    return true;
}

/// Of the objects whose path ends so, the one that scores highest; the oldest among equals.
template <class Score>
Ref<Object> FindBest(std::string_view path, Score score) {
    if (path.ends_with('/')) path.remove_suffix(1);
    Object* best = nullptr;
    for (Object* candidate : Use<Scene>().Named(TakeLastName(path))) {
        if (candidate->IsDestroyed() || !PathEndsWith(candidate->Parent().Get(), path)) continue;
        // Strictly greater, so the first candidate met wins a tie; the age rule thus rests on the
        // order in which `Named` lists them.
        if (!best || score(*candidate) > score(*best)) best = candidate;
    }
    return best;
}

}  // namespace

Object::Object(std::string name) : m_Name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Ref<Object> parent) {
    Object* object = &Use<Scene>().NewObject(std::move(name), parent.Get(), true);
    Use<Scene>().Refresh({&object, 1});
    return *object;
}

void Object::SetName(std::string name) {
    Use<Scene>().Rename(*this, std::move(name));
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

std::string Object::Describe() const {
    return Path();
}

void Object::SetActive(bool active) {
    if (active == m_Active) return;
    m_Active = active;
    Object* self = this;
    Use<Scene>().Refresh({&self, 1});
}

void Object::Destroy() {
    Use<Scene>().Doom(*this);
}

void Object::SetParent(Ref<Object> parent) {
    Reparent(parent.Get(), true);
}

void Object::SetParentKeepingLocal(Ref<Object> parent) {
    Reparent(parent.Get(), false);
}

void Object::Reparent(Object* parent, bool keepWorldPose) {
    if (parent == m_Parent) return;
    // A loop of parents would make `Path` and `IsWithin` recurse without end. `IsWithin` counts
    // the object itself, so hanging it under itself is refused too.
    if (parent && parent->IsWithin(*this)) ThrowFault("{} cannot hang under {}", Path(), parent->Path());
    Use<Scene>().Relink(*this, parent, keepWorldPose);
    Object* self = this;
    Use<Scene>().Refresh({&self, 1});
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(std::string_view path) const {
    const std::string_view name = TakeFirstName(path);
    for (Object* child : m_Children) {
        if (child->m_Destroyed || child->m_Name != name) continue;
        // Siblings may share a name, so when the rest of the path is not below this one the search
        // goes on to the next.
        if (const Ref<Object> found = path.empty() ? child : child->Child(path)) return found;
    }
    return {};
}

Component& Object::Add(std::unique_ptr<Component> component) {
    // Read before the call below, where the pointer is moved from.
    const bool enabled = component->IsEnabled();
    Component& added = Scene::Mount(*this, std::move(component), enabled);
    Use<Scene>().Refresh(added);
    return added;
}

void Object::NotifyOne(std::size_t index, Action action) {
    // Tested at each component's turn, since an earlier hook may have disabled or destroyed it.
    if (m_Components[index]->IsRunning()) RunCallback(*m_Components[index], action);
}

Ref<Object> Find(std::string_view path) {
    return FindBest(path, [](const Object& candidate) { return candidate.IsActiveInScene(); });
}

Ref<Object> FindNear(Object& from, std::string_view path) {
    std::string_view rest = path;
    const std::string_view first = TakeFirstName(rest);
    if (first == "." || first == "..") {
        const Ref<Object> base = first == "." ? from : from.Parent();
        if (!base || rest.empty()) return base;
        // "../../a" climbs one parent per call; a root has none, and the search then ends empty.
        return rest.starts_with("..") ? FindNear(*base, rest) : base->Child(rest);
    }

    // Nearest means the fewest steps up from here, and then the fewest down.
    return FindBest(path, [&](const Object& candidate) {
        // From Root/A/B, the candidate Root/A/C is 1 up and 1 down, and beats Root/D/C at 2 up and
        // 2 down. For one under another root, `shared` ends null and `down` counts all its levels.
        int up = 0;
        const Object* shared = &from;
        for (; shared && !candidate.IsWithin(*shared); shared = shared->Parent().Get()) ++up;
        int down = 0;
        for (const Object* step = &candidate; step != shared; step = step->Parent().Get()) ++down;
        return std::pair(-up, -down);
    });
}
