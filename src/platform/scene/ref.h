#pragma once
/// Handles that turn empty when their target dies. Whatever outlives a call holds one in place of a pointer.

#include <concepts>
#include <cstdint>
#include <string>

#include "platform/scene/fault.h"

/// Anything a `Ref` can point at, and that can own a callback: objects, components, tree nodes, services.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// Who this is, for the log.
    virtual std::string Describe() const;
    /// Where it was authored.
    Origin origin;

private:
    template <class T>
    friend class Ref;

    /// Counts the deaths in this slot. Slots are reused but never freed, so a stale `Ref` can still look.
    std::uint32_t* m_Generation;
};

[[noreturn]] void ThrowEmptyRef();

/// Using an empty `Ref` is a content fault, so logic tests one only where absence is part of the story.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : m_Target(target) {
        if (target) {
            m_Slot = static_cast<const Referable*>(target)->m_Generation;
            m_Generation = *m_Slot;
        }
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return m_Target && *m_Slot == m_Generation ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return m_Target;
    }

    /// The same target as a subclass; empty if it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    const std::uint32_t* m_Slot = nullptr;
    std::uint32_t m_Generation = 0;
};
