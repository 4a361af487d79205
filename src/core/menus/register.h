/*
 * Declares the one function through which the menus' types are registered.
 */
#pragma once

class Types;

void RegisterMenus(Types& types);
