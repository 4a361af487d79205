#pragma once

#include "platform/content/template.h"
#include "platform/scene/component.h"

/// Keeps the copies of templates that come and go often, such as prompts and bubbles, for use again.
/// Copies hang under the pool's object.
class Pool : public Component {
public:
    std::string poolName;
    SETTINGS(Component, poolName)

    Pool();

    /// The scene's pool of that name, active or not.
    static Ref<Pool> Named(std::string_view name);

    /// An active copy at the pool's origin: a returned one if there is any, otherwise a new one.
    Object& Spawn(const Template& source);
    /// Deactivates the copy and keeps it. Returning one twice is harmless.
    void Despawn(Object& copy);
    /// Whether the copy is out of this pool now.
    bool IsSpawned(const Object& copy) const;
    /// The copies now in use, oldest first: all of them, or those of one template.
    std::vector<Ref<Object>> Spawned(std::string_view templateName = {}) const;

private:
    struct Copy {
        Ref<Object> object;
        std::string templateName;
    };
    std::vector<Copy> m_Spawned;
    std::vector<Copy> m_Spare;
};
