/// Keeps Bullet's world in step with the scene's solids and rigid bodies. It does no work until a body is set free.
#pragma once

#include <map>

#include "platform/physics/dynamics.h"
#include "platform/physics/rigid_body.h"

class Simulation {
public:
    struct Impact {
        Ref<Shape> first;
        Ref<Shape> second;
        Vec3 relativeVelocity;
    };

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// A solid is new or has changed. `byBody` says that the change is the last step's own doing.
    void Update(Shape& shape, const Solid& solid, bool byBody);
    void Forget(std::uint32_t solidId);

    /// Moves the free bodies' objects by one step, and tells whether there were any.
    bool Step();
    /// The contacts that began in the last step.
    const std::vector<Impact>& Impacts() const { return m_Impacts; }

private:
    struct Part {
        Shape* shape = nullptr;
        Solid solid;
        bool stale = true;
        RigidBody* owner = nullptr;  ///< The free body that it belongs to; without one it is fixed.
        Dynamics::Handle fixed;
    };
    struct Body {
        RigidBody* component;
        bool free = false;
        Dynamics::Handle simulated;  ///< Dropped whenever it no longer matches the scene.
        std::uint32_t poseVersion = 0;
        float mass = 0;
    };

    void SetFree(Body& body, bool free);
    void Rebuild(const RigidBody* component);
    void Place(Part& part);
    void Drive(Body& body);
    void Follow(Body& body);
    void FindImpacts(std::vector<Contact> contacts);

    Dynamics m_Dynamics;
    std::map<std::uint32_t, Part> m_Parts;
    std::vector<Body> m_Bodies;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_Touching;
    std::vector<Impact> m_Impacts;
};
