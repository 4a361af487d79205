/*
 * Declares the upper street's registration call, with Types merely forward declared.
 */
#pragma once

class Types;

void RegisterUpperStreet(Types& types);
