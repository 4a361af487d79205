/*
 * Answers a condition node's questions about ladders from the data in KyoLadders and the current
 * input. WantsToClimb only asks, while ChooseFoot and ChooseTop also write the ladder into the
 * character's curInteractive. The vertical input decides the direction: above zero is up, below
 * zero down.
 */
#include "chapters/common/kyo_ladders.h"

#include <algorithm>

#include "chapters/common/conditions.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "platform/scene/object.h"

namespace {

bool KyoIsIn(int trigger) {
    return Holds(trigger, Who::Kyo);
}

}  // namespace

bool KyoLadders::WantsToClimb(const Character& kyo) const {
    if (InputController::Get()->y == 0 || !kyo.canControl) return false;
    if (kyo.WhetherClimbLadder()) return true;
    // A filled climbFrom replaces the triggers of the ends, it does not add to them.
    if (!climbFrom.empty()) return std::ranges::any_of(climbFrom, KyoIsIn);
    return std::ranges::any_of(ends, [](const ClimbLadder::Entrance& end) { return KyoIsIn(end.trigger); });
}

bool KyoLadders::ChooseFoot(Character& kyo) const {
    return InputController::Get()->y > 0 && Choose(kyo, ClimbLadder::End::Bottom);
}

bool KyoLadders::ChooseTop(Character& kyo) const {
    return InputController::Get()->y < 0 && Choose(kyo, ClimbLadder::End::Top);
}

bool KyoLadders::Choose(Character& kyo, ClimbLadder::End at) const {
    const ClimbLadder::Entrance* chosen = nullptr;
    // Only ends of the asked kind compete. In triggers 11 and 13 at once, both feet, lastWins lets
    // the loop run on to 13; without it the search stops at 11.
    for (const ClimbLadder::Entrance& end : ends) {
        if (end.end != at || !KyoIsIn(end.trigger)) continue;
        chosen = &end;
        if (!lastWins) break;
    }
    if (!chosen) return false;
    kyo.curInteractive = Find(points + chosen->ladder);
    // True means that an end was chosen, even if Find came back with no object.
    return true;
}

const KyoLadders& OutdoorLadders() {
    using enum ClimbLadder::End;
    static const KyoLadders kLadders{
        .ends = {{11, "Section-1/Points/Ladder0", Bottom},
                 {12, "Section-1/Points/Ladder0", Top},
                 {13, "Section-1/Points/Ladder1", Bottom},
                 {14, "Section-1/Points/Ladder1", Top},
                 {15, "Section-7/Points/Ladder2", Bottom},
                 {16, "Section-7/Points/Ladder2", Top}},
        .points = "StaticObject/",
        .lastWins = true,
        .climbFrom = {11, 12, 13, 14, 15},
    };
    return kLadders;
}
