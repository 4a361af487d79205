#pragma once
/// The tent: the leaf that Kyo carries up to the tiny house and that flies off on its own once Jamie is in his
/// hand, the mail panel that is read inside, and a lamp that goes out by itself.

#include "chapters/common/reacting_listener.h"
#include "platform/ui/tween.h"

class KYO_Character07;

class LeafAnimationStateListener : public ReactingListener {
public:
    float flySpeed = 5;
    Ref<Object> flyTarget;
    SETTINGS(ReactingListener, flySpeed, flyTarget)

    /// The way it flies; zero while it does not.
    Vec3 mVelocity{0};

    /// It leaves Kyo's hand, which now holds Jamie, and flies off by itself.
    void FlyAaway();

private:
    void Step() override;

    Ref<KYO_Character07> kyo;
};

/// The panel of the mail on the tent's table: it fades and grows in whenever it is shown.
class TentMail : public Component {
public:
    Ref<AlphaTween> ta;
    Ref<ScaleTween> ts;
    SETTINGS(Component, ta, ts)

    /// Its close button: it fades out, and is gone a moment later.
    void Close();
    void Disable();
    METHODS(Component, Close, Disable)

private:
    void OnEnable() override;
};

class LightListener : public Component {
public:
    void Disappear() { Owner().SetActive(false); }
    METHODS(Component, Disappear)
};
