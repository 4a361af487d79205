/*
 * Loads the heroes' rigs into a test world and checks them against the motions and against each
 * other. Kyo's climb must lift him by 3.089925, and DD's head must then stay close to 3.09 while
 * he stands or walks, so a change to one of these figures has to be matched in the other.
 */
#include "platform/content/content.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton.h"
#include "support/test_world.h"

namespace {

TEST(HeroRigs, EveryMotionFitsEveryCharacter) {
    TestWorld world;
    std::string animations;
    // The motion's name is both the key and what the entry is like, so one derived rig per
    // character takes on the whole list.
    for (const auto& motion : Content::All("motions")) {
        animations += fmt::format("{0}: {{like: {0}}}, ", motion.key.Text());
    }
    for (const std::string base : {"kyo", "dd", "jamie", "kit", "kit_wheel", "kit_treads", "kit_jet"}) {
        world.Define("rigs", fmt::format("{0}_actor: {{extends: {0}, animations: {{{1}}}}}", base, animations));
        const Rig& rig = Rig::Named(base + "_actor");
        ASSERT_TRUE(rig.isValid) << base;
        // The lookup is made for the faults it may report; its result is not needed.
        for (const auto& animation : rig.AuthoredAnimations().Entries()) rig.FindAnimation(animation.key.Text());
        EXPECT_THAT(world.TakeFaults(), testing::IsEmpty()) << base;
    }
}

// The listeners move Kyo by this offset when the climb completes, so any other ending would show as a jump.
TEST(HeroRigs, KyosClimbEndsOnDDsHead) {
    TestWorld world;
    world.Build("- {name: Kyo, Skeleton: {rig: kyo, animation: KYO_interactwithdd}}");
    world.RunSeconds(3);

    const auto& kyo = world.Get<Skeleton>("Kyo");
    const Vec2 travelled = kyo.Bone("KYObone").position - kyo.Bone("bone54").position;
    EXPECT_NEAR(travelled.x, 0.90495, 1e-4);
    EXPECT_NEAR(travelled.y, 3.089925, 1e-4);
}

TEST(HeroRigs, DDsHeadStaysUnderHisRider) {
    for (const char* animation : {"DD_stay", "DD_stay2", "DD_stay3", "DD_walk", "DD_walk_withlight"}) {
        TestWorld world;
        // The added bone hangs from the head, so its height shows how the head moves.
        world.Define("rigs", "dd_marked: {extends: dd, bones: {seat: {parent: head, at: [0.35, 0.86]}}}");
        world.Build(fmt::format("- {{name: DD, Skeleton: {{rig: dd_marked, animation: {}, loop: true}}}}", animation));
        for (int frame = 0; frame < 240; ++frame) {
            world.Run();
            ASSERT_NEAR(world.Get<Skeleton>("DD").Bone("seat").position.y, 3.09, 0.04) << animation;
        }
    }
}

}  // namespace
