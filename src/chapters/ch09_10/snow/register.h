/*
 * Declares the single call that adds the snow's components to a Types.
 */
#pragma once

class Types;

void RegisterSnow(Types& types);
