#pragma once

#include "platform/scene/component.h"

class AlphaTween;
class Pool;
class ScaleTween;

/// The ring that spreads from where the player tapped.
class UI_Circle : public Component {
public:
    void Play();
    /// Returns the ring to its pool.
    void Complete();
    METHODS(Component, Complete)

private:
    void OnCreate() override;

    Ref<AlphaTween> m_Ta;
    Ref<ScaleTween> m_Ts;
    Ref<Pool> m_Pool;
};
