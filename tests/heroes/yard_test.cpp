/*
 * Runs the real yard scene and disturbs it in the middle of things: an animation is played over a
 * character switch, and objects are destroyed while heroes, prompts and dialogue use them. The
 * world is declared before the controller reference, because members are initialised in that
 * order.
 */
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "support/test_world.h"

namespace {

struct Yard : testing::Test {
    TestWorld world{{"showcase", "yard"}};
    SceneController& scene = SceneController::Get();

    void Enter() {
        world.Load("Yard");
        world.Run(10);
    }
};

}  // namespace

TEST_F(Yard, SwitchEndsEvenIfTheStoryPlaysOverItsAnimation) {
    Enter();
    InputController::Get()->Qbutton = true;
    world.Run(3);
    ASSERT_EQ(scene.CurCharacterID(), kDD);
    // Losing control here proves that the switch is still under way when the story cuts in.
    ASSERT_FALSE(scene.curCharacter->canControl);

    scene.PlayAnimation(kDD, "DD_greetings");
    world.Run(2);
    EXPECT_TRUE(scene.curCharacter->canControl);
}

TEST_F(Yard, AnyoneMayVanishWhileEverythingIsInUse) {
    constexpr int kNeighbour = 5, kGreeting = 990001;
    for (const char* victim : {"Instances/KYO", "Instances/DD", "Instances/Jamie", "JamieTarget", "Hotspot1",
                               "Neighbour", "KYO/Offset", "JumpField1", "Platform", "UI Root"}) {
        SCOPED_TRACE(victim);
        // The scene is loaded anew for each victim, as the previous round destroyed part of it.
        Enter();
        JamieFollowController::Get()->StayOnDD(1);
        InputController::Get()->x = 1;
        world.RunSeconds(1.5);
        // Kyo stands in the neighbour's field with its prompt up, and both of them are talking.
        DialogueMgr::Get()->AddDialogue(kKyo, kGreeting);
        DialogueMgr::Get()->AddDialogue(kNeighbour, kGreeting, {.canSimu = true});
        world.Run(5);
        ASSERT_TRUE(scene.TriggerHolds(7, kKyo));
        ASSERT_FALSE(DialogueMgr::Get()->CurDialogueComplete());
        Find(victim)->Destroy();
        world.RunSeconds(4);
        EXPECT_FALSE(Find(victim));
        // Complaints about the missing object are dropped; the round asks that the scene keeps
        // running.
        world.TakeFaults();
    }
}
