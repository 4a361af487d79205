/*
 * Declares the call that makes the interface's components known to `Types`.
 */
#pragma once

class Types;

void RegisterWidgets(Types& types);
