#pragma once
/// The three tiles that carry both heroes over the sky bridge: one that drops, one that slides, and one that falls to
/// the level below. Each is moved by its own clip, whose events call back here; the heroes ride as its children.

#include "platform/animation/clip_player.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class AniSkyBridgeVerticalTile : public Component {
public:
    Ref<Object> intro;
    Ref<Object> border;
    Ref<Object> tooHeigh;
    SETTINGS(Component, intro, border, tooHeigh)

    void PreFall();
    void Fall();
    void CanInteract(int interact);
    void FallEnd();
    void SetBorderActive(bool active);
    METHODS(Component, CanInteract, FallEnd, SetBorderActive)

private:
    void OnCreate() override { m_Ani = Sibling<ClipPlayer>(); }

    Ref<ClipPlayer> m_Ani;
};

class AniSkyBridgeHorizontalTile : public Component {
public:
    Ref<Object> intro;
    Ref<Object> intro2;
    Ref<Object> border;
    Ref<AniSkyBridgeVerticalTile> vTile;
    SETTINGS(Component, intro, intro2, border, vTile)

    void PreMove();
    void Move();
    void CanInteract(int interact);
    /// The end of a slide; only one with the heroes aboard stops here.
    void MoveEnd();
    void Disapear();
    void FloorDisable();
    METHODS(Component, CanInteract, MoveEnd, Disapear, FloorDisable)

private:
    void OnCreate() override { m_Ani = Sibling<ClipPlayer>(); }
    Routine FloorDisableLater();

    Ref<ClipPlayer> m_Ani;
    bool m_HasInteracted = false;
};

class AniSkyBridgeFallTile : public Component {
public:
    Ref<Object> border;
    SETTINGS(Component, border)

    void Fall();
    void PreFall();
    /// They are down, and a reload resumes from here.
    void FallEnd();
    METHODS(Component, PreFall, FallEnd)

private:
    void OnCreate() override { m_Ani = Sibling<ClipPlayer>(); }

    Ref<ClipPlayer> m_Ani;
};
