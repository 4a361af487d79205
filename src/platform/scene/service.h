#pragma once

#include <cstddef>

#include "platform/scene/phase.h"
#include "platform/scene/ref.h"

/// Something there is one of for the whole run: the physics, the preferences, the game's registries.
/// It is made on first use, outlives every scene, and ends with its `World`.
class Service : public Referable {
public:
    /// Called in every phase of every frame.
    virtual void Run(Phase) {}
    /// Called between scenes, once every object of the old one is gone.
    virtual void OnSceneEnded() {}
};

namespace detail {
std::size_t NewServiceIndex();
Service& FindService(std::size_t index, Service* (*make)());
}  // namespace detail

/// The running world's `T`.
template <class T>
T& Use() {
    static const std::size_t index = detail::NewServiceIndex();
    return static_cast<T&>(detail::FindService(index, []() -> Service* { return new T; }));
}
