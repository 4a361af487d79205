#pragma once
/// The prologue's scripted things.

#include <vector>

#include "chapters/common/reacting_listener.h"
#include "platform/ui/sprite_widget.h"

/// The tube that blocks the way, and the cleaner robot stuck in it, whose struggles raise the wind.
class Tube_AnimationStateListener : public ReactingListener {
public:
    Tube_AnimationStateListener();

private:
    Reaction Gust(float force);
    Routine StopWind();
};

/// The pipe overhead, which rattles in the wind.
class Toptube_AnimationStateListener : public ReactingListener {
public:
    Toptube_AnimationStateListener();
};

/// The wall lamp, whose clip makes it buzz.
class Scene00SoundEventListener : public Component {
public:
    void LampSound();
    METHODS(Component, LampSound)
};

/// The pictures shown before the game begins, which a tap fades away.
class DisableIntroduction : public Component {
public:
    /// Each has its own alpha tween.
    std::vector<Ref<SpriteWidget>> introList;
    SETTINGS(Component, introList)

    void OnClick() override;
    /// For the end of the fade to call.
    void DisableIntro();
    METHODS(Component, DisableIntro)

private:
    bool m_Click = false;
};
