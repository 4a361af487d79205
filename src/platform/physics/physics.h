/// Knows where every shape is, and once a physics step moves the rigid bodies and tells who met whom.
/// Game logic has no need of this header: it uses shapes, bodies and rays.
#pragma once

#include "platform/physics/layer_matrix.h"
#include "platform/physics/simulation.h"
#include "platform/scene/service.h"

class Physics : public Service {
public:
    void Add(Shape& shape);
    void Remove(Shape& shape);
    Simulation& Bodies() { return m_Simulation; }

    /// Calls `visit(shape, volume)` for the shapes on those layers that reach into `within`, as they stand now.
    template <class Visit>
    void ForEachShape(LayerMask layers, const Extent& within, const Visit& visit) {
        for (std::size_t slot = 0; slot < m_Outlines.size(); ++slot) {
            Shape& shape = *m_Entries[slot].shape;
            if (layers.Contains(shape.Owner().layer) && Reaches(slot, within)) visit(shape, m_Entries[slot].volume);
        }
    }
    /// The solids in `within` that stop `walker`, which never bumps into its own parts. Good until the next call.
    std::span<const Volume> ObstaclesFor(const Object& walker, const Extent& within);

    void Run(Phase phase) override;

private:
    /// Everything that a shape's place in the world is worked out from.
    struct Source {
        std::uint32_t poseVersion = 0;
        Layer layer;
        bool trigger = false;
        Vec3 center{0};
        Vec3 measures{0};
        float friction = 0;
        bool operator==(const Source&) const = default;
    };
    struct Entry {
        Shape* shape;
        /// New each time the shape is switched on. Notifications go out in the order of these.
        std::uint32_t id;
        Source source;
        Volume volume;
    };
    /// The little that a search reads of each shape, kept apart so that it runs through memory in one sweep.
    struct Outline {
        Extent bounds;
        std::uint64_t layer = 0;
        std::uint64_t meets = 0;
        bool trigger = false;
        bool moved = true;  ///< Since the triggers were last looked at.
    };
    /// A trigger and a shape in it.
    struct Overlap {
        std::uint64_t ids;
        Shape* first;
        Shape* second;
    };
    struct Notice {
        void (Component::*hook)(Shape&);
        std::uint64_t ids;
        Ref<Shape> first;
        Ref<Shape> second;
    };

    static Source SourceOf(const Shape& shape);
    void Measure(std::size_t slot, bool byBody);
    void Refresh(std::size_t slot, bool byBody = false);
    void RefreshAll(bool byBody);
    bool Reaches(std::size_t slot, const Extent& within);

    std::uint64_t IdsOf(const Shape& first, const Shape& second) const;
    bool Intersect(const Entry& first, const Entry& second) const;
    std::vector<Overlap> OverlapsOfMovedShapes() const;
    std::vector<Notice> UpdateOverlaps();
    static bool WantsStay(const Shape& shape);
    void Deliver(const Notice& notice) const;

    LayerMatrix m_Matrix;
    Simulation m_Simulation;
    std::vector<Entry> m_Entries;
    std::vector<Outline> m_Outlines;
    std::vector<Overlap> m_Overlaps;
    std::vector<Volume> m_Obstacles;
    std::uint32_t m_LastId = 0;
};
