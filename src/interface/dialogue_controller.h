#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class Label;
class ScaleTween;
class SpriteWidget;

/// One speech bubble: it fits itself to its text, types it, follows its speaker and closes when it has been read.
class DialogueController : public Component {
public:
    /// The side of its speaker on which the bubble lies.
    enum class Type { LeftTop, RightTop, LeftBottom, RightBottom };
    static constexpr int kFollowsNobody = -1;

    Ref<SpriteWidget> border;
    Ref<Label> contentLbl;
    /// The tail, and the parent of all the parts. Both are authored for `LeftTop`.
    Ref<Object> angle, anchor;
    /// The arrow that asks for a press, and its bob over time.
    Ref<SpriteWidget> nextAngle;
    Curve angelCurve;
    SETTINGS(Component, border, contentLbl, angle, anchor, nextAngle, angelCurve)

    int genID = 0;
    int _contentID = 0;
    /// The reading time, which starts when the typing ends.
    float waitTime = 0;
    int fromDialogueID = 0;
    float changeTime = 0;
    bool needClick = false;
    /// Whether the E button may end the line yet.
    bool canClick = false;
    int followObjectID = kFollowsNobody;
    std::string boneName;
    Vec3 offset{0};

    /// The way from the speaker to a bubble of that type: −1 or +1 on each axis.
    static Vec2 Side(Type type);

    void SetContent(int contentID, Type type);
    /// The typing has ended.
    void Complete();
    /// Shows or hides the arrow.
    void SetAngle(bool enable);
    METHODS(Component, Complete)

private:
    void OnCreate() override;
    void OnEnable() override { canClick = false; }
    void OnDisable() override { followObjectID = kFollowsNobody; }
    void Step() override;
    void LateStep() override {
        Follow();
        KeepOnScreen();
    }

    Routine DestroyDialogue();
    /// Puts the text into the label, and returns the size of border it needs.
    Vec2 Fit(const std::string& text);
    void LayOutCorner();
    void PlaceLabel();
    /// Slides the bubble back onto the screen, whatever the window's shape.
    void KeepOnScreen();
    void Morph();
    void Follow();
    void BobArrow();

    Ref<ScaleTween> tweenScale;
    Vec2 borderV{0};
    Vec3 angleV{0}, anchorV{0};
    Type m_Type = Type::LeftTop;

    bool m_Change = false;
    Vec2 m_BorderFrom{0}, m_BorderTo{0}, m_ChangeVectorPS{0};

    bool m_InitPos = false;
    Vec3 targetWorldPosition{0}, m_CurrentVelocity{0};

    float m_CurTime = 0;
    Vec3 m_OriginPosition{0};
};

/// Keeps a tail at the same place along a border that changes size, for bubbles that stand in a scene.
class DialogueAngleFollow : public Component {
public:
    Ref<SpriteWidget> border;
    Ref<Object> angle;
    SETTINGS(Component, border, angle)

private:
    void OnCreate() override;
    void Step() override;

    Vec3 anchorV{0};
    Vec2 borderV{0};
};
