#include "chapters/ch07_08/tent/leaf.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/stage.h"

using namespace Scene07;

namespace {

/// Kyo stands by the tiny house with the leaf at his wheels; the leaf flies to a point up and to the left.
class Leaf : public Stage {
protected:
    Leaf() {
        world.Define("rigs", "leaf: {bones: {root: {}}, animations: {Stay: {}, walk_withKYO: {}, fly_withKYO3: {}}}");
        world.Define("sounds",
                     "LeafTaked: {file: hum_loop, clip: LeafTaked}\nLeafPicked: {file: hum_loop, clip: LeafPicked}");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character07, listener: KYO_AnimationStateListener07}
- {use: dd, at: [-8, 0], class: DDCharacter, listener: DDListener, together: false}
- {name: Scene, children: [{name: DynamicObjects, children: [{name: Items}]}]}
- {name: Instances}
- {name: Sky, at: [-6, 5, 0]}
- name: TheLeaf
  at: [0.5, 0.2]
  RigidBody: {kinematic: true}
  SkeletonAnimation: {globalID: 7301, rig: leaf, animation: Stay}
  LeafAnimationStateListener: {flySpeed: 5, flyTarget: Sky}
  children: [{name: Reach, SphereShape: {radius: 0.6, trigger: true}, SceneTrigger: {triggerID: 7302, initOpen: true}}]
)");
        leaf = Find("TheLeaf")->Get<LeafAnimationStateListener>();
        kyo07 = KYO_Character07::Get();
        kyo07->pickUpItemTriggerID = Item::kLeaf;
        kyo07->aniStateListener->HandleEvent(kyo07->ani->State(), 0, "A_Kyo_pickup");
    }

    Ref<LeafAnimationStateListener> leaf;
    Ref<KYO_Character07> kyo07;
};

}  // namespace

TEST_F(Leaf, ItWalksWithKyoWhileHeCarriesIt) {
    ASSERT_TRUE(kyo07->holdTinyObject);
    EXPECT_EQ(leaf->Owner().Parent(), kyo07->tinyObject);
    world.Run(2);
    EXPECT_EQ(leaf->curState, "Stay");
    Joypad().x = 1;
    world.Run(3);
    EXPECT_EQ(leaf->curState, "walk_withKYO");
    Joypad().x = 0;
    world.Run(3);
    EXPECT_EQ(leaf->curState, "Stay");
}

// It used to stay under his hand, and be dragged off its way by his every move, so that it never arrived.
TEST_F(Leaf, OnceLetGoItFliesToItsPointWhateverKyoDoes) {
    const Vec3 sky = Find("Sky")->Position();
    leaf->FlyAaway();
    EXPECT_FALSE(kyo07->holdTinyObject);
    EXPECT_EQ(leaf->Owner().Parent(), Find("Scene/DynamicObjects/Items"));
    kyo07->Owner().Translate({1.8f, 0, 0});
    Walk(+1, 3);
    EXPECT_LT(glm::distance(Find("TheLeaf")->Position(), sky), 0.1f);
    EXPECT_FALSE(Find("TheLeaf")->Get<LeafAnimationStateListener>()) << "its flight is over for good";
}
