/*
 * Tests the distance, touch, ray and slide functions on plain volumes, without a scene. Each
 * volume is a core box, possibly of zero size, grown by a radius, so balls, capsules and sharp
 * boxes share one type. The slide tests walk a capsule step by step and add each reported
 * displacement to its centre themselves.
 */
#include <gtest/gtest.h>

#include "platform/physics/slide.h"

namespace {

Volume Box(glm::dvec3 center, glm::dvec3 half, double degrees = 0) {
    return {center, glm::angleAxis(glm::radians(degrees), glm::dvec3(0, 0, 1)), half, 0};
}

// The core reaches 0.3 up and down and the radius adds 0.4, so the centre is 0.7 above the feet
// and the capsule is 1.4 tall.
Volume Capsule(double x, double feetY) {
    return {{x, feetY + 0.7, 0}, {1, 0, 0, 0}, {0, 0.3, 0}, 0.4};
}

const Volume kFloor = Box({0, -1, 0}, {200, 1, 5});

}  // namespace

TEST(Geometry, GapsAreSignedAndPointAwayFromTheSecondVolume) {
    // At -0.2 only the rounded end is in the floor; at -0.6 the core's lower end, 0.4 above the
    // feet, is below the surface too, and depth and normal must still hold.
    for (const double feet : {2.0, 0.004, -0.2, -0.6}) {
        const Gap gap = GapBetween(Capsule(137.3, feet), kFloor);
        EXPECT_NEAR(gap.distance, feet, 1e-6);
        EXPECT_NEAR(gap.normal.y, 1, 1e-6);
    }
}

TEST(Geometry, VolumesTouchUpToTheirRoundedCornersTurnedOrNot) {
    const Volume ball{{0, 0, 0}, {1, 0, 0, 0}, {}, 0.5};
    const Volume cube = Box({0, 0, 0}, {1, 1, 1});
    // Beside a face, then off an edge and a corner, where the round of the ball falls short of the box's square.
    const struct {
        // Past an edge the straight distance counts, not each axis: at 1.3 it is 0.3 * sqrt(2) =
        // 0.42, within the radius 0.5, and at 1.4 it is 0.57. At a corner 1.28 gives 0.48 and 1.3
        // gives 0.52.
        glm::dvec3 at;
        bool touches;
    } cases[] = {
        {{1.49, 0, 0}, true},       {{1.51, 0, 0}, false},    {{1.3, 1.3, 0}, true},    {{1.4, 1.4, 0}, false},
        {{1.28, 1.28, 1.28}, true}, {{1.3, 1.3, 1.3}, false}, {{0.2, -0.3, 0.1}, true},
    };
    for (const auto& [at, touches] : cases) {
        Volume moved = ball;
        moved.center = at;
        EXPECT_EQ(Touches(moved, cube), touches) << at.x << ", " << at.y << ", " << at.z;
        EXPECT_EQ(Touches(cube, moved), touches);
        // Turned a whole round about the cube's middle, the answer is the same, found the long way.
        const glm::dquat round = glm::angleAxis(glm::radians(360.0), glm::dvec3(0, 0, 1));
        Volume turned = cube;
        turned.rotation = round;
        EXPECT_EQ(Touches(moved, turned), touches);
    }
    // Two capsules side by side, and one above the other.
    EXPECT_TRUE(Touches(Capsule(0, 0), Capsule(0.79, 0)));
    EXPECT_FALSE(Touches(Capsule(0, 0), Capsule(0.81, 0)));
    EXPECT_TRUE(Touches(Capsule(0, 0), Capsule(0, 1.39)));
    EXPECT_FALSE(Touches(Capsule(0, 0), Capsule(0, 1.41)));
}

TEST(Geometry, RaysStopAtTheSurfaceAndIgnoreWhatTheyStartIn) {
    const Volume ball{{5, 0, 0}, {1, 0, 0, 0}, {}, 1};
    EXPECT_NEAR(*RayDistance(kFloor, {199, 0.404, 0}, {0, -1, 0}, 0.405), 0.404, 1e-6);
    EXPECT_FALSE(RayDistance(kFloor, {199, 0.406, 0}, {0, -1, 0}, 0.405));
    EXPECT_FALSE(RayDistance(kFloor, {0, -0.5, 0}, {0, -1, 0}, 10));
    // At a height of 0.6 the ball reaches sqrt(1 - 0.36) = 0.8 to either side of its centre, so
    // the ray meets it at 5 - 0.8.
    EXPECT_NEAR(*RayDistance(ball, {0, 0.6, 0}, {1, 0, 0}, 40), 4.2, 1e-6);
    EXPECT_FALSE(RayDistance(ball, {0, 1.01, 0}, {1, 0, 0}, 40));
}

TEST(Geometry, CapsuleClimbsWalkableSlopesAndStopsDeadAtSteeperOnes) {
    for (const double degrees : {10.0, 45.0, 50.0, 90.0}) {
        const glm::dvec3 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0);
        // The second term lowers the box by its half thickness, square to the slope, so its top
        // face starts at the origin and rises from there.
        const Volume ground[] = {kFloor, Box(along * 20.0 + glm::dvec3(along.y, -along.x, 0), {20, 1, 5}, degrees)};
        Volume capsule = Capsule(-2, 0);
        const auto step = [&](double dx) {
            const SlideResult slide = SlideCapsule(capsule, {dx, -0.036}, ground);
            capsule.center += glm::dvec3(slide.pushed + slide.moved, 0);
            return slide.moved;
        };
        // 150 steps of 0.04 cover 6, from -2 to 4, so a walkable slope may take nothing off the
        // horizontal speed.
        for (int frame = 0; frame < 150; ++frame) step(0.04);

        SCOPED_TRACE(degrees);
        if (degrees <= 45) {
            EXPECT_NEAR(capsule.center.x, 4, 1e-6);
            EXPECT_NEAR(GapBetween(capsule, ground[1]).distance, kSkin, 3e-4);
        } else {
            EXPECT_LT(capsule.center.x, 0);
            EXPECT_EQ(step(0.04), glm::dvec2(0));
        }
        EXPECT_EQ(step(0), glm::dvec2(0));
    }
}

TEST(Geometry, CapsuleCrossesTheSeamBetweenTwoFloorsAndSlipsOffAnEdge) {
    const Volume floors[] = {Box({-5, -1, 0}, {5, 1, 5}), Box({1, -1, 0}, {1, 1, 5})};
    Volume capsule = Capsule(-1, kSkin);
    // The walk goes from -1 to 1.8, across the seam at 0 and short of the edge at 2.
    for (int frame = 0; frame < 70; ++frame) {
        const SlideResult slide = SlideCapsule(capsule, {0.04, -0.036}, floors);
        EXPECT_NEAR(slide.moved.x, 0.04, 1e-9);
        EXPECT_EQ(slide.moved.y, 0) << frame;
        capsule.center += glm::dvec3(slide.moved, 0);
    }
    // The centre is 0.35 past the edge, less than the radius, so only the round of the foot is
    // still over the floor.
    capsule = Capsule(2.35, 0);
    for (int frame = 0; frame < 60; ++frame) {
        capsule.center += glm::dvec3(SlideCapsule(capsule, {0, -0.036}, floors).moved, 0);
    }
    EXPECT_LT(capsule.center.y, 0);
}
