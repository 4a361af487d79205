/*
 * Checks how a bonfire burns down over simulated time and what that does to its prompt, particles
 * and sound. The fixture builds the scene, runs it once and keeps a handle to the fire; a test
 * then lights it with Fire, lets time pass and reads the fire's fields. Stoke is called only after
 * Fire here, once the fire has burned low and offers its prompt again.
 */
#include "chapters/ch09_10/snow/campfire.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "support/test_world.h"

namespace {

// The scene text repeats this number as a literal for the hotspot's field, so the two must change
// together.
constexpr int kBonFireField = 9109;

/// The room's bonfire with its prompt, its two lights and its crackle.
class Bonfire : public testing::Test {
protected:
    Bonfire() {
        world.Define("sounds", "{IncreaseBonFire: {file: music_home}}");
        world.Build(R"(
- {use: camera}
- {use: hud}
- {use: hotspot, field: 9109, trigger: 9109, open: false}
- name: Scene
  children:
    - name: Puzzles
      children:
        - name: Puzzle-2
          children:
            - name: Interactions
              children:
                - name: BonFire
                  ParticleSystem: {autoPlay: false, lifetime: 3}
                  BonFire: {spark: ./Sparks, pointLight: ./Glow, spotLight: ./Glow, fireAudio: ./Crackle}
                  children:
                    - {name: Sparks, ParticleSystem: {autoPlay: false, lifetime: 6}}
                    - {name: Glow, Light: {}, LightAnimation: {illuminant: ., minIntensity: -1, maxIntensity: 0.05}}
                    - {name: Crackle, SoundSource: {sound: BGM_Home, volume: 0.5}}
)");
        world.Run();
        fire = world.Get<BonFire>("Puzzle-2/Interactions/BonFire");
    }

    static bool PromptOffered() {
        return SceneController::Get().GetInteractiveFieldByID(kBonFireField)->Owner().IsActive();
    }

    /// Long enough for a fire in full blaze to burn down to its lowest.
    void LetItDie() { world.RunSeconds(30); }

    TestWorld world;
    Ref<BonFire> fire;
};

}  // namespace

TEST_F(Bonfire, ItsPromptComesBackAsItDiesDownOnlyWhileItHasBeenStokedAtMostOnce) {
    fire->Fire();
    EXPECT_FALSE(PromptOffered());
    LetItDie();
    EXPECT_LE(fire->particle->lifetime, 1);
    EXPECT_TRUE(PromptOffered());

    for (const bool returns : {true, false}) {
        fire->Stoke();
        EXPECT_FALSE(PromptOffered());
        // Stoking brings back 3, the lifetime authored on the BonFire object itself; its Sparks
        // child has 6.
        EXPECT_FLOAT_EQ(fire->particle->lifetime, 3);
        LetItDie();
        EXPECT_EQ(PromptOffered(), returns) << fire->stokeCount;
    }
}

TEST_F(Bonfire, ItsCrackleFadesAsItDiesButNeverBelowAFifth) {
    fire->Fire();
    world.RunSeconds(2);
    const float swelling = fire->fireAudio->volume;
    EXPECT_GT(swelling, 0.5f);
    // Four times the wait in LetItDie, so the fade is over and the volume can be compared exactly
    // with its floor of 0.2.
    world.RunSeconds(120);
    EXPECT_EQ(fire->m_FireState, -1);
    EXPECT_FLOAT_EQ(fire->fireAudio->volume, 0.2f);
}
