/*
 * Declares the physics registration call, needing only a forward declaration of Types.
 */
#pragma once

class Types;

void RegisterPhysics(Types& types);
