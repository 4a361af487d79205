/*
 * Declares the one call that adds the rendering types to a Types.
 */
#pragma once

class Types;

void RegisterRender(Types& types);
