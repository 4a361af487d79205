#pragma once

#include "platform/scene/component.h"

class AlphaTween;
class SpriteWidget;

/// The scene's one tutorial picture. It hovers over something in the world, and fades once the player has done as
/// shown.
class IntroductionController : public Component {
public:
    enum Tutorial { kMove = 1, kInteract, kInteract2, kInteract3, kUpDown, kJump, kSwitch, kDoor };
    static constexpr int kCurrentHero = -1;

    Ref<AlphaTween> tween;
    SETTINGS(Component, tween)

    int curID = -1;
    /// The hero the picture is for.
    int triggerObjectID = kCurrentHero;
    Ref<Object> follow;
    /// Whether the player has moved, or jumped, while this was active.
    bool hasMove = false, hasJump = false;
    /// The prologue's note that it may still show the hero-switch picture.
    bool canChange = false;

    static Ref<IntroductionController> Get() { return m_Instance; }

    /// Fades in the picture of tutorial `id`, turned by the angles `direction`, at `offset` from `followTrans`.
    void SetData(int id, int objectID, Ref<Object> followTrans, Vec3 direction, Vec3 offset);
    /// Fades the picture out.
    void Exit();
    METHODS(Component, Exit)

private:
    void OnCreate() override;
    void Step() override;
    void LateStep() override;

    static inline Ref<IntroductionController> m_Instance;
    Ref<SpriteWidget> m_Sprite;
    Vec3 m_Offset{0};
};
