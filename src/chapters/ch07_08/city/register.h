/*
 * Declares the one call that registers the city's component types.
 */
#pragma once

class Types;

void RegisterCity(Types& types);
