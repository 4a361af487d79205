/*
 * Declares the single call that registers the interaction types.
 */
#pragma once

class Types;

void RegisterInteraction(Types& types);
