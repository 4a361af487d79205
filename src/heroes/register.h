/*
 * Declares the single call that registers the heroes' types.
 */
#pragma once

class Types;

void RegisterHeroes(Types& types);
