// What the bridges and lifts of the later chapters stand on: heroes hung under mirrored tiles, and ground that the
// logic moves by writing its transform.

#include "platform/physics/capsule_mover.h"
#include "platform/physics/raycast.h"
#include "support/test_world.h"

namespace {

constexpr float kPress = -0.036f;
constexpr float kRadius = 0.4f;

struct MovingGroundTest : testing::Test {
    TestWorld world;

    CapsuleMover& AddWalker(const std::string& at, const std::string& extra = "") {
        world.Build("- {name: Walker, layer: KYO, at: " + at + extra +
                    ", CapsuleMover: {radius: 0.4, height: 1.4, center: [0, 0.7]}}");
        world.Run();
        return world.Get<CapsuleMover>("Walker");
    }
    /// How far the capsule's foot is above what it stands on, or a large number when it stands on nothing.
    static float Gap(const CapsuleMover& walker) {
        const std::optional<RayHit> hit = CastRay(walker.Position() + Vec3(0, kRadius, 0), kDown, 1, {"Floor"});
        return hit ? hit->distance - kRadius : 1e9f;
    }
};

}  // namespace

TEST_F(MovingGroundTest, AHeroHungUnderMirroredTilesKeepsHisPlaceInTheWorld) {
    world.Build(R"(
- {name: River, scale: [-1, 1, 1], children: [{name: Left, at: [2, 1, 0.5], rotation: 10, scale: [-1, 1.5, 1]}]}
- {name: Right, at: [-4, 2, 0.2], rotation: -15, scale: [-2, 1, -1]})");
    CapsuleMover& walker = AddWalker("[1, 3, -1.42]", ", rotation: 5, scale: [-1, 1, 1]");
    Object& hero = walker.Owner();
    const auto corners = [&] {
        return std::array{hero.LocalToWorld({0, 0, 0}), hero.LocalToWorld({1, 0, 0}), hero.LocalToWorld({0, 1, 0}),
                          hero.LocalToWorld({0, 0, 1})};
    };
    const auto before = corners();
    for (const char* tile : {"Left", "Right", "River", ""}) {
        SCOPED_TRACE(tile);
        hero.SetParent(*tile ? Find(tile) : nullptr);
        const auto after = corners();
        for (std::size_t i = 0; i < after.size(); ++i) EXPECT_LT(glm::distance(after[i], before[i]), 1e-5f) << i;
        EXPECT_EQ(hero.Position().z, -1.42f);
    }
}

TEST_F(MovingGroundTest, TheWalkerStandsOnGroundThatIsMovedByWritingItsTransform) {
    struct Case {
        const char* what;
        Vec3 step;
        bool ridesAsChild;
    };
    // A lifter rises and sinks under him; a bridge tile carries him across the river as its child.
    for (const Case& c :
         {Case{"rising", {0, 0.03f, 0}, false}, Case{"sinking", {0, -0.02f, 0}, false},
          Case{"drifting", {0.05f, 0.004f, 0}, true}, Case{"drifting back", {-0.05f, -0.004f, 0}, true}}) {
        SCOPED_TRACE(c.what);
        world.Build("- {name: Ground, layer: Floor, at: [0, -0.25], scale: [-1, 1, 1], BoxShape: {size: [4, 0.5]}}");
        CapsuleMover& walker = AddWalker("[0.5, 0, -1.42]");
        Object& ground = *Find("Ground");
        if (c.ridesAsChild) walker.Owner().SetParent(ground);
        const Vec3 start = ground.Position();

        for (int frame = 0; frame < 120; ++frame) {
            ground.SetPosition(ground.Position() + c.step);
            world.Run();
            walker.Move({0, kPress, 0});
            const float gap = Gap(walker);
            ASSERT_GE(gap, -1e-4f) << frame;
            ASSERT_LT(gap, 0.005f) << frame;
        }
        EXPECT_NEAR(walker.Position().x, 0.5f + ground.Position().x - start.x, 1e-3f);
        EXPECT_EQ(walker.Position().z, -1.42f);
        walker.Owner().Destroy();
        ground.Destroy();
        world.Run();
    }
}
