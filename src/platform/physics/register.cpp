/*
 * Adds the shape, mover, body and force components to the given registry.
 */
#include "platform/physics/register.h"

#include "platform/content/types.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/rigid_body.h"

void RegisterPhysics(Types& types) {
    types.Add<BoxShape, SphereShape, CapsuleShape, CapsuleMover, RigidBody, SteadyForce>();
}
