/*
 * Declares the video registration, needing no definition of `Types`.
 */
#pragma once

class Types;

void RegisterVideo(Types& types);
