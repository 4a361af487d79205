/*
 * Stands Kyo in the zones of two ladders at once and asks the climbing members which ladder he
 * takes and which direction counts. The stick is set before each question, and the ladder chosen
 * is read from `curInteractive`.
 */
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/scene06_condition.h"
#include "chapters/stage.h"

namespace {

/// Kyo where the engine room's two ladders begin side by side, their tops above him, and the hold's ladder far off.
class ShipLadders : public Stage {
protected:
    ShipLadders() {
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character06, listener: KyoListener}
- {use: dd, at: [-6, 0], class: DD_Character06, listener: DDListener, together: false}
- name: Scene
  children:
    - name: Puzzles
      children:
        - {name: Puzzle-2, children: [{name: Points, children: [{name: Ladder0}, {name: Ladder1}]}]}
        - {name: Puzzle-5, children: [{name: Points, children: [{name: Ladder2}]}]}
- {use: trigger, id: 6201, at: [0, 0], width: 1}
- {use: trigger, id: 6203, at: [0, 0], width: 1}
- {use: trigger, id: 6202, at: [0, 5], width: 1}
- {use: trigger, id: 6504, at: [20, 0], width: 1}
)");
    }

    /// Whether the member succeeds on this frame.
    bool Asks(const std::string& member) {
        // A new marker name for each question keeps an earlier failure from being read as this
        // one.
        const std::string failed = fmt::format("Failed{}", ++m_Asked);
        world.Build(fmt::format("- {{name: {}, active: false}}", failed));
        Tell(fmt::format("{{selector: [{{Scene06Condition: {}}}, {{activate: {}}}]}}", member, failed));
        return !Find(failed)->IsActive();
    }

private:
    int m_Asked = 0;
};

}  // namespace

TEST_F(ShipLadders, AtTwoFeetKyoTakesTheLaterLadderAndOnlyUpBeginsAClimbThere) {
    KYO_Character06& kyo = *KYO_Character06::Get();
    EXPECT_FALSE(Asks("ClimbLadder")) << "nothing pressed";
    Joypad().y = 1;
    EXPECT_TRUE(Asks("ClimbLadder"));
    EXPECT_TRUE(Asks("OnTheUpField"));
    // Both zones hold him equally, so this pins the tie: the later ladder wins.
    EXPECT_EQ(kyo.curInteractive, Find("Scene/Puzzles/Puzzle-2/Points/Ladder1"));

    // The top zone is at height 5, out of his reach on the floor, so pressing down finds nothing
    // to descend.
    Joypad().y = -1;
    EXPECT_FALSE(Asks("OnTheDownField")) << "no top here";
    kyo.Owner().SetX(20);
    // The zones need to see him at his new place before the member is asked.
    world.Run(2);
    Joypad().y = 1;
    EXPECT_TRUE(Asks("OnTheUpField"));
    EXPECT_EQ(kyo.curInteractive, Find("Scene/Puzzles/Puzzle-5/Points/Ladder2"));
    Joypad().y = 0;
}
