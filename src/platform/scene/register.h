/*
 * Declares the call that adds the scene layer's types.
 */
#pragma once

class Types;

void RegisterScene(Types& types);
