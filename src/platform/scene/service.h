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
/// Makes the running world's service at `index` if it has none yet, and points `g_Services` at its list.
Service& FindService(std::size_t index, Service* (*make)());

/// The running world's services by index, empty while no world runs. The game asks for its services many
/// thousand times a frame, so a service that exists is read from here without a call.
struct ServiceTable {
    Service* const* slots = nullptr;
    std::size_t size = 0;
};
inline ServiceTable g_Services;
}  // namespace detail

/// The running world's `T`.
template <class T>
T& Use() {
    static const std::size_t index = detail::NewServiceIndex();
    const detail::ServiceTable table = detail::g_Services;
    if (index < table.size && table.slots[index]) return static_cast<T&>(*table.slots[index]);
    return static_cast<T&>(detail::FindService(index, []() -> Service* { return new T; }));
}
