#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/ref.h"

/// Things of the scene by id, in the order they registered. An id whose holder has died is free again.
template <class T>
class Registry {
public:
    struct Entry {
        int id;
        Ref<T> item;
    };

    /// The first holder of an id keeps it. Returns whether `item` got it.
    bool Add(int id, T& item) {
        if (Find(id)) return false;
        Remove(id);
        m_Entries.push_back({id, item});
        return true;
    }

    Ref<T> Find(int id) const {
        const auto found = std::ranges::find(m_Entries, id, &Entry::id);
        return found == m_Entries.end() ? Ref<T>() : found->item;
    }

    void Remove(int id) {
        std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { m_Entries.clear(); }

    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};
