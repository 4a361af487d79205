/*
 * Tests skeletal animation on small rigs written as YAML text: playback and its notifications,
 * bone poses, slots, rig errors and objects tied to bones. The fixture defines the rigs, builds
 * one doll and subscribes a diary to its animation state; a test then plays something, runs the
 * world for some frames and compares the diary's lines or a bone's place. Handlers kept in the
 * diary run in the middle of a notification, which is how changes made during playback are tried.
 * Sixty frames make a second, so an animation of length 0.5 takes thirty.
 */
#include "platform/skeleton/skeleton.h"

#include <map>

#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/bone_mirror.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The hand is listed before its parent, so a rig must load whatever the order of its bones. At
// rest the doll's hand is at (0 + 0 + 1, 0 + 2 + 0) = (1, 2), and the positions expected below
// build on that.
constexpr const char* kRigs = R"(
doll:
  bones:
    hand: {parent: arm, at: [1, 0]}
    root: {}
    arm: {parent: root, at: [0, 2]}
  slots:
    eyes: {bone: root, attachments: {open: a, shut: b}}
    spare: {bone: root}
  animations:
    a: {length: 0.5, events: {0.4: late, 0: [first, second], 0.5: last}}
    b: {length: 0.5}
    c: {length: 0.5}
    raise: {length: 0.05, bones: {arm: {angle: [0, 90]}, root: {x: [0, 3]}}}
    droop: {bones: {arm: {angle: -90}}}
    wink: {slots: {eyes: {show: {0: open, 0.5: shut}}}}
tall_doll:
  extends: doll
  scale: 2
  bones: {arm: {at: [0, 3]}}
  animations:
    a: {like: [slide, {motion: slide, from: 1, to: 2, gain: 2, on: {root: arm}}], length: 2}
    b: {like: {motion: slide, repeat: 4}}
)";

/// Writes down every notification, and runs whatever a test has asked for on hearing one.
struct Diary : Referable, AnimationObserver {
    std::vector<std::string> lines;
    std::map<std::string, std::function<void()>> on;

    // The line is stored before its handler runs, so whatever the handler causes is written after
    // it. The contains check matters: on[line] alone would insert an empty function, and calling
    // that throws.
    void Write(const std::string& line) {
        lines.push_back(line);
        if (on.contains(line)) on[line]();
    }
    void HandleStart(AnimationState& state, int track) override { Write("start " + state.Current(track)); }
    void HandleEnd(AnimationState& state, int track) override { Write("end " + state.Current(track)); }
    void HandleComplete(AnimationState& state, int track, int loops) override {
        Write(fmt::format("complete {} {}", state.Current(track), loops));
    }
    void HandleEvent(AnimationState&, int, const std::string& event) override { Write(event); }
};

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        // Neither rig has a tail, so an animation that borrows this motion has to cope with a key
        // for a missing bone.
        world.Define("motions", "slide: {ease: linear, bones: {root: {x: [0, 1]}, tail: {x: 9}}}");
        world.Define("rigs", kRigs);
        doll = &Make("doll");
        doll->State().Subscribe(diary);
        world.Run();
    }

    // The object is inactive while the skeleton is added and given its rig, so the skeleton first
    // becomes active with the rig name in place.
    static Skeleton& Make(const std::string& rig) {
        Object& object = Object::Create(rig);
        object.SetActive(false);
        Skeleton& skeleton = object.Add<Skeleton>();
        skeleton.rig = rig;
        object.SetActive(true);
        return skeleton;
    }
    void Play(const char* name, bool loop = false, int track = 0) { doll->State().SetAnimation(track, name, loop); }

    TestWorld world;
    Skeleton* doll;
    Diary diary;
};

// Compares x and y only, so it takes flat and three-dimensional positions alike, and allows for
// rounding after rotations.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

}  // namespace

TEST_F(SkeletonTest, OneShotsAndLoopsNotifyInOrder) {
    Play("a");
    world.Run(30);
    // Events fire by time, not in the order written in the rig, and one placed at the very end
    // (0.5) still comes before the completion.
    EXPECT_THAT(diary.lines, ElementsAre("start a", "first", "second", "late", "last", "complete a 1", "end a"));
    EXPECT_TRUE(doll->State().IsEmpty(0));

    diary.lines.clear();
    // One frame now covers 70 / 60 = 1.17 seconds, which passes the end of the 0.5 second loop
    // twice, hence two completions in a single frame.
    doll->State().timeScale = 70;
    Play("b", true);
    world.Run();
    doll->State().ClearTrack(0);
    // Clearing a track that is already empty must not notify again, so only one "end b" is
    // expected.
    doll->State().ClearTrack(0);
    EXPECT_THAT(diary.lines, ElementsAre("start b", "complete b 1", "complete b 2", "end b"));
}

TEST_F(SkeletonTest, WhatAHandlerSetsSurvives) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"start b", {"start b", "end b", "start c"}},
        {"complete b 1", {"start b", "complete b 1", "end b", "start c"}},
        {"end b", {"start b", "complete b 1", "end b", "start c"}},
    };
    for (const auto& [moment, expected] : cases) {
        // Clearing comes before the diary is emptied, because ending the c left over from the
        // previous case writes a line of its own.
        doll->State().ClearTracks();
        diary.lines.clear();
        diary.on = {{moment, [&] { Play("c", true); }}};
        Play("b");
        EXPECT_TRUE(world.RunUntil([&] { return doll->State().Current(0) == "c"; }, 1)) << moment;
        world.Run(5);
        EXPECT_EQ(diary.lines, expected) << moment;
    }
}

TEST_F(SkeletonTest, WhatIsSetDuringAReplacementLoses) {
    // The handler runs while c is already taking b's place. Its request is dropped without so much
    // as a "start raise", unlike one made when b ends by itself, as in the test above.
    diary.on["end b"] = [&] { Play("raise"); };
    Play("b");
    Play("c");
    EXPECT_THAT(diary.lines, ElementsAre("start b", "end b", "start c"));
    EXPECT_EQ(doll->State().Current(0), "c");
}

TEST_F(SkeletonTest, AReplacedAnimationFiresNoMoreEvents) {
    // Both first and second are due at time 0. Once the handler for first has replaced a, second
    // must stay silent.
    diary.on["first"] = [&] { Play("b"); };
    Play("a");
    world.Run(5);
    EXPECT_THAT(diary.lines, ElementsAre("start a", "first", "end a", "start b"));
}

TEST_F(SkeletonTest, LaterObserversStillHearWhichAnimationCompleted) {
    Diary second;
    doll->State().Subscribe(second);
    diary.on["complete b 1"] = [&] { Play("c"); };
    Play("b");
    world.Run(30);
    // The diary's lines are built from Current(), so "complete b 1" here proves that b was still
    // current for this observer although an earlier handler had asked for c. The order is left
    // open, since nested notifications may reach a second observer differently.
    EXPECT_THAT(second.lines, testing::UnorderedElementsAre("start b", "complete b 1", "end b", "start c"));
    EXPECT_EQ(doll->State().Current(0), "c");
}

TEST_F(SkeletonTest, BadRequestsAreReportedAndLeaveItPlaying) {
    // Each start of b asks for b again, which would go on for ever; the state has to give up,
    // report it and keep b.
    diary.on["start b"] = [&] { Play("b"); };
    Play("b");
    Play("nonsense");
    EXPECT_EQ(doll->State().Current(0), "b");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("never settle"), HasSubstr("no animation \"nonsense\"")));
}

TEST_F(SkeletonTest, TheFinalPoseShowsAtCompletionAndStays) {
    Object& hand = Object::Create("hand", doll->Owner());
    hand.Add<BoneMirror>();
    doll->State().Unsubscribe(diary);
    doll->State().Subscribe(diary);
    doll->flipX = true;
    Play("droop");
    world.Run(20);

    // The mirrored object must already be in the final pose when completion is heard. With the
    // root at 3 and the arm at 90 degrees the hand is at (3 + 0, 2 + 1), and the flip makes that
    // (-3, 3).
    diary.on["complete raise 1"] = [&] { EXPECT_THAT(hand.Position(), IsAt(-3, 3)); };
    Play("raise");
    // Bone answers for the animation just set, whose first keys equal the rest pose, while
    // DrawnBone still holds the last frame's pose with the arm drooping: (0, 2 - 1).
    EXPECT_THAT(doll->Bone("hand").position, IsAt(-1, 2));
    EXPECT_THAT(doll->DrawnBone("hand").position, IsAt(0, 1));
    world.Run(20);
    EXPECT_EQ(diary.lines.back(), "end raise");
    EXPECT_THAT(doll->DrawnBone("hand").position, IsAt(-3, 3));

    doll->SetToRestPose();
    EXPECT_THAT(doll->Bone("hand").position, IsAt(-1, 2));
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysUntilItIsCleared) {
    Play("droop", true, 1);
    Play("raise");
    world.Run(20);
    // Track 0 moves the root to 3, but track 1 keeps the arm at -90 degrees, so the hand is at (3,
    // 2 - 1). Clearing track 1 lets the arm's 90 degrees through without another frame.
    EXPECT_THAT(doll->Bone("hand").position, IsAt(3, 1));
    doll->State().ClearTrack(1);
    EXPECT_THAT(doll->Bone("hand").position, IsAt(3, 3));
}

TEST_F(SkeletonTest, RigsExtendAndAnimationsLayerMotions) {
    Skeleton& tall = Make("tall_doll");
    tall.State().Subscribe(diary);
    tall.State().SetAnimation(0, "a", false);
    tall.State().Update(1.5f);
    // At 1.5 of 2 seconds the first slide is at 0.75. The second runs from 1 to 2, so it is
    // halfway, and its gain of 2 makes that 1 on the arm. The hand's own 1 is added and the rig's
    // scale doubles the sum.
    EXPECT_THAT(tall.Bone("hand").position, IsAt(2 * (0.75f + 1 + 1), 2 * 3));
    // The doll's own a has events at 0 and 0.4; their absence shows that an animation of the same
    // name replaces the inherited one whole.
    EXPECT_THAT(diary.lines, ElementsAre("start a"));

    tall.State().SetAnimation(0, "b", false);
    tall.State().Update(2.25f);
    // After 2.25 seconds the third of four rounds is a quarter done. Running past the last round
    // leaves the root at the end of the slide, not back at its beginning.
    EXPECT_THAT(tall.Bone("root").position, IsAt(2 * 0.25f, 0));
    tall.State().Update(9);
    EXPECT_THAT(tall.Bone("root").position, IsAt(2, 0));
}

TEST_F(SkeletonTest, AnEmptiedSlotStaysEmptyWhateverIsPlayed) {
    Play("wink");
    world.Run(40);
    doll->SetAttachment("eyes", "");
    doll->SetAttachment("spare", "open");
    EXPECT_THAT(doll->Attachment("eyes"), IsEmpty());
    EXPECT_EQ(doll->Attachment("spare"), "open");
    // Filling the slot again only lifts the emptiness; what shows is the animation's choice, shut,
    // not the attachment passed in.
    doll->SetAttachment("eyes", "open");
    EXPECT_EQ(doll->Attachment("eyes"), "shut");
}

TEST_F(SkeletonTest, MalformedRigsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{extends: RIG}", "extends itself"},
        {"{bones: {a: {parent: b}, b: {parent: a}}}", "its own parent"},
        {"{bones: {a: {angel: 3}}}", "angel"},
        {"{animations: {x: {like: y}, y: {like: x}}}", "like itself"},
        {"{animations: {x: {bones: {leg: {x: 1}}}}}", "unknown bone"},
        {"{animations: {x: {events: {2: late}}}}", "outside a length"},
        {"{animations: {x: {length: 0}}}", "at least"},
    };
    for (int i = 0; auto [rig, fault] : cases) {
        const std::string name = i++ ? fmt::format("broken{}", i) : "RIG";
        world.Define("rigs", name + ": " + rig);
        Make(name).Lint();
        EXPECT_THAT(world.TakeFaults(), testing::Contains(testing::AllOf(HasSubstr(":1: "), HasSubstr(fault))));
    }
}

TEST_F(SkeletonTest, AHeldObjectChangesSidesAFrameAfterItsHolder) {
    Object& key = Object::Create("Key");
    key.SetZ(0.25f);
    BoneFollower& follower = key.Add<BoneFollower>();
    follower.skeleton = doll;
    follower.boneName = "hand";
    follower.followZPosition = follower.followBoneRotation = false;
    follower.followFlip = true;
    follower.offset = {-0.3f, -0.75f, 0};
    follower.initRotation = {0, 0, 30};
    world.Run();
    // The hand at (1, 2) plus the offset (-0.3, -0.75). Flipped, both the hand's x and the
    // offset's x change sign, giving -1 + 0.3, and the initial turn of 30 degrees becomes 330.
    EXPECT_THAT(key.Position(), IsAt(0.7f, 1.25f));

    doll->flipX = true;
    world.Run();
    // In the first frame after the flip the key still has its old side; only the second frame
    // turns it.
    EXPECT_EQ(key.LocalScale().x, 1);
    world.Run();
    EXPECT_THAT(key.Position(), IsAt(-0.7f, 1.25f));
    EXPECT_EQ(key.Position().z, 0.25f);
    EXPECT_EQ(key.LocalScale().x, -1);
    EXPECT_NEAR(key.Rotation().z, 330, 1e-3);

    follower.boneName = "foot";
    // Two frames with an unknown bone give a single fault, and the key stays where it was.
    world.Run(2);
    EXPECT_THAT(key.Position(), IsAt(-0.7f, 1.25f));
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("Bone not found: foot")));
}

TEST_F(SkeletonTest, AConstraintTurnsItsBoneWhileEnabled) {
    struct Winch : BoneConstraint {
        float Constrain(float angle) override { return angle + 30; }
    };
    Object& arm = Object::Create("arm", doll->Owner());
    arm.Add<BoneMirror>();
    Winch& winch = arm.Add<Winch>();
    world.Run(3);
    // The constraint is handed the angle it returned last, so three frames add up to 90 degrees
    // and the hand stands straight above the arm. Disabling it gives the bone back its own angle
    // at once, without a frame in between.
    EXPECT_THAT(doll->Bone("hand").position, IsAt(0, 3));
    winch.SetEnabled(false);
    EXPECT_THAT(doll->Bone("hand").position, IsAt(1, 2));
}
