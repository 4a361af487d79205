/*
 * Keeps the object graph and drives component lifetimes. m_Objects owns the objects, while the
 * child lists and m_ByName hold raw pointers that must change along with it. Refresh turns
 * activity flags into hooks and queues newly running components in m_PendingStarts; starting them
 * puts them on the step lists. Hooks reach Guard through RunHook, other callbacks through
 * RunCallback, which refuses once the scene is over. Doom only marks and queues, and Reap or Clear
 * deletes after the hooks have run.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <optional>

#include "platform/scene/timers.h"

bool RunCallback(const Referable& owner, Action action) {
    return Use<Scene>().RunCallback(owner, action);
}

bool SceneIsOver() {
    return Use<Scene>().IsOver();
}

// The graph

Object& Scene::NewObject(std::string name, Object* parent, bool active) {
    Object& object = *m_Objects.emplace_back(new Object(std::move(name)));
    object.m_Active = active;
    if (parent) object.layer = parent->layer;
    m_ByName[object.Name()].push_back(&object);
    Link(object, parent, false);
    return object;
}

Component& Scene::Mount(Object& object, std::unique_ptr<Component> component, bool enabled) {
    component->m_Owner = &object;
    component->m_Enabled = enabled;
    // A component added to a doomed object is never created or queued in m_DoomedComponents; it
    // goes when the object itself is deleted.
    component->m_Destroyed = object.m_Destroyed;
    return *object.m_Components.emplace_back(std::move(component));
}

void Scene::Rename(Object& object, std::string name) {
    // Must come before the name changes, since Unindex finds the entry by the current name.
    Unindex(object);
    object.m_Name = std::move(name);
    m_ByName[object.Name()].push_back(&object);
}

void Scene::Relink(Object& object, Object* parent, bool keepWorldPose) {
    // Link overwrites m_Parent, so the old parent's list has to be cleaned first.
    std::erase(ChildrenOf(object.m_Parent), &object);
    Link(object, parent, keepWorldPose);
}

void Scene::Link(Object& object, Object* parent, bool keepWorldPose) {
    object.m_Parent = parent;
    object.Attach(parent, keepWorldPose);
    ChildrenOf(parent).push_back(&object);
    // Nothing living may hang below a doomed parent, because Reap deletes the parent without
    // looking at its children again.
    if (parent && parent->m_Destroyed) Doom(object);
}

void Scene::Unindex(Object& object) {
    // The object must be in the index under its current name; the result of the search is used
    // unchecked.
    const auto namesakes = m_ByName.find(object.Name());
    std::erase(namesakes->second, &object);
    if (namesakes->second.empty()) m_ByName.erase(namesakes);
}

std::span<Object* const> Scene::Named(std::string_view name) const {
    const auto namesakes = m_ByName.find(name);
    return namesakes == m_ByName.end() ? std::span<Object* const>() : namesakes->second;
}

std::vector<Ref<Component>> Scene::AllComponents() const {
    std::vector<Ref<Component>> all;
    for (const auto& object : m_Objects) {
        for (const auto& component : object->m_Components) all.emplace_back(component.get());
    }
    return all;
}

// Waking and sleeping

void Scene::Refresh(std::span<Object* const> subtrees) {
    std::vector<Component*> affected;
    bool anyDeactivated = false;
    for (Object* object : subtrees) MarkActivity(*object, affected, anyDeactivated);
    // Done before the hooks, so a routine that OnEnable or OnDisable starts is not swept up with
    // the old ones.
    if (anyDeactivated) Use<Timers>().StopRoutinesOfInactiveObjects();

    // Whatever is affected is waking or has woken before.
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) Refresh(*component);
}

void Scene::MarkActivity(Object& object, std::vector<Component*>& affected, bool& anyDeactivated) {
    const bool active = object.m_Active && (!object.m_Parent || object.m_Parent->m_ActiveInScene);
    // Children depend on this object only through m_ActiveInScene, so if that stays the same the
    // whole subtree does. A new child of an active object must therefore be passed to Refresh
    // itself.
    if (active == object.m_ActiveInScene) return;
    object.m_ActiveInScene = active;
    anyDeactivated |= !active;
    for (const auto& component : object.m_Components) affected.push_back(component.get());
    for (Object* child : object.m_Children) MarkActivity(*child, affected, anyDeactivated);
}

void Scene::Create(Component& component) {
    if (component.m_Created || component.m_Destroyed || component.m_Finished) return;
    // Set before the hook, so a Refresh from within OnCreate does not create the component twice.
    component.m_Created = true;
    component.m_CreationOrder = ++m_CreatedCount;
    RunHook(component, &Component::OnCreate);
}

void Scene::Refresh(Component& component) {
    if (component.m_Owner->m_ActiveInScene) Create(component);
    // Worked out after Create, since OnCreate may have changed either flag.
    const bool running = component.m_Enabled && component.m_Owner->m_ActiveInScene;
    if (running == component.m_Running || component.m_Destroyed || component.m_Finished) return;

    component.m_Running = running;
    // Enabling, disabling and enabling again before the start queues a component twice; m_Started
    // makes StartPendingFrom skip the second entry.
    if (running && !component.m_Started) m_PendingStarts.emplace_back(component);
    RunHook(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Scene::StartPendingFrom(std::size_t first) {
    // Goes by index because OnStart may append to the queue and reallocate it. A component that is
    // not running now is dropped, and Refresh queues it again when it next runs.
    for (std::size_t i = first; i < m_PendingStarts.size(); ++i) {
        Component* component = m_PendingStarts[i].Get();
        if (!component || component->m_Started || !component->IsRunning()) continue;
        component->m_Started = true;
        // Joins all three lists whatever it overrides; RunList later drops it from those whose
        // flag turns out false.
        for (StepList* list : {&m_PhysicsSteps, &ListOf(component->StepPhase()), &m_LateSteps}) {
            list->newcomers.push_back(component);
        }
        RunCallback(*component, [&] { component->OnStart(); });
    }
    m_PendingStarts.resize(first);
}

// Steps

void Scene::RunSteps(Phase phase) {
    RunList(ListOf(phase), &Component::Step, &Component::m_HasStep);
    if (phase == Phase::LateSteps) RunList(m_LateSteps, &Component::LateStep, &Component::m_HasLateStep);
}

void Scene::RunPhysicsSteps() {
    RunList(m_PhysicsSteps, &Component::PhysicsStep, &Component::m_HasPhysicsStep);
}

void Scene::RunList(StepList& list, void (Component::*step)(), bool Component::*wanted) {
    if (!list.newcomers.empty()) {
        list.members.insert(list.members.end(), list.newcomers.begin(), list.newcomers.end());
        list.newcomers.clear();
        // Restores creation order, as components may start in another order than they were
        // created.
        std::ranges::sort(list.members, {}, &Component::m_CreationOrder);
    }

    bool anyUnwanted = false;
    for (Component* component : list.members) {
        if (!component->IsRunning()) continue;
        RunCallback(*component, [&] { (component->*step)(); });
        anyUnwanted |= !(component->*wanted);
    }
    // Waits until the loop is over, because erasing would upset the walk over members.
    if (anyUnwanted) std::erase_if(list.members, [&](const Component* component) { return !(component->*wanted); });
}

// Callbacks

bool Scene::RunCallback(const Referable& owner, Action action) {
    if (m_Over) return false;
    const std::size_t pendingBefore = m_PendingStarts.size();
    const bool sound = Guard(owner, action);
    // Inside a hook, others may still be waiting to be created; the callback around it starts them all.
    if (m_PendingStarts.size() > pendingBefore && m_HookDepth == 0) StartPendingFrom(pendingBefore);
    return sound;
}

// Goes straight to Guard, past the m_Over test, so OnDisable and OnDestroy still run while Clear
// tears the scene down.
void Scene::RunHook(Component& component, void (Component::*hook)()) {
    ++m_HookDepth;
    Guard(component, [&] { (component.*hook)(); });
    --m_HookDepth;
}

// Runs the action with the owner on record and reports the faults listed below instead of passing
// them on. Returns false if one was caught.
bool Scene::Guard(const Referable& owner, Action action) {
    const Referable* outer = std::exchange(m_RunningOwner, &owner);
    ++m_CallbackDepth;
    bool sound = false;
    try {
        action();
        sound = true;
    } catch (const ContentFault& fault) {
        ReportFault(fault);
    } catch (const std::out_of_range&) {
        ReportFault("an index or key is out of range");
    } catch (const std::bad_function_call&) {
        ReportFault("called a function that was never given");
    } catch (const std::bad_optional_access&) {
        ReportFault("used a value that was never given");
    }
    // Compares the depth before lowering it. If a callback at depth 2 asks for the end, m_Over is
    // set when that one returns; the callback at depth 1 finishes its own code, but any
    // RunCallback it makes is refused. An m_EndingDepth of 0 never matches, since the depth here
    // is at least 1.
    if (m_CallbackDepth-- == m_EndingDepth) m_Over = true;
    m_RunningOwner = outer;
    return sound;
}

void Scene::EndAfterCallback() {
    m_EndingDepth = m_CallbackDepth;
    if (m_CallbackDepth == 0) m_Over = true;
}

// Destruction

void Scene::Doom(Object& object) {
    if (object.m_Destroyed) return;
    // Set before the recursion, so each object is queued once even if it is doomed again.
    object.m_Destroyed = true;
    m_DoomedObjects.push_back(&object);
    for (const auto& component : object.m_Components) Doom(*component);
    for (Object* child : object.m_Children) Doom(*child);
}

void Scene::Doom(Component& component) {
    if (component.m_Destroyed) return;
    component.m_Destroyed = true;
    m_DoomedComponents.push_back(&component);
}

// Disables the whole batch before destroying any of it, so OnDestroy finds its batch already
// stopped. Components that never ran get no OnDisable, and those never created get no OnDestroy.
void Scene::Finish(std::span<Component* const> components) {
    for (Component* component : components) {
        // From here on Refresh and Create ignore the component, so a hook cannot wake it again.
        component->m_Finished = true;
        if (std::exchange(component->m_Running, false)) RunHook(*component, &Component::OnDisable);
    }
    for (Component* component : components) {
        if (component->m_Created) RunHook(*component, &Component::OnDestroy);
    }
}

void Scene::Reap() {
    if (m_DoomedComponents.empty() && m_DoomedObjects.empty()) return;

    // The hooks may doom more, and nothing is deleted until the last of them has run.
    std::vector<Component*> finished;
    while (!m_DoomedComponents.empty()) {
        // Takes the queue away first, because the hooks in Finish may add to it; the loop then
        // picks up the additions.
        const std::vector<Component*> batch = std::exchange(m_DoomedComponents, {});
        Finish(batch);
        finished.insert(finished.end(), batch.begin(), batch.end());
    }

    // The step lists hold raw pointers and must let go before the components are deleted.
    // m_PendingStarts holds Refs, which empty themselves.
    const auto forget = [](StepList& list) {
        std::erase_if(list.members, std::mem_fn(&Component::IsDestroyed));
        std::erase_if(list.newcomers, std::mem_fn(&Component::IsDestroyed));
    };
    std::ranges::for_each(m_Steps, forget);
    forget(m_PhysicsSteps);
    forget(m_LateSteps);

    for (Component* component : finished) {
        std::erase_if(component->m_Owner->m_Components, [&](const auto& held) { return held.get() == component; });
    }
    for (Object* object : std::exchange(m_DoomedObjects, {})) {
        Unindex(*object);
        // The parent may be doomed too, but it still exists, because objects are only deleted
        // after this loop.
        std::erase(ChildrenOf(object->m_Parent), object);
        object->Attach(nullptr, false);
    }
    std::erase_if(m_Objects, std::mem_fn(&Object::IsDestroyed));
}

void Scene::Clear() {
    // Refuses ordinary callbacks during the teardown.
    m_Over = true;

    // Objects stay active and findable meanwhile, so a hook can still use, and even spawn, whatever it likes.
    for (;;) {
        // Collects afresh each time round, so components spawned by the last batch's hooks are
        // finished as well.
        std::vector<Component*> batch;
        for (const Ref<Component>& component : AllComponents()) {
            if (!component->m_Finished) batch.push_back(component.Get());
        }
        if (batch.empty()) break;
        Finish(batch);
    }

    // Every component is deleted while all the objects still exist.
    for (const auto& object : m_Objects) object->m_Components.clear();
    m_Objects.clear();
    m_Roots.clear();
    m_ByName.clear();
    m_Steps = {};
    m_PhysicsSteps = m_LateSteps = {};
    m_PendingStarts.clear();
    m_DoomedObjects.clear();
    m_DoomedComponents.clear();
    m_EndingDepth = 0;
    m_Over = false;
}
