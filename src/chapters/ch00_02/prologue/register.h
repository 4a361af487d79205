/*
 * Declares the one call that registers the prologue's types.
 */
#pragma once

class Types;

void RegisterPrologue(Types& types);
