#pragma once
/// The machines of the maglev block and the park: the air blower that Kyo pushes about and DD turns to blow upwards,
/// the floating stage that DD climbs, the block's lift, and the jet that flies the heroes to the park.

#include "chapters/common/reacting_listener.h"
#include "platform/animation/clip_player.h"

class AirblowerListener : public ReactingListener {
public:
    /// Where Kyo stands to push it.
    Ref<Object> kyoInteractPos;
    SETTINGS(ReactingListener, kyoInteractPos)

    void Switch();
    void Push();
    /// What it adds to the throw of something that Kyo throws over it: a lift, while it blows upwards far enough to
    /// the right.
    Vec3 GetContributeForce() const;
    METHODS(ReactingListener, Switch, Push)

    AirblowerListener();

private:
    void Step() override;
    void OnCollision(const Collision& collision) override;

    bool m_ToUp = false;
};

/// The lever that DD pulls to turn the blower.
class AirblowerSwitchListener : public ReactingListener {
public:
    bool up = false;

    void Switch();
    METHODS(ReactingListener, Switch)

    AirblowerSwitchListener();
};

/// A stage of the block that floats up and down on its clip, and holds still while DD climbs it.
class AniBlockStageFloat : public Component {
public:
    /// The prompts for when it is down, and up.
    Ref<Object> intro1, intro2;
    SETTINGS(Component, intro1, intro2)

    void PauseFloat();
    void ContinueFloat();
    void AtTop();
    void AtBottom();
    void Floating();
    void FloatEnd() {}
    METHODS(Component, PauseFloat, ContinueFloat, AtTop, AtBottom, Floating, FloatEnd)

private:
    void OnCreate() override { m_Ani = Sibling<ClipPlayer>(); }

    Ref<ClipPlayer> m_Ani;
};

/// The block's lift, which carries the heroes up as parts of its bones.
class BlockControllerListener : public ReactingListener {
public:
    void DisableBorder();
    METHODS(ReactingListener, DisableBorder)

    BlockControllerListener();

private:
    void Hang(int heroID, const char* under);
    void Show(const char* part, bool shown);
};

class JetFlyToParkListener : public ReactingListener {
public:
    /// The heroes jump out into the park.
    void JumpDown();
    METHODS(ReactingListener, JumpDown)

    JetFlyToParkListener();
};
