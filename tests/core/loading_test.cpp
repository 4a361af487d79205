/*
 * Tests the loader that creates objects from templates on a later frame, both through direct calls
 * and through behaviour tree nodes. The fixture maps resource 9901 to a template and builds
 * Instances, which carries the loader and receives the objects that name no parent.
 */
#include "core/load_asyn_object.h"
#include "platform/skeleton/skeleton.h"
#include "support/test_world.h"

namespace {

class Loading : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    Loading() {
        Define("templates", "visitor: {Skeleton: {rig: kyo}}");
        Define("resources", "9901: visitor");
        Build("[{name: Instances, LoadAsynObject: {}}, {name: Porch, at: [5, 5]}]");
    }
};

TEST_F(Loading, AnObjectArrivesOnALaterFrameWhereItWasOrdered) {
    int calls = 0;
    // With these flags the guest arrives flipped and inactive. Its position is absolute: it stands
    // at (1, 2, 3) although its parent is at (5, 5).
    LoadAsynObject::Get()->LoadObject(9901, {1, 2, 3}, true, false, "Porch", "Guest", [&] { ++calls; });
    LoadAsynObject::Get()->LoadObject(9901, Vec3(0));
    LoadAsynObject::Get()->LoadObject(9902, Vec3(0), false, true, "", "", [&] { ++calls; });
    EXPECT_FALSE(Find("Guest"));
    Run(5);

    // Resource 9902 is not defined, so its order ends in a fault and its callback is never run.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Find("Porch/Guest")->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(Find("Guest")->IsActive());
    EXPECT_TRUE(Get<Skeleton>("Guest").flipX);
    EXPECT_TRUE(Find("Instances/visitor(Clone)")->IsActive());
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("9902")));
}

TEST_F(Loading, ANodeWaitsForItsObjectAndLoadsItOnlyOnce) {
    Build(R"(
- name: Story
  BehaviourTree:
    - repeat: [{LoadObject: {resourceID: 9901, rename: Guest}}, {activate: Guest}])");
    // The repeat passes the load node many times in 20 frames, and a node that ordered anew each
    // time would leave more than one child.
    Run(20);
    EXPECT_EQ(Find("Instances")->Children().size(), 1u);
    EXPECT_TRUE(Find("Guest")->IsActive());
}

TEST_F(Loading, OneThatArrivesHiddenCanBePlayedAndWaitedFor) {
    Define("templates", "actor: {SkeletonAnimation: {rig: kyo, globalID: 7}, AnimationStateListener: {}}");
    // The last node deactivates Story itself, so the wait below ends only when the load and the
    // animation before it are done.
    Build(R"(
- name: Story
  BehaviourTree:
    - LoadObjectByPath: {resourcePath: actor, parent: Porch}
    - {use: play, who: 7, animation: KYO_switchcharacter}
    - deactivate: .)");
    EXPECT_TRUE(RunUntil([] { return !Find("Story")->IsActive(); }));
    EXPECT_TRUE(Find("Porch/actor(Clone)")->IsActive());
}

}  // namespace
