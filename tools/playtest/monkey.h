#pragma once
/// A player with no idea what to do, to find what routes never try.

#include <iosfwd>
#include <optional>
#include <string>

#include "app/game.h"

class Session;

struct MonkeyOptions {
    std::string scene;
    std::optional<int> savePoint;
    int frames = 60 * 60 * 5;
};

/// Returns whether the game stood up to it.
bool PlayMonkey(const MonkeyOptions& options, const GameOptions& game, std::ostream& out);

/// Plays on from wherever the game is. Whenever it quits or strays from that scene, it begins the scene again.
void LetMonkeyLoose(Session& session, int frames);
