/*
 * Declares the one function that registers the core's preferences and types.
 */
#pragma once

class Types;

void RegisterCore(Types& types);
