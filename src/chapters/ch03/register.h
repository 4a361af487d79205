/*
 * Declares the call that registers chapter 03's lab and farm types.
 */
#pragma once

class Types;

void RegisterLabAndFarm(Types& types);
