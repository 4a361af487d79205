/// Bullet's rigid-body world behind a few plain types: fixed solids, free bodies, and the contacts between them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/volume.h"

/// One solid shape, as the simulation knows it.
struct Solid {
    Volume volume;
    uint32_t id = 0;
    uint64_t layer = 0;  ///< Its layer's bit.
    uint64_t meets = 0;  ///< The bits of the layers it collides with.
    double friction = 0;
};

struct BodyState {
    glm::dvec3 position{0};
    glm::dquat rotation{1, 0, 0, 0};
    glm::dvec3 velocity{0};
    glm::dvec3 spin{0};  ///< Radians a second.
};

/// What acts on a body during the next step.
struct BodyDrive {
    glm::dvec3 velocity{0};
    glm::dvec3 spin{0};
    glm::dvec3 twist{0};       ///< An angular impulse.
    glm::dvec3 freeToMove{1};  ///< 1 on a free axis, 0 on a frozen one.
    glm::dvec3 freeToTurn{1};
};

struct Contact {
    uint32_t first;
    uint32_t second;
    glm::dvec3 relativeVelocity;  ///< Of the second as seen from the first, before they met.
};

class Dynamics {
public:
    struct Body;
    struct Remove {
        void operator()(Body* body) const;
    };
    /// Stays in the simulation while it is held, and must not outlive it.
    using Handle = std::unique_ptr<Body, Remove>;

    Dynamics();
    ~Dynamics();

    Handle AddFixed(const Solid& solid);
    /// For a solid that has only moved; any other change takes a new one.
    void MoveFixed(Body& body, const Volume& volume);

    Handle AddFree(const BodyState& state, double mass, std::span<const Solid> solids);
    void Drive(Body& body, const BodyDrive& drive);
    BodyState StateOf(const Body& body) const;

    /// Advances the free bodies, and lists every pair of solids in contact.
    std::vector<Contact> Step(double seconds);

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};
