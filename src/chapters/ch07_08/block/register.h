/*
 * Offers the maglev block's type registration, with Types only forward-declared.
 */
#pragma once

class Types;

void RegisterMaglevBlock(Types& types);
