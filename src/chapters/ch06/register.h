/*
 * Declares the one call that adds the chapter's classes to Types.
 */
#pragma once

class Types;

void RegisterWhaleShip(Types& types);
