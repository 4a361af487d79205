#pragma once
/// The workings of the scene graph. Game logic uses `Object` and `Component` instead.

#include <array>
#include <map>
#include <span>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/service.h"

/// Owns the objects, and takes their components through their lives.
class Scene : public Service {
public:
    /// A new object that is not yet active in the scene, whatever its flag, until `Refresh` reaches it.
    Object& NewObject(std::string name, Object* parent, bool active);
    /// Adds a component without creating it.
    static Component& Mount(Object& object, std::unique_ptr<Component> component, bool enabled);
    void Rename(Object& object, std::string name);
    void Relink(Object& object, Object* parent, bool keepWorldPose);

    /// Brings subtrees into line with their active flags. All the components that wake are created before any is
    /// enabled, so one that closes its own object on creation does not hide the others.
    void Refresh(std::span<Object* const> subtrees);
    /// Creates, enables or disables a component as its flags now ask.
    void Refresh(Component& component);

    void Doom(Object& object);
    void Doom(Component& component);
    /// Ends and deletes what has been doomed.
    void Reap();
    /// Ends and deletes everything.
    void Clear();

    void StartPending() { StartPendingFrom(0); }
    void RunSteps(Phase phase);
    void RunPhysicsSteps();

    bool RunCallback(const Referable& owner, Action action);
    const Referable* RunningOwner() const { return m_RunningOwner; }
    /// Nothing more runs once the running callback has returned.
    void EndAfterCallback();
    bool IsOver() const { return m_Over; }

    const std::vector<Object*>& Roots() const { return m_Roots; }
    std::span<Object* const> Named(std::string_view name) const;
    std::vector<Ref<Component>> AllComponents() const;

private:
    struct StepList {
        std::vector<Component*> members;
        /// Kept apart until the list is next run, since it may be running now.
        std::vector<Component*> newcomers;
    };

    bool Guard(const Referable& owner, Action action);
    void RunHook(Component& component, void (Component::*hook)());
    void MarkActivity(Object& object, std::vector<Component*>& affected, bool& anyDeactivated);
    void Create(Component& component);
    void Finish(std::span<Component* const> components);
    void StartPendingFrom(std::size_t first);
    void RunList(StepList& list, void (Component::*step)(), bool Component::*wanted);
    void Link(Object& object, Object* parent, bool keepWorldPose);
    void Unindex(Object& object);
    std::vector<Object*>& ChildrenOf(Object* parent) { return parent ? parent->m_Children : m_Roots; }
    StepList& ListOf(Phase phase) { return m_Steps[static_cast<std::size_t>(phase)]; }

    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<Object*> m_Roots;
    std::map<std::string, std::vector<Object*>, std::less<>> m_ByName;

    std::array<StepList, static_cast<std::size_t>(Phase::Count)> m_Steps;
    StepList m_PhysicsSteps;
    StepList m_LateSteps;
    std::vector<Ref<Component>> m_PendingStarts;
    std::vector<Object*> m_DoomedObjects;
    std::vector<Component*> m_DoomedComponents;
    std::uint64_t m_CreatedCount = 0;

    const Referable* m_RunningOwner = nullptr;
    int m_CallbackDepth = 0;
    int m_HookDepth = 0;
    /// The depth of the callback that asked for another scene; 0 if none has.
    int m_EndingDepth = 0;
    bool m_Over = false;
};
