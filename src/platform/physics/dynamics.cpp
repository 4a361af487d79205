/*
 * Simulates free bodies among fixed solids in a Bullet world. For each step the caller sets
 * velocities with Drive, calls Step, which returns what touched, and reads the outcome with
 * StateOf. Each Body owns its shapes and its rigid body, and Bullet's objects lead back to it by
 * their user pointer, on which both the pair filter and the contact list depend. Only free bodies
 * have a compound, which is how the two kinds are told apart.
 */
#include "platform/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/bullet_math.h"

namespace {

constexpr double kBoxMargin = 0.002;
// A contact point with a wider gap than this counts only if the solver pushed at it.
constexpr double kTouchDistance = 0.005;
/// A body rests this far in the ground. Exactly on it, the contact would come and go.
constexpr double kRestingDepth = 0.002;
/// Radians a second. The torques that throws give would turn a small thing into a blur.
constexpr double kFastestSpin = 7;

// Radius 0 means a box with `core` as its half extents. Each is raised to at least the margin,
// which Bullet takes out of them. Otherwise `core.y` is half the distance between the cap centres:
// radius 0.5 and core.y 1 give a capsule 3 tall, and core.y 0 a sphere.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.radius == 0) {
        auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(volume.core, kBoxMargin)));
        box->setMargin(kBoxMargin);
        return box;
    }
    if (volume.core.y == 0) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btCapsuleShape>(volume.radius, 2 * volume.core.y);
}

}  // namespace

// Bullet holds plain pointers to the shapes and does not own them. Members are destroyed in
// reverse order, so `rigid` must stay declared after `shapes` and `compound`.
struct Dynamics::Body {
    btDiscreteDynamicsWorld* world = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // Runs parallel to `shapes`: entry i is the id of the solid that became child i.
    std::vector<uint32_t> ids;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    btVector3 pivot{0, 0, 0};  ///< The object's origin, seen from the centre of mass.
    // The velocity from the last Drive, before the solver changes it. Step reports contacts with
    // it; a fixed body's stays 0.
    glm::dvec3 velocityBefore{0};
    uint64_t layer = 0;
    uint64_t meets = 0;

    // Two surfaces of friction 0.36 each store 0.6, and 0.6 times 0.6 gives 0.36 again.
    void Join(btDiscreteDynamicsWorld& to, btRigidBody::btRigidBodyConstructionInfo info, const Solid& material) {
        // Bullet multiplies the frictions of two surfaces; with roots, two alike give their own value.
        info.m_friction = std::sqrt(material.friction);
        world = &to;
        layer = material.layer;
        meets = material.meets;
        rigid = std::make_unique<btRigidBody>(info);
        // The pointer and the masks must be set before the body is added, because adding it can
        // already run the pair filter, which reads them.
        rigid->setUserPointer(this);
        world->addRigidBody(rigid.get());
    }

    // A compound's contacts carry the child's index, clamped because Bullet may give -1 where it
    // has none. A fixed body has one id, whatever the index.
    uint32_t IdOfPart(int index) const { return compound ? ids[std::clamp<int>(index, 0, ids.size() - 1)] : ids[0]; }
};

// The world keeps pointers to the other members, so it must stay last: built after them and
// destroyed before them.
struct Dynamics::Parts : btOverlapFilterCallback {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    static const Body& BodyOf(const void* collisionObject) {
        return *static_cast<const Body*>(static_cast<const btCollisionObject*>(collisionObject)->getUserPointer());
    }

    // Pairs of fixed bodies are dropped. The masks are tested one way only, and either body may
    // come first, so `meets` and `layer` have to agree in both directions.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Body& first = BodyOf(a->m_clientObject);
        const Body& second = BodyOf(b->m_clientObject);
        return (first.compound || second.compound) && (first.meets & second.layer);
    }
};

// The world must let go of the body before its memory is freed. This reaches into the world, so a
// handle has to be released before the Dynamics that gave it.
void Dynamics::Remove::operator()(Body* body) const {
    body->world->removeRigidBody(body->rigid.get());
    std::default_delete<Body>()(body);
}

Dynamics::Dynamics() : m_Parts(std::make_unique<Parts>()) {
    m_Parts->world.setGravity({0, 0, 0});  // The caller's velocities include it.
    // Bullet now refreshes the bounds of active bodies only, so MoveFixed has to refresh those of
    // a fixed body itself.
    m_Parts->world.setForceUpdateAllAabbs(false);
    // However shallow an overlap is, leaving it must not give speed, or whatever lands would hop.
    m_Parts->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    m_Parts->world.getSolverInfo().m_linearSlop = kRestingDepth;
    m_Parts->world.getPairCache()->setOverlapFilterCallback(m_Parts.get());
}

// Defaulted here because Parts is an incomplete type in the header.
Dynamics::~Dynamics() = default;

Dynamics::Handle Dynamics::AddFixed(const Solid& solid) {
    Handle body(new Body);
    body->shapes.push_back(MakeShape(solid.volume));
    body->ids.push_back(solid.id);
    // Mass 0 makes the body static, so contacts never move it.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->shapes[0].get());
    info.m_startWorldTransform = ToBullet(solid.volume.center, solid.volume.rotation);
    body->Join(m_Parts->world, info, solid);
    return body;
}

// Only the pose is taken from `volume`; the shape keeps the size it had in AddFixed. The body
// jumps there and gains no velocity.
void Dynamics::MoveFixed(Body& body, const Volume& volume) {
    body.rigid->setCenterOfMassTransform(ToBullet(volume.center, volume.rotation));
    m_Parts->world.updateSingleAabb(body.rigid.get());
}

// The centre of mass is the plain mean of the solids' centres, whatever their sizes: centres at x
// 0 and 4 give 2. Friction is averaged likewise, while the masks are joined, so the body meets
// whatever any of its parts meets. Without solids the object's own position serves as the centre.
Dynamics::Handle Dynamics::AddFree(const BodyState& state, double mass, std::span<const Solid> solids) {
    Solid whole;
    glm::dvec3 centerOfMass = solids.empty() ? state.position : glm::dvec3(0);
    for (const Solid& solid : solids) {
        centerOfMass += solid.volume.center / static_cast<double>(solids.size());
        whole.friction += solid.friction / static_cast<double>(solids.size());
        whole.layer |= solid.layer;
        whole.meets |= solid.meets;
    }
    const btTransform pose = ToBullet(centerOfMass, state.rotation);

    Handle body(new Body);
    // StateOf multiplies this back to find the object's origin. Unrotated, with the centre at x 2
    // and the object at x 0, the pivot is -2.
    body->pivot = pose.invXform(ToBullet(state.position));
    body->compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Solid& solid : solids) {
        body->shapes.push_back(MakeShape(solid.volume));
        body->ids.push_back(solid.id);
        // Bullet takes a compound's origin as its centre of mass, so each child is placed relative
        // to that pose.
        body->compound->addChildShape(pose.inverseTimes(ToBullet(solid.volume.center, solid.volume.rotation)),
                                      body->shapes.back().get());
    }
    // An empty compound has no extent to work out an inertia from, so the mass stands in on each
    // axis.
    btVector3 inertia(mass, mass, mass);
    if (!solids.empty()) body->compound->calculateLocalInertia(mass, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body->compound.get(), inertia);
    info.m_startWorldTransform = pose;
    body->Join(m_Parts->world, info, whole);
    // Bullet would put a slow body to sleep, and setting a velocity in Drive does not wake it.
    body->rigid->setActivationState(DISABLE_DEACTIVATION);
    return body;
}

// Replaces the body's velocities rather than adding to them. The setters ignore the factors, so
// locked axes are masked here too: velocity (3, -2, 1) with freeToMove (1, 1, 0) becomes (3, -2,
// 0).
void Dynamics::Drive(Body& body, const BodyDrive& drive) {
    body.velocityBefore = drive.velocity * drive.freeToMove;
    body.rigid->setLinearFactor(ToBullet(drive.freeToMove));
    body.rigid->setAngularFactor(ToBullet(drive.freeToTurn));
    body.rigid->setLinearVelocity(ToBullet(body.velocityBefore));
    body.rigid->setAngularVelocity(ToBullet(drive.spin * drive.freeToTurn));
    body.rigid->applyTorqueImpulse(ToBullet(drive.twist));

    // Read back after the twist, so the limit covers both together. A spin of 10 about z becomes 7
    // about z, with its direction kept.
    const btVector3 spin = body.rigid->getAngularVelocity();
    if (spin.length() > kFastestSpin) body.rigid->setAngularVelocity(spin.normalized() * kFastestSpin);
}

BodyState Dynamics::StateOf(const Body& body) const {
    const btTransform& pose = body.rigid->getCenterOfMassTransform();
    return {FromBullet(pose * body.pivot), FromBullet(pose.getRotation()), FromBullet(body.rigid->getLinearVelocity()),
            FromBullet(body.rigid->getAngularVelocity())};
}

std::vector<Contact> Dynamics::Step(double seconds) {
    // With no substeps allowed, Bullet advances once by exactly `seconds` instead of in fixed
    // slices.
    m_Parts->world.stepSimulation(seconds, /*maxSubSteps=*/0);

    std::vector<Contact> contacts;
    for (int m = 0; m < m_Parts->dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *m_Parts->dispatcher.getManifoldByIndexInternal(m);
        const Body& first = Parts::BodyOf(manifold.getBody0());
        const Body& second = Parts::BodyOf(manifold.getBody1());
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& point = manifold.getContactPoint(c);
            // Bullet also keeps points where the surfaces are still apart. A gap of 0.02 is
            // skipped unless the solver applied an impulse there.
            if (point.getDistance() > kTouchDistance && point.getAppliedImpulse() == 0) continue;
            // The second body's velocity as seen from the first, before the impact: a body falling
            // at -5 onto fixed ground gives +5 in y if it is the first.
            contacts.push_back({first.IdOfPart(point.m_index0), second.IdOfPart(point.m_index1),
                                second.velocityBefore - first.velocityBefore});
            // One contact is reported for each manifold, from its first point that counts.
            break;
        }
    }
    return contacts;
}
