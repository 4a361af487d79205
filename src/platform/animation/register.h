/*
 * Declares the call that adds the animation types to `Types`.
 */
#pragma once

class Types;

void RegisterAnimation(Types& types);
