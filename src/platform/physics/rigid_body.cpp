/*
 * Enrols bodies in the simulation while they are enabled; SteadyForce renews its push each step,
 * because Drive clears forces after use.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics.h"

void RigidBody::OnEnable() {
    Use<Physics>().Bodies().Add(*this);
}

void RigidBody::OnDisable() {
    Use<Physics>().Bodies().Remove(*this);
}

void SteadyForce::PhysicsStep() {
    if (const Ref<RigidBody> body = Sibling<RigidBody>()) {
        body->AddForce(force);
        body->AddRelativeForce(relativeForce);
    }
}
