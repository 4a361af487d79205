/*
 * Declares the one call that registers the finale's types.
 */
#pragma once

class Types;

void RegisterFinale(Types& types);
