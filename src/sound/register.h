/*
 * Declares the call that registers the sound types.
 */
#pragma once

class Types;

void RegisterSound(Types& types);
