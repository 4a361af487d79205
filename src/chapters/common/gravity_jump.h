#pragma once
/// A jump that the story makes a hero take, whatever the joypad says: he is thrown up, and perhaps along, and falls
/// under his own gravity until he is on the ground again. The listener of a hero who jumps so keeps this beside its
/// tables, steps it each frame, and shows the take-off; `CharacterJump` starts the jump and waits for the landing.
///
/// The story has two kinds. On the lifter the jump is flown only while the story switches gravity on, and the hero is
/// kept pressed to the ground after he lands (`FlyWhileGravityOn`). Elsewhere he is thrown at a given speed and the
/// jump ends as he lands (`FlyUntilLanded`).

#include "platform/scene/maths.h"
#include "platform/trees/node.h"

class Character;

class GravityJumper {
public:
    /// Starts a jump at that speed.
    virtual void Jump(Vec3 velocity) = 0;
    bool JumpComplete() const { return m_JumpComplete; }
    void SimulationGravity(bool gravity) { useGravity = gravity; }

    /// The story's gravity is on, for the jumps that are flown only then.
    bool useGravity = false;
    Vec3 m_jumpVelocity{0};
    /// A jump is under way, so the take-off that shows it gives no impulse of its own.
    bool m_JumpCantControl = false;
    bool m_JumpComplete = false;

    /// How a jump flown while gravity is on knows that he is down.
    enum class Landing {
        ByCapsule,     ///< its move was stopped on the way down
        ByGroundTest,  ///< the hero's look for ground under him
    };

protected:
    ~GravityJumper() = default;

    void Throw(Vec3 velocity);
    /// The same, and a hero who follows the other is the story's until he lands, so that following does not steer him.
    void Throw(Character& hero, Vec3 velocity);

    void FlyWhileGravityOn(Character& hero, Landing landing);
    void FlyUntilLanded(Character& hero);

private:
    /// One frame of flight. Returns whether he is on his way down.
    bool Fly(Character& hero);
};

/// Makes a hero jump, and waits until he has landed. Evaluated again after that, it starts another jump.
class CharacterJump : public Node {
public:
    /// Kyo unless this.
    bool isDD = false;
    Vec3 velocity{0};
    SETTINGS(Node, isDD, velocity)

protected:
    /// The object id of who jumps.
    virtual int Jumper() const;
    virtual void Launch(GravityJumper& jumper) { jumper.Jump(velocity); }

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};
