#include "platform/scene/maths.h"
#include "platform/scene/clock.h"
#include "support/test_world.h"

namespace {

/// Runs a smooth-damp frame by frame and keeps what a watcher would see.
template <class T>
struct Chase {
    T at;
    T velocity{0};
    float fastest = 0;
    bool passed = false;

    void Frames(int count, T to, float smoothTime, float maxSpeed = kNoSpeedLimit) {
        for (int frame = 0; frame < count; ++frame) {
            const T next = SmoothDamp(at, to, velocity, smoothTime, maxSpeed);
            fastest = std::max(fastest, glm::distance(at, next) / Time::Delta());
            passed = passed || glm::dot(to - at, to - next) < 0;
            at = next;
        }
    }
};

}  // namespace

TEST(SmoothDamp, ASpeedCapHoldsAFarChaseDownAndNeverOvershoots) {
    TestWorld world;
    struct Case {
        float smoothTime, maxSpeed, slowest, fastest;
    };
    // The collector's chase, the same with no cap, and a cap so low that it is all that matters.
    for (const Case& c : {Case{0.2f, 5.5f, 5, 5.5f}, Case{0.2f, kNoSpeedLimit, 300, 400}, Case{1, 0.5f, 0.45f, 0.5f}}) {
        Chase<Vec3> chase{.at{0, 2, -1}};
        chase.Frames(60, {100, 2, -1}, c.smoothTime, c.maxSpeed);
        EXPECT_LE(chase.fastest, c.fastest * 1.001f) << c.maxSpeed;
        EXPECT_GT(chase.fastest, c.slowest) << c.maxSpeed;

        Chase<Vec2> flight{.at{0, 0}};
        flight.Frames(3600, {3, -4}, c.smoothTime, c.maxSpeed);
        EXPECT_TRUE(SamePlace(flight.at, {3, -4})) << c.maxSpeed;
        EXPECT_FALSE(flight.passed) << c.maxSpeed;
    }

    // Once the target is near, the cap no longer matters: the last stretch is the uncapped spring's.
    Chase<float> capped{.at = 0.1f, .velocity = 0}, free{.at = 0.1f, .velocity = 0};
    capped.Frames(30, 0, 0.2f, 5.5f);
    free.Frames(30, 0, 0.2f);
    EXPECT_EQ(capped.at, free.at);
    EXPECT_EQ(capped.velocity, free.velocity);
}

TEST(SamePlace, PointsAHundredThousandthApartAreStillTwo) {
    EXPECT_TRUE(SamePlace(Vec3(1, 2, 3), Vec3(1, 2, 3) + Vec3(4e-6f, -4e-6f, 4e-6f)));
    EXPECT_FALSE(SamePlace(Vec3(1, 2, 3), Vec3(1, 2, 3.00002f)));
    EXPECT_TRUE(SamePlace(Vec2(-250, 7), Vec2(-250, 7)));
    EXPECT_FALSE(SamePlace(Vec2(0, 0), Vec2(0, 1e-5f)));
}
