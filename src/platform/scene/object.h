#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/scene/layer.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"

class Component;

/// A thing in the scene: a name, a place, ordered children, and the components that make it do something.
/// Searches for components take subclasses too, and reach inactive objects and disabled components.
class Object final : public Referable, public Transform {
public:
    /// A new, active, empty object at its parent's origin.
    static Object& Create(std::string name, Ref<Object> parent = {});
    ~Object() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name);
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string Describe() const override;

    Layer layer;

    /// The object's own flag.
    bool IsActive() const { return m_Active; }
    /// Whether it and all its ancestors are active.
    bool IsActiveInScene() const { return m_ActiveInScene; }
    void SetActive(bool active);

    /// Nothing of it or its children is found or stepped from now on; they go at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_Destroyed; }

    Ref<Object> Parent() const { return m_Parent; }
    /// Keeps the world pose. An empty parent makes this a root.
    void SetParent(Ref<Object> parent);
    /// Keeps the local pose.
    void SetParentKeepingLocal(Ref<Object> parent);
    /// Whether this is `ancestor` or lies anywhere below it.
    bool IsWithin(const Object& ancestor) const;

    const std::vector<Object*>& Children() const { return m_Children; }
    /// The object at a relative path, such as "Offset/target".
    Ref<Object> Child(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Adds a component, which is created and enabled before this returns if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_Components) {
            if (T* found = Live<T>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Ref<T>(Add<T>());
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : m_Components) {
            if (T* found = Live<T>(component.get())) all.push_back(found);
        }
        return all;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->m_Parent) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }

    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren() const {
        if (const Ref<T> found = Get<T>()) return found;
        for (const Object* child : m_Children) {
            if (const Ref<T> found = child->GetInChildren<T>()) return found;
        }
        return {};
    }

    /// Calls `hook(component)`, as a callback, for each running component of this object.
    template <class Hook>
    void Notify(const Hook& hook) {
        for (std::size_t i = 0, count = m_Components.size(); i < count; ++i) {
            NotifyOne(i, [&] { hook(*m_Components[i]); });
        }
    }

private:
    friend class Scene;
    explicit Object(std::string name);

    template <class T, class Base>
    static T* Live(Base* component) {
        return component->IsDestroyed() ? nullptr : dynamic_cast<T*>(component);
    }
    void NotifyOne(std::size_t index, Action action);
    void Reparent(Object* parent, bool keepWorldPose);

    bool m_Active = true;
    bool m_ActiveInScene = false;
    bool m_Destroyed = false;
    Object* m_Parent = nullptr;
    std::vector<Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
};

/// The object with this name, or whose path ends so ("Points/JamieTarget", "UI Root/"). An active one is preferred.
/// Cheap enough to call every frame.
Ref<Object> Find(std::string_view path);

/// What a path means in a setting of `from`: "." is `from` itself, "./a" and "../a" are relative, and any other is
/// found as by `Find`, but nearest in the hierarchy first, so that a template's copy finds its own parts.
Ref<Object> FindNear(Object& from, std::string_view path);
