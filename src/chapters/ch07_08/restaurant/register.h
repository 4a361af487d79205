/*
 * Declares the restaurant's registration call, with Types only forward-declared.
 */
#pragma once

class Types;

void RegisterRestaurant(Types& types);
