/*
 * Declares the call that makes the tree's nodes known to `Types`.
 */
#pragma once

class Types;

void RegisterTrees(Types& types);
