/*
 * Carries rigid bodies through Dynamics and back. Step settles which bodies are free, places stale
 * solids as fixed or as part of a body, drives the bodies, advances them, then writes poses and
 * velocities to their components. Resetting a body's simulated handle asks for a rebuild, which
 * the next Drive carries out from the solids it owns, so placing has to come before driving.
 */
#include "platform/physics/simulation.h"

#include <algorithm>
#include <glm/gtx/euler_angles.hpp>

namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
constexpr float kLeastMass = 1e-3f;

using Axis = RigidBody::Axis;

/// 1 for each of three axes that is not frozen.
glm::dvec3 FreeAxes(const RigidBody& body, Axis first) {
    glm::dvec3 free(1);
    for (const Axis axis : body.frozen) {
        // Counted from TurnX, a frozen Z gives -1 and is skipped, while TurnY gives 1 and clears
        // the second axis.
        const int index = static_cast<int>(axis) - static_cast<int>(first);
        if (index >= 0 && index < 3) free[index] = 0;
    }
    return free;
}

Vec3 Dragged(Vec3 velocity, float drag) {
    // Without the floor, a drag strong enough to take more than the whole velocity in one frame
    // would reverse it.
    return velocity * std::max(1 - drag * Time::kFrame, 0.0f);
}

Vec3 EulerDegrees(const glm::dquat& rotation) {
    glm::dvec3 angles;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angles.y, angles.x, angles.z);
    return glm::degrees(angles);
}

// Centre and rotation are left out, since MoveFixed can carry a change in those.
bool OnlyMoved(const Solid& before, const Solid& now) {
    return before.volume.core == now.volume.core && before.volume.radius == now.volume.radius &&
           before.layer == now.layer && before.friction == now.friction;
}

}  // namespace

void Simulation::Add(RigidBody& body) {
    m_Bodies.push_back({&body});
}

void Simulation::Remove(RigidBody& body) {
    const auto found = std::ranges::find(m_Bodies, &body, &Body::component);
    // Done before the erase, so that solids the body owned are released and marked for placing
    // anew.
    SetFree(*found, false);
    m_Bodies.erase(found);
}

void Simulation::Update(Shape& shape, const Solid& solid, bool byBody) {
    Part& part = m_Parts[solid.id];
    if (!OnlyMoved(part.solid, solid)) part.fixed.reset();
    part.shape = &shape;
    part.solid = solid;
    // A move that came from the solid's own body needs no placing. A part that was already stale
    // stays so.
    part.stale |= !(byBody && part.owner);
}

void Simulation::Forget(std::uint32_t solidId) {
    // Extracting takes the part out of the map first, so the owner is rebuilt without it.
    if (const auto part = m_Parts.extract(solidId)) Rebuild(part.mapped().owner);
}

bool Simulation::Step() {
    m_Impacts.clear();
    for (Body& body : m_Bodies) {
        RigidBody& component = *body.component;
        SetFree(body, !component.kinematic);
        if (!body.free) component.velocity = component.spin = component.m_Force = component.m_Torque = Vec3(0);
    }
    if (std::ranges::none_of(m_Bodies, &Body::free)) {
        // Contacts are forgotten while nothing is free, so they count as new impacts when stepping
        // resumes.
        m_Touching.clear();
        return false;
    }

    for (auto& [id, part] : m_Parts) {
        if (part.stale) Place(part);
    }
    for (Body& body : m_Bodies) {
        if (body.free) Drive(body);
    }
    std::vector<Contact> contacts = m_Dynamics.Step(Time::kFrame);
    for (Body& body : m_Bodies) {
        if (body.free) Follow(body);
    }
    FindImpacts(std::move(contacts));
    return true;
}

void Simulation::SetFree(Body& body, bool free) {
    if (body.free == free) return;
    body.free = free;
    body.simulated.reset();
    // All parts turn stale, because a body that changes state may gain or lose solids below it.
    for (auto& [id, part] : m_Parts) {
        if (part.owner == body.component) part.owner = nullptr;
        part.stale = true;
    }
}

void Simulation::Rebuild(const RigidBody* component) {
    const auto found = std::ranges::find(m_Bodies, component, &Body::component);
    // A null component, as a fixed solid has for owner, matches no body.
    if (found != m_Bodies.end()) found->simulated.reset();
}

void Simulation::Place(Part& part) {
    // Only the nearest body counts: if it is kinematic the solid is fixed, even below a free body
    // further up.
    RigidBody* nearest = part.shape->Owner().GetInParents<RigidBody>().Get();
    RigidBody* owner = nearest && nearest->IsRunning() && !nearest->kinematic ? nearest : nullptr;
    // Both the old and the new owner need rebuilding, as each has a different set of solids now.
    Rebuild(part.owner);
    Rebuild(owner);
    part.owner = owner;
    part.stale = false;

    if (owner) {
        part.fixed.reset();
    } else if (part.fixed) {
        m_Dynamics.MoveFixed(*part.fixed, part.solid.volume);
    } else {
        part.fixed = m_Dynamics.AddFixed(part.solid);
    }
}

void Simulation::Drive(Body& body) {
    RigidBody& component = *body.component;
    const Object& object = component.Owner();
    // The floor keeps the division by mass finite when the setting is zero or negative.
    const float mass = std::max(component.mass, kLeastMass);

    // Follow records the pose version after its own writes, so a different one means that
    // something else moved the object, and the body starts again from there.
    if (!body.simulated || body.poseVersion != object.PoseVersion() || body.mass != mass) {
        std::vector<Solid> solids;
        for (const auto& [id, part] : m_Parts) {
            if (part.owner == &component) solids.push_back(part.solid);
        }
        const Pose& pose = object.WorldPose();
        body.simulated = m_Dynamics.AddFree({pose.position, glm::quat_cast(pose.rotation)}, mass, solids);
        body.mass = mass;
    }

    const Vec3 acceleration = component.m_Force / mass + (component.gravity ? kGravity : Vec3(0));
    m_Dynamics.Drive(*body.simulated,
                     {.velocity = Dragged(component.velocity + acceleration * Time::kFrame, component.drag),
                      .spin = glm::radians(Dragged(component.spin, component.spinDrag)),
                      .twist = component.m_Torque * Time::kFrame,
                      .freeToMove = FreeAxes(component, Axis::X),
                      .freeToTurn = FreeAxes(component, Axis::TurnX)});
    component.m_Force = component.m_Torque = Vec3(0);
}

void Simulation::Follow(Body& body) {
    RigidBody& component = *body.component;
    Object& object = component.Owner();
    const BodyState state = m_Dynamics.StateOf(*body.simulated);
    component.velocity = state.velocity;
    component.spin = glm::degrees(state.spin);

    const glm::bvec3 free(FreeAxes(component, Axis::X));
    // A frozen axis keeps the object's own value, whatever the simulation reports.
    const Vec3 position = glm::mix(object.Position(), Vec3(state.position), free);
    if (position != object.Position()) object.SetPosition(position);
    if (state.spin != glm::dvec3(0)) object.SetRotation(EulerDegrees(state.rotation));
    body.poseVersion = object.PoseVersion();
}

void Simulation::FindImpacts(std::vector<Contact> contacts) {
    const auto pairOf = [](const Contact& contact) { return std::pair(contact.first, contact.second); };
    for (Contact& contact : contacts) {
        // Swapping the two also turns the velocity round: (7, 3, v) becomes (3, 7, -v).
        if (contact.first > contact.second) contact = {contact.second, contact.first, -contact.relativeVelocity};
    }
    std::ranges::sort(contacts, {}, pairOf);

    const auto before = std::exchange(m_Touching, {});
    for (const Contact& contact : contacts) {
        // Sorting has put repeated contacts of a pair side by side, so comparing with the last one
        // kept is enough.
        if (!m_Touching.empty() && m_Touching.back() == pairOf(contact)) continue;
        m_Touching.push_back(pairOf(contact));
        // A pair that touched in the previous step is still recorded above, but is no new impact.
        if (std::ranges::binary_search(before, pairOf(contact))) continue;
        m_Impacts.push_back(
            {m_Parts.at(contact.first).shape, m_Parts.at(contact.second).shape, contact.relativeVelocity});
    }
}
