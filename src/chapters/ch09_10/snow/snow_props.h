#pragma once
/// Three small pieces of the snow: the gas station's cleaning bot, the sky that stays behind the heroes and pales
/// along the way, and the door of the room, which starts the room's story when DD comes in.

#include "chapters/common/walking_listener.h"
#include "platform/render/drawable.h"
#include "platform/scene/component.h"

class Character;

/// A little flying bot that turns to face Kyo, talks, and flies where the story sends it.
class CleaningBotListener : public WalkingListener {
public:
    CleaningBotListener();

    /// It faces right, toward a Kyo on its right.
    bool m_LookAtRight = false;
    Ref<Character> m_Cha;

private:
    void Step() override;
    void FaceKyo();
};

/// A sky that keeps to the camera and fades from one alpha to another between two places.
class SkyFollow09 : public Component {
public:
    Vec3 leftPos{0};
    Vec3 rightPos{0};
    float leftAlpha = 1;
    float rightAlpha = 1;
    Ref<Drawable> spriteRenderer;
    SETTINGS(Component, leftPos, rightPos, leftAlpha, rightAlpha, spriteRenderer)

private:
    void PhysicsStep() override;
};

/// The room's door: when DD walks in, the room's story begins, once.
class TriggerEnterRoom : public Component {
private:
    void OnTriggerEnter(Shape& other) override;
};
