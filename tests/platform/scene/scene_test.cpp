/*
 * Checks the order in which objects and components come to life, step and go, and with it scene
 * changes, routines, signals, lookup, transforms and pools. Probes report each callback to the
 * Diary as "name.event", and the tests compare the whole sequence as one string. A reaction stored
 * under such an event runs inside that callback, which is how a test destroys, activates or loads
 * something in the middle of a frame. Most tests call Begin first, so that creation and the first
 * frame are already out of the diary.
 */
#include "platform/content/types.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/signal.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// What the probes have seen, and what they are to do when they see it.
struct Diary : Service {
    std::string seen;
    // Keyed by the full event, such as "a.step". A reaction is used up when it runs, so a test
    // that needs it again has to store it again.
    std::map<std::string, std::function<void()>> reactions;

    void Note(const std::string& event) {
        seen += seen.empty() ? event : " " + event;
        // The entry is taken out of the map before it is called, so the reaction may note further
        // events, or store a new one under the same key, without running itself again.
        if (auto reaction = reactions.extract(event)) reaction.mapped()();
    }
    // Empties the diary as it reads it, so the next expectation sees just what came after.
    std::string Take() { return std::exchange(seen, ""); }
};

struct Probe : Component {
    // Chooses when in the frame this probe steps. It can be set from the objects' text, as in
    // "Probe: Pads".
    Phase phase = Phase::Steps;
    SETTINGS(Component, phase)

    void Note(const char* event) { Use<Diary>().Note(Owner().Name() + "." + event); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Step() override { Note("step"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    Phase StepPhase() const override { return phase; }
};

struct Waiter : Component {
    int physicsSteps = 0;
    void PhysicsStep() override { ++physicsSteps; }

    // Records the frame in which the wait ended. The caller's variable must outlive the routine,
    // since it is written through the pointer on resuming.
    Routine Wait(Pause pause, std::int64_t* frame) {
        co_await pause;
        *frame = Time::FrameCount();
    }
    // Switching the object off ends the routine, but only at its next wait: "closed" is still
    // noted, while "survived" is not, even though the object is active again by then.
    Routine CloseOwnObject() {
        co_await NextFrame();
        Owner().SetActive(false);
        Use<Diary>().Note("closed");
        Owner().SetActive(true);
        co_await NextFrame();
        Use<Diary>().Note("survived");
    }
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { Use<Types>().Add<Probe, Waiter>(); }
    // Runs before the world is torn down. Probes destroyed with it still write to the diary, and a
    // leftover reaction could refer to locals of a test that has already returned.
    ~SceneTest() override { diary.reactions.clear(); }

    void Begin(const std::string& objects) {
        world.Build(objects);
        world.Run();
        diary.Take();
    }

    // Must come before the diary, which is a service looked up in this world.
    TestWorld world;
    Diary& diary = Use<Diary>();
};

TEST_F(SceneTest, AllAreCreatedBeforeAnyStartsEvenIfOneClosesItsObject) {
    diary.reactions["b.create"] = [] { Find("b")->SetActive(false); };
    world.Build(R"(
- {name: pad, Probe: Pads}
- {name: a, Probe: ~}
- {name: b, Probe: ~, children: [{name: c, Probe: ~}]}
- {name: off, Probe: {enabled: false}}
- {name: asleep, active: false, Probe: ~})");
    // Creation goes through the whole list before the first enable. Closing b in its own create
    // doesn't stop its child c from being created, but neither is enabled. A disabled probe is
    // created too; one on an inactive object isn't.
    EXPECT_EQ(diary.Take(), "pad.create a.create b.create c.create off.create pad.enable a.enable");
    world.Run();
    // Starts follow the order of building, steps follow the phase: pad was built first but steps
    // after a.
    EXPECT_EQ(diary.Take(), "pad.start a.start a.step pad.step");
}

TEST_F(SceneTest, WhatACallbackActivatesStartsWhenThatCallbackReturns) {
    Begin("[{name: a, Probe: ~}, {name: late, active: false, Probe: ~}, {name: b, Probe: ~}]");
    diary.reactions["a.step"] = [&] {
        Find("late")->SetActive(true);
        // A callback nested in a.step returns here, and "late" must not start yet. It waits for
        // the outer one, which is why "returning" comes before late.start.
        RunCallback(diary, [] {});
        diary.Note("returning");
    };
    world.Run();
    EXPECT_EQ(diary.Take(), "a.step late.create late.enable returning late.start b.step");
}

TEST_F(SceneTest, DestructionFromInsideCallbacks) {
    Begin("[{name: a, Probe: ~, children: [{name: b, Probe: ~}]}, {name: c, Probe: ~}]");
    const Ref<Object> b = Find("b");
    diary.reactions["a.step"] = [&] {
        Find("a")->Destroy();
        // Lookup stops finding a destroyed object and its children at once, while their disable
        // and destroy callbacks wait until the frame's steps are over, after c.step.
        EXPECT_FALSE(Find("b"));
        EXPECT_FALSE(b->Get<Probe>());
    };
    diary.reactions["b.destroy"] = [] { Find("c")->Get<Probe>()->Destroy(); };
    // The probe on c is destroyed during the clean-up and is cleared away in that same pass;
    // otherwise c.step would appear again in the second frame.
    world.Run(2);
    EXPECT_EQ(diary.Take(), "a.step c.step a.disable b.disable a.destroy b.destroy c.disable c.destroy");

    Object::Create("takes the vacant slot");
    // The new object may occupy the place b had, and the old reference must still read as empty
    // instead of pointing to the newcomer.
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, AFaultAbandonsOneCallbackAndIsLoggedOnce) {
    Begin("- {name: a, Probe: ~}\n- {name: b, Probe: ~}");
    for (int frame = 0; frame < 2; ++frame) {
        // Using the result of a failed lookup raises the fault and ends a's step; b steps all the
        // same. It happens in both frames, yet one entry is expected, with the line of the
        // object's text and its component.
        diary.reactions["a.step"] = [&] { diary.Note(Find("nothing")->Name()); };
        world.Run();
        EXPECT_EQ(diary.Take(), "a.step b.step");
    }
    EXPECT_THAT(world.TakeFaults(), ElementsAre(testing::MatchesRegex(R"(test:1: .* \(Probe on a\))")));
}

TEST(SceneChange, TheRequestingCallbackEndsAndNothingElseRuns) {
    TemporaryFolder content;
    content.Write("scenes.yaml", "{mainMenu: Menu, scenes: {Menu: menu.yaml}}");
    content.Write("menu.yaml", "- {name: menu, Probe: ~}");
    TestWorld world({content.Path()});
    Use<Types>().Add<Probe>();
    Diary& diary = Use<Diary>();
    world.Build("[{name: a, Probe: ~}, {name: b, Probe: ~}]");
    world.Run();
    diary.Take();

    diary.reactions["a.step"] = [&] {
        Scenes::Load("Nowhere");
        // Asking for a scene doesn't cut the callback short: what follows still runs, even a
        // nested callback. After that b gets no step, the old scene is taken down and the menu is
        // created, to be started in a later frame.
        RunCallback(diary, [&] { diary.Note("stored"); });
    };
    // By now a has had its destroy callback, but its probe must still be reachable, so that
    // objects going down together can refer to each other.
    diary.reactions["b.destroy"] = [a = Find("a")->Get<Probe>()] { EXPECT_TRUE(a); };
    world.Run();
    EXPECT_EQ(diary.Take(), "a.step stored a.disable b.disable a.destroy b.destroy menu.create menu.enable");
    EXPECT_THAT(world.TakeFaults(), ElementsAre(HasSubstr("unknown scene \"Nowhere\"")));
}

TEST(SceneChange, ByNameOrIndexAndOnlyAnUnknownOneIsAFault) {
    TemporaryFolder content;
    content.Write("scenes.yaml", "{mainMenu: Menu, scenes: {Menu: menu.yaml, Later: , Field: field.yaml}}");
    content.Write("menu.yaml", "- {name: menu}");
    content.Write("field.yaml", "- {name: field}");
    // An index counts from the game's own first scene, so these are looked up.
    const auto indexOf = [](std::string_view name) {
        const auto& list = Use<Scenes>().List();
        // A name that isn't listed gives the length of the list, an index one past the last scene.
        // The "past the end" case depends on this.
        return static_cast<int>(std::ranges::find(list, name, &Scenes::Entry::name) - list.begin());
    };
    // "Later" is listed without a file and leads to the main menu without a fault. An unknown name
    // or index leads there too, but with one.
    const struct {
        const char* load;
        bool byIndex;
        const char* scene;
        size_t faults;
    } cases[] = {
        {"Field", true, "Field", 0}, {"Field", false, "Field", 0}, {"Menu", true, "Menu", 0},
        {"Later", true, "Menu", 0},  {"Later", false, "Menu", 0},  {"past the end", true, "Menu", 1},
        {"Feild", false, "Menu", 1},
    };
    for (const auto& c : cases) {
        TestWorld world({content.Path()});
        world.Load("Field");
        world.Run();
        ASSERT_TRUE(Find("field"));
        c.byIndex ? Scenes::Load(indexOf(c.load)) : Scenes::Load(c.load);
        world.Run();
        SCOPED_TRACE(c.load);
        EXPECT_EQ(Use<Scenes>().Current(), c.scene);
        EXPECT_EQ(world.TakeFaults().size(), c.faults);
        // Looks for the object itself, so a scene whose name changed without its contents being
        // loaded would not pass.
        EXPECT_EQ(!!Find("menu"), c.scene == std::string("Menu"));
    }
}

TEST_F(SceneTest, WaitsAndPhysicsStepsFollowTheTimeScale) {
    Begin("- {name: a, Waiter: ~}");
    Waiter& waiter = world.Get<Waiter>("a");
    struct Case {
        float scale;
        Pause pause;
        int frames, physicsSteps;
    };
    // A frame is 1/60 of a second of real time. At scale 5 one second of game time takes 60 / 5 =
    // 12 frames, and 30 frames bring 30 × 5 = 150 physics steps. At scale 0 the next frame and
    // real seconds still arrive, but physics stands still.
    for (const Case& c : {Case{1, Seconds(0.1f), 6, 30}, Case{5, Seconds(1), 12, 150}, Case{0.2f, Seconds(0.1f), 30, 6},
                          Case{0, NextFrame(), 1, 0}, Case{0, RealSeconds(0.5f), 30, 0}}) {
        Time::SetScale(c.scale);
        waiter.physicsSteps = 0;
        const std::int64_t began = Time::FrameCount();
        std::int64_t ended = 0;
        waiter.StartRoutine(waiter.Wait(c.pause, &ended));
        world.Run(30);
        EXPECT_EQ(ended - began, c.frames) << c.scale;
        EXPECT_EQ(waiter.physicsSteps, c.physicsSteps) << c.scale;
    }

    float velocity = 3;
    // The scale is still 0 from the last case, so no time passes in a frame. The damping must
    // return its start and keep the velocity, not divide by zero.
    EXPECT_EQ(SmoothDamp(1, 9, velocity, 0.1f), 1);
    EXPECT_EQ(velocity, 3);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Begin("- {name: a, Waiter: ~}");
    Waiter& waiter = world.Get<Waiter>("a");
    waiter.StartRoutine(waiter.CloseOwnObject());
    // Ticks fall on every sixth frame. The first comes while the object is active, the second
    // after it was switched off, and destroying the component stops the rest, though twelve more
    // frames would allow two.
    waiter.Every(0.1f, 0.1f, [&] { diary.Note("tick"); });
    world.Run(6);
    waiter.Owner().SetActive(false);
    world.Run(6);
    waiter.Destroy();
    world.Run(12);
    EXPECT_EQ(diary.Take(), "closed tick tick");
}

TEST_F(SceneTest, SubscribersMayChangeDuringAnEmit) {
    Signal<> signal;
    Object& first = Object::Create("first");
    Object& second = Object::Create("second");
    // The first emit must skip the subscriber just removed and must not yet call the one just
    // added. The frame after it clears away the destroyed owner, so the second emit reaches
    // "third" alone.
    signal.Subscribe(first, [&] {
        signal.Unsubscribe(second);
        signal.Subscribe(diary, [&] { diary.Note("third"); });
        first.Destroy();
    });
    signal.Subscribe(second, [&] { diary.Note("second"); });
    signal.Emit();
    world.Run();
    signal.Emit();
    EXPECT_EQ(diary.Take(), "third");
}

TEST_F(SceneTest, FindTakesTheTailOfAPathAndPrefersTheActive) {
    Begin(R"(
- {name: Old, active: false, children: [{name: Points, children: [{name: Seat}, {name: Spare}]}]}
- {name: New, children: [{name: Points, children: [{name: Seat}]}]})");
    // Both branches end in Points/Seat, and the active one wins although it comes second; the
    // closing slash doesn't matter. An inactive object is found when nothing active matches, but a
    // path can't skip a level, so New/Seat finds nothing.
    EXPECT_EQ(Find("Points/Seat/")->Path(), "New/Points/Seat");
    EXPECT_EQ(Find("Spare")->Path(), "Old/Points/Spare");
    EXPECT_FALSE(Find("New/Seat"));
    // The search starts around the given object, so the nearby Seat is preferred even in an
    // inactive branch. Each ".." climbs one level: from Spare to Points, then to Old.
    EXPECT_EQ(FindNear(*Find("Spare"), "Seat")->Path(), "Old/Points/Seat");
    EXPECT_EQ(FindNear(*Find("Spare"), "../../Points")->Path(), "Old/Points");
}

TEST_F(SceneTest, ReparentingKeepsThePoseAndDepthsReadBackExactly) {
    Begin(R"(
- {name: mirror, at: [3.3, 1, 5.7], rotation: 25, scale: [-0.7, 0.7, -1.3]}
- {name: item, at: [1, 2, 3], rotation: 40, scale: 2})");
    Object& item = *Find("item");
    const Vec3 corner = item.LocalToWorld({1, 2, 3});
    // The new parent is turned, mirrored and unevenly scaled, so the local pose has to be worked
    // out anew for the corner to stay where it was.
    item.SetParent(Find("mirror"));
    EXPECT_LT(glm::distance(item.LocalToWorld({1, 2, 3}), corner), 1e-5f);
    EXPECT_NEAR(item.Rotation().z, 40, 1e-4f);

    for (const float depth : {0.01f, -1.42f, 0.0f}) {
        item.SetZ(depth);
        Find("mirror")->Translate({0.37f, 0.1f, 0});
        // Compared exactly, after the parent has moved sideways. A depth worked out again through
        // the parent's scale of −1.3 and offset of 5.7 could come back slightly off.
        EXPECT_EQ(item.Position().z, depth);
    }
}

TEST_F(SceneTest, APoolReusesACopyThatWasReturnedTwiceOnlyOnce) {
    world.Define("templates", "spark: {}");
    Begin("- {name: pool, Pool: Sparks}");
    const Template spark = Template::Load("spark");
    Pool& pool = *Pool::Named("Sparks");
    Object& first = pool.Spawn(spark);
    EXPECT_TRUE(pool.IsSpawned(first));
    pool.Despawn(first);
    pool.Despawn(first);
    EXPECT_FALSE(pool.IsSpawned(first));
    EXPECT_EQ(&pool.Spawn(spark), &first);
    EXPECT_TRUE(pool.IsSpawned(first));
    // If the second return had put the copy on the free list twice, this spawn would hand out an
    // object that is already in use.
    EXPECT_NE(&pool.Spawn(spark), &first);
    EXPECT_EQ(first.Path(), "pool/spark(Clone)");
}

}  // namespace
