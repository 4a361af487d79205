/*
 * Declares the registration function, with `Types` merely named, so that includers need not see it
 * in full.
 */
#pragma once

class Types;

void RegisterChaptersCommon(Types& types);
