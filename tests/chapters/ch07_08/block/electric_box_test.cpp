#include "chapters/ch07_08/block/electric_box.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"

namespace {

constexpr int kCircuits[] = {8350, 8351, 8352};

/// The box with three circuits and its right switch, beside Kyo.
class ElectricBox : public Stage {
protected:
    ElectricBox() {
        world.Define("rigs", R"(
box_part:
  bones: {root: {}}
  animations: {stay: {}, stay2: {}, "on": {length: 0.2}, "off": {length: 0.2}, stay_lighton: {}, stayon: {}, stayoff: {},
               lighton: {}, lighton_weak1toweak2: {}, lighton_weak2tostrong: {}, lighton_weak2toweak1: {},
               light_staystrong: {}, light_stayweak1: {}, light_stayweak2: {}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- name: Box
  SkeletonAnimation: {globalID: 8316, rig: box_part, animation: stay2}
  ElectricBoxAnimationStateListener: {circuits: [Circuit0, Circuit1, Circuit2], rightSwitch: RightSwitch}
- {name: Circuit0, SkeletonAnimation: {globalID: 8350, rig: box_part, animation: stay}, ElectricBoxCircuitAnimationStateListener: {}}
- {name: Circuit1, SkeletonAnimation: {globalID: 8351, rig: box_part, animation: stay}, ElectricBoxCircuitAnimationStateListener: {}}
- {name: Circuit2, SkeletonAnimation: {globalID: 8352, rig: box_part, animation: stay}, ElectricBoxCircuitAnimationStateListener: {}}
- {name: RightSwitch, SkeletonAnimation: {globalID: 8312, rig: box_part, animation: stayoff}, ElectricBoxSwitchAnimationStateListener: {}}
- {name: Console, SkeletonAnimation: {globalID: 8317, rig: box_part, animation: stay}, AnimationStateListener: {}}
- {use: hotspot, field: 8304, at: [20, 0], who: [kyo, dd], open: false}
)");
    }

    ElectricBoxAnimationStateListener& Box() { return world.Get<ElectricBoxAnimationStateListener>("Box"); }
    std::string Light() { return Box().curState; }
    bool Mended() { return Story().GetInteractiveFieldByID(8304)->Owner().IsActive(); }

    /// Kyo switches that circuit, and the box answers once the switch is over.
    void Work(int circuit) {
        KYO_Character08::Get()->electricBoxCircuit = kCircuits[circuit];
        Box().SwitchCuit();
        world.RunSeconds(0.4f);
        Box().SwitchCuitComplete();
        world.Run();
    }
};

TEST_F(ElectricBox, WithTheRightSwitchOnTwoCircuitsMendItAndAThirdUndoesIt) {
    world.Get<ElectricBoxSwitchAnimationStateListener>("RightSwitch").Switch();
    Work(0);
    EXPECT_EQ(Light(), "lighton_weak1toweak2");
    EXPECT_FALSE(Mended());
    Work(1);
    EXPECT_EQ(Light(), "lighton_weak2tostrong");
    EXPECT_TRUE(Mended());
    EXPECT_EQ(world.Get<AnimationStateListener>("Console").curState, "lighton");
    Work(2);
    EXPECT_EQ(Light(), "lighton_weak2tostrong");
    EXPECT_FALSE(Box().CheckLinked());
}

TEST_F(ElectricBox, WithTheRightSwitchOffASecondCircuitTripsEveryCircuit) {
    Work(0);
    Work(2);
    EXPECT_EQ(Box().GetCircuitLinkCount(), 0);
    EXPECT_EQ(Light(), "lighton_weak2toweak1");
    EXPECT_FALSE(Mended());
    // Tripped, it can still be mended.
    world.Get<ElectricBoxSwitchAnimationStateListener>("RightSwitch").Switch();
    Work(0);
    Work(2);
    EXPECT_TRUE(Mended());
}

}  // namespace
