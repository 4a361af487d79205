/*
 * Lets a caller add the forest's classes to its own registry.
 */
#pragma once

class Types;

void RegisterForest(Types& types);
