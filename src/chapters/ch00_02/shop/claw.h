#pragma once
/// The grab claw that runs along the shop's ceiling. The player steers it with the joypad, and it can pick Kyo up.

#include "chapters/common/reacting_listener.h"
#include "platform/physics/shape.h"

class PawController : public Component {
public:
    /// The ends of its rail, as world x.
    float leftPoint = 0;
    float rightPoint = 0;
    /// Where Kyo hangs.
    Ref<Object> anchor;
    Ref<BoxShape> platform;
    bool canControl = false;
    SETTINGS(Component, leftPoint, rightPoint, anchor, platform, canControl)

    /// The fingers close, on Kyo if he is between them.
    void Catch();
    /// It is back up from a grab.
    void EndGrab();

private:
    void OnCreate() override;
    void Step() override;

    bool m_CanCatch = true;
    bool m_CanMove = true;
    bool m_CanRelease = false;
    bool m_HoldObject = false;
    Ref<AnimationStateListener> m_AnimationListener;
};

class Paw_AnimationStateListener : public ReactingListener {
public:
    Paw_AnimationStateListener();

private:
    void OnCreate() override { m_Cha = Sibling<PawController>(); }

    Ref<PawController> m_Cha;
};
