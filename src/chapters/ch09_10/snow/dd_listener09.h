#pragma once
/// What DD's animations lead to in the snow: the sleigh run's glides, jumps and tumbles, carrying Kyo through the
/// storm, taking Jamie from Kyo and letting her fly again, and sitting down, and falling, by the fire.

#include "chapters/common/dd_listener.h"
#include "chapters/common/gravity_jump.h"

class DD_Character09;

class DD_AnimationStateListener09 : public DDListener, public GravityJumper {
public:
    DD_AnimationStateListener09();

    /// The story's jump: straight up at his jump speed, under his own gravity while the story has it on.
    using DDListener::Jump;
    void Jump(Vec3 velocity) override;

private:
    void OnCreate() override;
    void Step() override;

    /// The take-off has played, and he leaves the ground at the speed he had before.
    void TakeOff();
    Reaction Snowfall();
    void Footfall();

    void PickUpKyo();
    void PutDownKyo();
    void TakeJamie();
    void ReleaseJamie();

    Ref<DD_Character09> m_DD;
};
