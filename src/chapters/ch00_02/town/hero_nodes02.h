#pragma once

#include "chapters/common/change_character.h"
#include "heroes/climb_ladder.h"

/// In the town, a hero who is left on the lift, on the seesaw or holding the lift stays put.
class ChangeCharacter02 : public ChangeCharacter {
    void ToKyo(KyoCharacter& kyo, DDCharacter& dd) override;
    void ToDD(KyoCharacter& kyo, DDCharacter& dd) override;
};

class ClimbLadder2 : public ClimbLadder {
public:
    ClimbLadder2() { entrances = Entrances(); }

    /// The town's four ladders.
    static const std::vector<Entrance>& Entrances();
};
