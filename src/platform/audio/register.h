/*
 * Declares the call that adds the audio types to `Types`.
 */
#pragma once

class Types;

void RegisterAudio(Types& types);
