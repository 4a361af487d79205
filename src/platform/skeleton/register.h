/*
 * Declares the one call that registers the skeleton components with `Types`.
 */
#pragma once

class Types;

void RegisterSkeleton(Types& types);
