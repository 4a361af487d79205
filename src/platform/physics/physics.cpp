/*
 * Keeps one entry and one outline for each switched-on shape, at the same slot of two vectors, and
 * measures a slot again when its source values differ. Run refreshes the slots, steps the
 * simulation, refreshes what that moved, then compares trigger overlaps with the last step's to
 * make enter, stay and exit notices. Delivery comes last, through Refs that are tested before use
 * because a handler may destroy a shape.
 */
#include "platform/physics/physics.h"

#include <algorithm>

namespace {

/// Tells the shape's object, and the object of the body that the shape is a part of.
void NotifyCollision(Shape& shape, const Collision& collision) {
    const auto hook = [&](Component& component) { component.OnCollision(collision); };
    const Ref<RigidBody> body = shape.Owner().GetInParents<RigidBody>();
    shape.Owner().Notify(hook);
    // A body on the shape's own object has already been told by the line above.
    if (body && &body->Owner() != &shape.Owner()) body->Owner().Notify(hook);
}

}  // namespace

void Physics::Add(Shape& shape) {
    shape.m_Slot = m_Entries.size();
    m_Entries.push_back({&shape, ++m_LastId});
    m_Outlines.emplace_back();
    Measure(shape.m_Slot, /*byBody=*/false);
}

void Physics::Remove(Shape& shape) {
    const std::size_t slot = shape.m_Slot;
    m_Simulation.Forget(m_Entries[slot].id);
    // Overlaps hold plain pointers, so pairs with this shape must go now; no exit is noted for
    // them.
    std::erase_if(m_Overlaps, [&](const Overlap& pair) { return pair.first == &shape || pair.second == &shape; });

    // The last entry fills the gap, so its shape has to learn its new slot: removing slot 1 of 4
    // moves slot 3 to 1. Both vectors change alike to stay parallel.
    m_Entries[slot] = m_Entries.back();
    m_Outlines[slot] = m_Outlines.back();
    m_Entries[slot].shape->m_Slot = slot;
    m_Entries.pop_back();
    m_Outlines.pop_back();
}

std::span<const Volume> Physics::ObstaclesFor(const Object& walker, const Extent& within) {
    const std::uint64_t meets = m_Matrix.Meets(walker.layer);
    m_Obstacles.clear();
    for (std::size_t slot = 0; slot < m_Outlines.size(); ++slot) {
        const Shape& shape = *m_Entries[slot].shape;
        // Reaches comes last because it also refreshes the slot, which makes the volume copied
        // below current.
        if (shape.trigger || !(BitOf(shape.Owner().layer) & meets) || !Reaches(slot, within)) continue;
        if (!shape.Owner().IsWithin(walker)) m_Obstacles.push_back(m_Entries[slot].volume);
    }
    return m_Obstacles;
}

void Physics::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    RefreshAll(/*byBody=*/false);
    // The second pass picks up poses that the step wrote, flagged so that the simulation does not
    // place its own results again.
    if (m_Simulation.Step()) RefreshAll(/*byBody=*/true);

    // Handlers change the scene, so nothing is delivered until everything has been worked out.
    for (const Notice& notice : UpdateOverlaps()) Deliver(notice);
    for (const auto& [first, second, relativeVelocity] : m_Simulation.Impacts()) {
        if (first && second) NotifyCollision(*first, {*second, relativeVelocity});
        // Tested again, since handlers of the first call may have destroyed either shape.
        if (first && second) NotifyCollision(*second, {*first, -relativeVelocity});
    }
}

Physics::Source Physics::SourceOf(const Shape& shape) {
    const Object& object = shape.Owner();
    return {object.PoseVersion(), object.layer, shape.trigger, shape.center, shape.Measures(), shape.friction};
}

void Physics::Measure(std::size_t slot, bool byBody) {
    Entry& entry = m_Entries[slot];
    Shape& shape = *entry.shape;
    // Read before the source is overwritten. A new entry starts as a non-trigger, so a shape added
    // as a trigger also reaches Forget, which does nothing for an id it does not hold.
    const bool wasTrigger = entry.source.trigger;
    entry.source = SourceOf(shape);
    entry.volume = shape.WorldVolume();

    const Layer layer = entry.source.layer;
    // The fifth field is left to its default, so measuring a slot also marks it as moved.
    m_Outlines[slot] = {entry.volume.Bounds(), BitOf(layer), m_Matrix.Meets(layer), shape.trigger};
    if (!shape.trigger) {
        m_Simulation.Update(shape, {entry.volume, entry.id, BitOf(layer), m_Matrix.Meets(layer), shape.friction},
                            byBody);
    } else if (!wasTrigger) {
        m_Simulation.Forget(entry.id);
    }
}

void Physics::Refresh(std::size_t slot, bool byBody) {
    if (SourceOf(*m_Entries[slot].shape) != m_Entries[slot].source) Measure(slot, byBody);
}

void Physics::RefreshAll(bool byBody) {
    for (std::size_t slot = 0; slot < m_Entries.size(); ++slot) Refresh(slot, byBody);
}

bool Physics::Reaches(std::size_t slot, const Extent& within) {
    Refresh(slot);
    return m_Outlines[slot].bounds.Overlaps(within) && m_Entries[slot].shape->IsRunning();
}

std::uint64_t Physics::IdsOf(const Shape& first, const Shape& second) const {
    // The first id fills the high half, so keys sort by first id, then by second: ids 2 and 5 give
    // 2 * 2^32 + 5.
    return std::uint64_t{m_Entries[first.m_Slot].id} << 32 | m_Entries[second.m_Slot].id;
}

bool Physics::Intersect(const Entry& first, const Entry& second) const {
    if (&first.shape->Owner() == &second.shape->Owner()) return false;
    // Their bounds are known to overlap, which settles it for two level boxes.
    return (first.volume.IsAlignedBox() && second.volume.IsAlignedBox()) || Touches(first.volume, second.volume);
}

std::vector<Physics::Overlap> Physics::OverlapsOfMovedShapes() const {
    std::vector<Overlap> found;
    for (std::size_t a = 0; a < m_Outlines.size(); ++a) {
        if (!m_Outlines[a].moved) continue;
        const Outline mover = m_Outlines[a];
        for (std::size_t b = 0; b < m_Outlines.size(); ++b) {
            const Outline& other = m_Outlines[b];
            if (!mover.bounds.Overlaps(other.bounds)) continue;
            // Two moved shapes meet twice in these loops. With a = 3 and b = 1 the pair was
            // handled when a was 1; b equal to a is the shape itself.
            const bool counted = other.moved && b <= a;
            if (counted || !(mover.trigger || other.trigger) || !(mover.meets & other.layer)) continue;

            const Entry* first = &m_Entries[a];
            const Entry* second = &m_Entries[b];
            // The lower id goes first, so a pair has the same key whichever of its shapes moved.
            if (first->id > second->id) std::swap(first, second);
            if (Intersect(*first, *second)) {
                found.push_back({IdsOf(*first->shape, *second->shape), first->shape, second->shape});
            }
        }
    }
    // UpdateOverlaps searches and merges this list by key, which needs it sorted.
    std::ranges::sort(found, {}, &Overlap::ids);
    return found;
}

/// Exits come first, so that a step from one area into the next ends with the new one having the last word.
std::vector<Physics::Notice> Physics::UpdateOverlaps() {
    const std::vector<Overlap> fresh = OverlapsOfMovedShapes();
    const auto holds = [](const std::vector<Overlap>& list, const Overlap& pair) {
        return std::ranges::binary_search(list, pair.ids, {}, &Overlap::ids);
    };
    std::vector<Notice> notices;
    const auto note = [&](void (Component::*hook)(Shape&), const Overlap& pair) {
        notices.push_back({hook, pair.ids, pair.first, pair.second});
    };

    std::erase_if(m_Overlaps, [&](const Overlap& pair) {
        // The fresh list covers only pairs with a moved shape, so absence from it proves nothing
        // about two that stood still.
        const bool moved = m_Outlines[pair.first->m_Slot].moved || m_Outlines[pair.second->m_Slot].moved;
        const bool ended = moved && !holds(fresh, pair);
        if (ended) note(&Component::OnTriggerExit, pair);
        return ended;
    });

    std::vector<Overlap> begun;
    // Kept out of m_Overlaps until the stay notices are made, so a new pair gets an enter but no
    // stay in the same step.
    std::ranges::copy_if(fresh, back_inserter(begun), [&](const Overlap& pair) { return !holds(m_Overlaps, pair); });
    for (const Overlap& pair : begun) note(&Component::OnTriggerEnter, pair);
    for (const Overlap& pair : m_Overlaps) {
        if (WantsStay(*pair.first) || WantsStay(*pair.second)) note(&Component::OnTriggerStay, pair);
    }

    const auto middle = m_Overlaps.insert(m_Overlaps.end(), begun.begin(), begun.end());
    // Both runs are sorted and share no key, so merging keeps the order that the next binary
    // search relies on.
    std::ranges::inplace_merge(m_Overlaps, middle, {}, &Overlap::ids);
    for (Outline& outline : m_Outlines) outline.moved = false;
    return notices;
}

bool Physics::WantsStay(const Shape& shape) {
    return std::ranges::any_of(shape.Owner().Components(), [](const auto& component) {
        return component->m_HasTriggerStay && component->IsRunning();
    });
}

void Physics::Deliver(const Notice& notice) const {
    const auto tell = [&](const Ref<Shape>& shape, const Ref<Shape>& other) {
        if (!shape || !other || !shape->IsRunning()) return;
        // Whoever has left has left. Any other news is void once a handler has switched either shape off.
        const bool current = other->IsRunning() && IdsOf(*notice.first, *notice.second) == notice.ids;
        // A shape switched off and on again has a new id, so a notice made under the old one no
        // longer matches.
        if (current || notice.hook == &Component::OnTriggerExit) {
            shape->Owner().Notify([&](Component& component) { (component.*notice.hook)(*other); });
        }
    };
    tell(notice.first, notice.second);
    tell(notice.second, notice.first);
}
