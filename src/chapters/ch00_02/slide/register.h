/*
 * Declares the one call that registers the slope's component types.
 */
#pragma once

class Types;

void RegisterSlide(Types& types);
