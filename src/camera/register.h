/*
 * Declares the single call that registers the camera's types.
 */
#pragma once

class Types;

void RegisterCamera(Types& types);
