/*
 * Declares the one call that registers the shop's types.
 */
#pragma once

class Types;

void RegisterShop(Types& types);
