#pragma once

/// Tells the running world about every component and tree node in the game.
void RegisterGame();
