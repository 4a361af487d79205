#pragma once
/// What Jamie's animations lead to in the finale, where she is a hero: she catches Kyo and carries him under her
/// body, picks things up and drops them, takes over after a switch, and flies smoothly to points the story names.

#include "chapters/common/jamie_listener.h"

class Jamie_Character10;

class Jamie_AnimationStateListener10 : public JamieListener {
public:
    /// Of a flight that the story starts: its top speed, and how softly it sets off and arrives.
    float speed = 1;
    float smoothTime = 1;
    SETTINGS(JamieListener, speed, smoothTime)

    Jamie_AnimationStateListener10();

private:
    void OnCreate() override;
    void Step() override;

    void PickUpItem();
    void CatchKyo();
    void LetGo();
    /// What hangs from her arms and was picked up by the story, rather than carried: it is simply gone.
    void DropForGood();

    Ref<Jamie_Character10> m_Cha;
    Vec2 m_Velocity{0};
};
