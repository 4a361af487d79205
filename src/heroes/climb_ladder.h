#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "platform/trees/node.h"

class Character;
class LadderClimber;

/// One step up or down a ladder, or a slide to its foot. It runs until the step's animation is over; a step beyond
/// either end succeeds at once and does nothing. A chapter's own node only fills in `entrances`.
class ClimbLadder : public Node {
public:
    enum class Type { Up, Down, JumpDown };
    enum class End { Bottom, Top };

    /// A trigger from which Kyo gets on a ladder.
    struct Entrance {
        int trigger = 0;
        std::string ladder;
        End end = End::Bottom;
        /// Left as it was, if not given.
        std::optional<bool> canLeaveLadder;
        RECORD(trigger, ladder, end, canLeaveLadder)
    };

    Type climbType = Type::Up;
    /// Only Kyo climbs.
    int objectID = kKyo;
    /// Two steps that alternate, then climbing off the top.
    std::string climbUp_1 = "KYO_climbUp1_1", climbUp_2 = "KYO_climbUp1_2", climbUp_3 = "KYO_climbUp1_3";
    /// Two steps that alternate, then the slide.
    std::string climbDown_1 = "KYO_climbUp2_1", climbDown_2 = "KYO_climbUp2_2", climbDown_3 = "KYO_climbUp2_3";
    /// The first that holds Kyo is taken. With none, he carries on along the ladder he is on.
    std::vector<Entrance> entrances;
    SETTINGS(Node, climbType, objectID, climbUp_1, climbUp_2, climbUp_3, climbDown_1, climbDown_2, climbDown_3,
             entrances)

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    void ChooseLadder(LadderClimber& climber) const;
    /// Each returns whether there was a step to take.
    bool StartStep(Character& kyo);
    bool ChooseStepUp(Character& kyo);
    bool ChooseStepDown(Character& kyo);

    bool m_Execute = false;
    /// The animation this node played last.
    std::string m_CurState;
};
