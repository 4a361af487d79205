/*
 * Declares the one call that registers the street's component types.
 */
#pragma once

class Types;

void RegisterCityStreets(Types& types);
