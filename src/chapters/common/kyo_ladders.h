#pragma once
/// Kyo's ladders as a chapter's condition node asks about them: whether he means to climb, and which ladder an up at a
/// foot or a down at a top puts him on.

#include <string>
#include <vector>

#include "heroes/climb_ladder.h"

class Character;

struct KyoLadders {
    /// The ends he gets on at, each with the ladder it leads to, as the chapter's ladder node lists them.
    std::vector<ClimbLadder::Entrance> ends;
    /// Where the ladders' points are, before each end's `ladder`.
    std::string points;
    /// When he stands at two ends at once, the last listed is his rather than the first.
    bool lastWins = false;
    /// The triggers in which up or down begins a climb; with none, those of every end.
    std::vector<int> climbFrom;

    /// Up or down is pressed, he is under control, and he is on a ladder already or at one of its ends.
    bool WantsToClimb(const Character& kyo) const;
    /// Up at a foot, or down at a top: that end's ladder becomes what he is about to climb.
    bool ChooseFoot(Character& kyo) const;
    bool ChooseTop(Character& kyo) const;

private:
    bool Choose(Character& kyo, ClimbLadder::End end) const;
};

/// The three ladders of the outdoor sections, which the forest and the snow still ask about though neither scene
/// builds one: feet 11, 13 and 15, tops 12, 14 and 16. Standing at two ends at once Kyo takes the last listed, and
/// the top of the third is not a place to begin.
const KyoLadders& OutdoorLadders();
