/*
 * Declares the call that adds the town's classes to `Types`.
 */
#pragma once

class Types;

void RegisterTown(Types& types);
