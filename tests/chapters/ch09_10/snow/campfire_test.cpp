#include "chapters/ch09_10/snow/campfire.h"
#include "platform/render/light.h"
#include "support/test_world.h"

namespace {

/// A fire's light, authored at its brightest, with the bounds of the room's lamps.
class FireLight : public testing::Test {
protected:
    FireLight() {
        world.Build(R"(
- name: Lamp
  Light: {intensity: 1.5}
  LightAnimation: {illuminant: ., originalIntensity: -1, minIntensity: -1, maxIntensity: 0.05}
)");
        light = world.Get<LightAnimation>("Lamp");
        world.Run();
    }

    float Intensity() const { return light->illuminant->intensity; }

    TestWorld world;
    Ref<LightAnimation> light;
};

}  // namespace

TEST_F(FireLight, StaysDarkUntilTheFireIsLitAndThenGrowsToItsAuthoredBrightness) {
    world.RunSeconds(1);
    EXPECT_EQ(Intensity(), 0);

    light->SetDuration(3);
    world.RunSeconds(3.5f);
    EXPECT_FLOAT_EQ(light->originalIntensity, 0.05f);
    EXPECT_FLOAT_EQ(Intensity(), 1.5f);
}

// Dimming toward −5 for a long while must not leave the light so far below black that a stoke cannot bring it back.
TEST_F(FireLight, ComesBackAtOnceWhenStokedAfterALongDimming) {
    light->SetDuration(3);
    world.RunSeconds(4);
    light->minIntensity = -5;
    light->incremental = false;
    light->SetDuration(20);
    world.RunSeconds(60);
    EXPECT_EQ(Intensity(), 0);
    EXPECT_FLOAT_EQ(light->originalIntensity, -5);

    light->incremental = true;
    light->SetDuration(0);
    EXPECT_FLOAT_EQ(light->speed, 5.05f);
    world.RunSeconds(1.5f);
    EXPECT_GT(Intensity(), 1);
}
