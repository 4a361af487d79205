/*
 * Tests two machines of the block, the electric box and the air blower, on stages where the
 * machine's clips are short or empty. For the box, Kyo's chosen circuit is switched and the box is
 * then told that the switch is over, which is when its light and the console hotspot are judged.
 * The right switch decides whether a second circuit mends the box or trips it. For the blower, a
 * lever turns the air, and the force is read at positions set by the test.
 */
#include "chapters/ch07_08/block/electric_box.h"
#include "chapters/ch07_08/block/machines.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/stage.h"
#include "interaction/interactive_field_test.h"
#include "platform/audio/audio.h"

namespace {

// In the order of the box's own `circuits` list, so that `Work(2)` means `Circuit2`.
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
    // The hotspot starts closed and is opened when the box is mended, so its being active stands
    // for the repair.
    bool Mended() { return Story().GetInteractiveFieldByID(8304)->Owner().IsActive(); }

    /// Kyo switches that circuit, and the box answers once the switch is over.
    void Work(int circuit) {
        // The box takes the circuit to switch from Kyo, so this must be set before `SwitchCuit`.
        // The 0.4 seconds outlast the 0.2 second switching clips, and only then is the box told to
        // judge the result.
        KYO_Character08::Get()->electricBoxCircuit = kCircuits[circuit];
        Box().SwitchCuit();
        world.RunSeconds(0.4f);
        Box().SwitchCuitComplete();
        world.Run();
    }
};

TEST_F(ElectricBox, WithTheRightSwitchOnTwoCircuitsMendItAndAThirdUndoesIt) {
    // The right switch comes first: with it off, the second circuit would trip the box.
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
    // The light still shows the clip of the second step, so the light alone does not tell that the
    // third circuit has broken the link; `CheckLinked` does.
    EXPECT_FALSE(Box().CheckLinked());
}

TEST_F(ElectricBox, WithTheRightSwitchOffASecondCircuitTripsEveryCircuit) {
    Work(0);
    Work(2);
    // Both circuits drop out, not just the one that was switched last, so the count is 0 and the
    // light steps back down.
    EXPECT_EQ(Box().GetCircuitLinkCount(), 0);
    EXPECT_EQ(Light(), "lighton_weak2toweak1");
    EXPECT_FALSE(Mended());
    // Tripped, it can still be mended.
    world.Get<ElectricBoxSwitchAnimationStateListener>("RightSwitch").Switch();
    Work(0);
    Work(2);
    EXPECT_TRUE(Mended());
}

TEST_F(ElectricBox, EachCircuitOnHumsItsOwnLoopAndOffSilencesOnlyThat) {
    // The loops are named after the circuit's index. Only 0 and 2 are defined because the test
    // works only those.
    for (const char* hum : {"ElectricBoxCircuitOnLoop0", "ElectricBoxCircuitOnLoop2"}) {
        world.Define("sounds", fmt::format("{0}: {{file: hum_loop, clip: {0}, loop: true}}", hum));
    }
    world.Get<ElectricBoxSwitchAnimationStateListener>("RightSwitch").Switch();
    Work(0);
    Work(2);
    EXPECT_TRUE(Audio::IsPlaying("ElectricBoxCircuitOnLoop0"));
    EXPECT_TRUE(Audio::IsPlaying("ElectricBoxCircuitOnLoop2"));
    // Working a circuit that is on turns it off. One of two remains, and the light steps down from
    // strong.
    Work(0);
    EXPECT_FALSE(Audio::IsPlaying("ElectricBoxCircuitOnLoop0"));
    EXPECT_TRUE(Audio::IsPlaying("ElectricBoxCircuitOnLoop2"));
    EXPECT_EQ(Light(), "lighton_weak2toweak1");
}

}  // namespace

namespace {

/// The air blower on the block's floor, right of where its air reaches a throw, and its lever.
class AirBlower : public Stage {
protected:
    AirBlower() {
        world.Define("rigs", R"(
blower_part:
  bones: {root: {}}
  animations: {stay: {}, stay2: {}, changemode01: {length: 0.2}, changemode1: {length: 0.2}, turntomode01: {length: 0.2},
               turntomode02: {length: 0.2}, work_mode01: {}, work_mode02: {}}
)");
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KYO_Character08, listener: KYO_AnimationStateListener08}
- {use: dd, at: [-1.5, 0], class: DD_Character08, listener: DD_AnimationStateListener08}
- name: Blower
  at: [10, 0.5]
  BoxShape: {size: [1, 1, 1]}
  RigidBody: {kinematic: true}
  SkeletonAnimation: {globalID: 8342, rig: blower_part, animation: work_mode02}
  AirblowerListener: {kyoInteractPos: ./KyoPushes}
  children: [{name: KyoPushes, at: [-1, -0.5]}]
- {name: Lever, SkeletonAnimation: {globalID: 8341, rig: blower_part, animation: stay}, AirblowerSwitchListener: {}}
)");
    }

    AirblowerListener& Blower() { return world.Get<AirblowerListener>("Blower"); }

    void PullLever() {
        world.Get<AirblowerSwitchListener>("Lever").Switch();
        // Half a second leaves room for two of the lever's and blower's 0.2 second clips in
        // succession.
        world.RunSeconds(0.5f);
    }
};

TEST_F(AirBlower, ItLiftsAThrowOnlyWhileTurnedUpwardsAndRightOfItsMark) {
    // The blower is moved and asked in the same frame, so the force has to follow from where it
    // stands now.
    const auto liftAt = [&](float x) {
        Blower().Owner().SetX(x);
        return Blower().GetContributeForce();
    };
    EXPECT_EQ(liftAt(700), Vec3(0));
    PullLever();
    EXPECT_EQ(liftAt(700), Vec3(0, 160, 0));
    // Still turned upwards, but at 645 there is no lift while at 700 there is, so the mark lies
    // between the two.
    EXPECT_EQ(liftAt(645), Vec3(0));
    PullLever();
    EXPECT_EQ(liftAt(700), Vec3(0)) << "a second pull turns it back";
}

}  // namespace
