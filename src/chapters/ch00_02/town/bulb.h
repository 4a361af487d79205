#pragma once
/// The light bulb: first on the advertising board, and later in DD's hand.

#include "chapters/common/reacting_listener.h"

class Bulb_AnimationStateListener : public ReactingListener {
public:
    Bulb_AnimationStateListener();
};

/// Turns the bulb round with DD, and keeps its lights on the player's side of it.
class BulbController : public Component {
public:
    Ref<Object> pointLight, spotLight;
    SETTINGS(Component, pointLight, spotLight)

private:
    void OnStart() override;
    void Step() override;

    Ref<SkeletonAnimation> m_DD;
};
