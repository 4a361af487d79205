/*
 * Lends out copies of templates and takes them back. A copy moves between two lists: `Spawn` takes
 * it from the spare ones, or instantiates it, and `Despawn` returns it. Pools also enter a shared
 * list when built, through which `Named` finds them.
 */
#include "platform/scene/pool.h"

#include <algorithm>

#include "platform/scene/service.h"

namespace {

/// Every pool that exists. One joins when it is built, so that it can be found before it has been created.
struct Pools : Service {
    std::vector<Ref<Pool>> all;
    void OnSceneEnded() override { all.clear(); }
};

bool IsGone(const Ref<Object>& object) {
    return !object || object->IsDestroyed();
}

}  // namespace

Pool::Pool() {
    Use<Pools>().all.emplace_back(this);
}

Ref<Pool> Pool::Named(std::string_view name) {
    for (const Ref<Pool>& pool : Use<Pools>().all) {
        if (pool && !pool->IsDestroyed() && pool->poolName == name) return pool;
    }
    return {};
}

Object& Pool::Spawn(const Template& source) {
    for (std::vector<Copy>* copies : {&m_Spawned, &m_Spare}) {
        // Copies can be destroyed without passing through `Despawn`, so dead entries are dropped
        // before a spare is chosen.
        std::erase_if(*copies, [](const Copy& copy) { return IsGone(copy.object); });
    }

    // Matched by name alone, so templates with equal names share their spares.
    const auto spare = std::ranges::find(m_Spare, source.Name(), &Copy::templateName);
    const bool reused = spare != m_Spare.end();
    Object& copy = reused ? *spare->object : source.Instantiate(Owner());
    // `copy` refers to the object, not to this entry, and outlives the erasure.
    if (reused) m_Spare.erase(spare);
    m_Spawned.push_back({copy, source.Name()});
    copy.SetParentKeepingLocal(Owner());
    copy.SetLocalPosition(Vec3(0));
    // Last, so that a returned copy, left inactive by `Despawn`, wakes in its place and already
    // listed as spawned.
    copy.SetActive(true);
    return copy;
}

void Pool::Despawn(Object& copy) {
    const auto spawned = std::ranges::find(m_Spawned, Ref<Object>(copy), &Copy::object);
    // Covers a copy already returned and one that this pool never lent.
    if (spawned == m_Spawned.end()) return;
    Copy returned = std::move(*spawned);
    m_Spawned.erase(spawned);
    // Not spare until its disable hooks have run, since they may spawn.
    copy.SetActive(false);
    m_Spare.push_back(std::move(returned));
}

bool Pool::IsSpawned(const Object& copy) const {
    return std::ranges::any_of(m_Spawned, [&](const Copy& spawned) { return spawned.object == &copy; });
}

std::vector<Ref<Object>> Pool::Spawned(std::string_view templateName) const {
    std::vector<Ref<Object>> found;
    for (const Copy& copy : m_Spawned) {
        if (!IsGone(copy.object) && (templateName.empty() || copy.templateName == templateName)) {
            found.push_back(copy.object);
        }
    }
    return found;
}
