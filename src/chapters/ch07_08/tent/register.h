/*
 * Declares the tent's registration call; Types needs only a forward declaration here.
 */
#pragma once

class Types;

void RegisterTent(Types& types);
