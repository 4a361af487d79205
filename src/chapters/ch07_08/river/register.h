/*
 * Declares the river's registration call, with Types only forward-declared.
 */
#pragma once

class Types;

void RegisterRiver(Types& types);
