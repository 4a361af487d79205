#include "chapters/common/gravity_jump.h"
#include "chapters/common/dd_listener.h"
#include "chapters/stage.h"
#include "heroes/follow_object.h"
#include "platform/content/types.h"

namespace {

/// DD as a chapter with the story's jumps has him: thrown and flown until he lands, or flown on the lifter only
/// while the story's gravity is on.
struct JumpingDD : DDListener, GravityJumper {
    std::optional<Landing> onLifter;

    void Jump(Vec3 velocity) override { onLifter ? Throw(velocity) : Throw(*m_Cha, velocity); }
    void Step() override {
        DDListener::Step();
        onLifter ? FlyWhileGravityOn(*m_Cha, *onLifter) : FlyUntilLanded(*m_Cha);
    }
};

class GravityJump : public Stage {
protected:
    GravityJump() {
        Use<Types>().Add<JumpingDD>();
        SetUpStage(R"(
- {use: kyo, at: [0, 0, -0.1], class: KyoCharacter, listener: KyoListener}
- {use: dd, at: [-1.5, 0], class: DDCharacter, listener: JumpingDD}
)");
        jumper = dd->Sibling<JumpingDD>();
        Story().canChangeCharacter = true;
    }

    /// Plays the story's jump and notes how high he got, and whether the story had him all the while.
    int JumpDD(Vec3 velocity) {
        peak = dd->Position().y;
        heldAllTheWay = true;
        const std::string name = "Jump" + std::to_string(++m_Jumps);
        world.Build(
            fmt::format("- {{name: {}, BehaviourTree: [{{CharacterJump: {{isDD: true, velocity: [{}, {}, 0]}}}}]}}",
                        name, velocity.x, velocity.y));
        int frames = 0;
        while (world.Get<BehaviourTree>(name).IsEnabled() && frames < 600) {
            world.Run();
            ++frames;
            peak = std::max(peak, dd->Position().y);
            if (world.Get<BehaviourTree>(name).IsEnabled()) heldAllTheWay &= dd->specialState || jumper->JumpComplete();
        }
        return frames;
    }

    Ref<JumpingDD> jumper;
    float peak = 0;
    bool heldAllTheWay = false;

private:
    int m_Jumps = 0;
};

}  // namespace

TEST_F(GravityJump, AHeroLeftToTheStoryOrFollowingIsThrownUpAndComesDownOnTheFloorHoweverLittleHeIsThrown) {
    const float highest = dd->jumpSpeed * dd->jumpSpeed / (2 * dd->gravity);
    const struct {
        Vec3 velocity;
        float peak;
    } kThrows[] = {
        {{0, dd->jumpSpeed, 0}, highest},
        {{1.5f, dd->jumpSpeed, 0}, highest},
        // One that hangs still at its top for a frame.
        {{0, dd->gravity * Time::Delta(), 0}, 0},
        // None at all: he is already down.
        {{0, 0, 0}, 0},
    };
    for (const bool following : {false, true}) {
        if (following) {
            Tell("{SetFollowTarget: {followObjectID: 2, targetObjectID: 1}}");
            world.RunSeconds(2);  // He catches up, and stops.
        }
        for (const auto& [velocity, height] : kThrows) {
            SCOPED_TRACE(fmt::format("{} thrown at {}, {}", following ? "following" : "held", velocity.x, velocity.y));
            const float x = dd->Position().x;
            const int frames = JumpDD(velocity);
            EXPECT_LT(frames, 120);
            // Following pulls him down too, so that he never gets quite as high as the throw alone would take him.
            EXPECT_GE(peak, height * (following ? 0.3f : 0.95f));
            EXPECT_LE(peak, height + velocity.y * Time::Delta() + 0.01f);
            if (velocity.y > 0) {
                EXPECT_EQ(heldAllTheWay, following);
            }
            EXPECT_FALSE(dd->specialState || jumper->m_JumpCantControl);
            EXPECT_EQ(jumper->m_jumpVelocity, Vec3(0));
            EXPECT_LT(dd->Position().y, 0.01f);
            EXPECT_NEAR(dd->Position().x - x, velocity.x * frames * Time::Delta(), 0.05f);
        }
    }
}

TEST_F(GravityJump, TheHeroUnderControlIsNotTheStorysForHisJump) {
    Tell("ChangeCharacter");
    JumpDD({0, dd->jumpSpeed, 0});
    EXPECT_FALSE(heldAllTheWay);
    EXPECT_TRUE(jumper->JumpComplete());
    EXPECT_LT(dd->Position().y, 0.01f);
}

TEST_F(GravityJump, OnTheLifterHeFliesOnlyWhileGravityIsOnAndStaysPressedDown) {
    for (const auto landing : {GravityJumper::Landing::ByCapsule, GravityJumper::Landing::ByGroundTest}) {
        jumper->onLifter = landing;
        jumper->Jump({0, dd->jumpSpeed, 0});
        world.Run(10);
        EXPECT_LT(dd->Position().y, 0.01f);
        EXPECT_FALSE(jumper->JumpComplete());

        jumper->SimulationGravity(true);
        world.Run(5);
        EXPECT_GT(dd->Position().y, 0.5f);
        EXPECT_FALSE(jumper->JumpComplete());
        EXPECT_TRUE(world.RunUntil([&] { return jumper->JumpComplete(); }, 1));
        EXPECT_FALSE(jumper->m_JumpCantControl);
        world.Run(30);
        EXPECT_LT(dd->Position().y, 0.01f);
        EXPECT_LT(jumper->m_jumpVelocity.y, 0);
        jumper->SimulationGravity(false);
    }
}
