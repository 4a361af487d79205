#pragma once
/// The pipe machine by the tree: it pumps water, or sunlight, into the tree through whichever of its two links Kyo
/// has plugged the pipe into. Its tubes bend between their ends.

#include <array>
#include <optional>

#include "chapters/common/reacting_listener.h"
#include "platform/content/template.h"

class ClipPlayer;

/// A flexible tube, drawn as twenty pieces laid along a curve between its two ends, and laid again whenever an end
/// moves, so that it follows.
class DrawBezierTube : public Component {
public:
    Ref<Object> m_startPoint;
    /// Its turn shapes the bend, where no second control point is given.
    Ref<Object> m_endPoint;
    /// Holds the pieces.
    Ref<Object> content;
    Template elementPrefab;
    Ref<Object> firstControlPoint;
    Ref<Object> secondControlPoint;
    SETTINGS(Component, m_startPoint, m_endPoint, content, elementPrefab, firstControlPoint, secondControlPoint)

    static constexpr int kPieces = 20;

    void CreateBezier();
    /// The piece for index i, placed at the curve's point for t.
    Object& GetChild(float t, int i);
    Vec3 GetFirstControlPoint() const;
    Vec3 GetSecondControlPoint() const;

private:
    /// Where all that shapes the tube was when it was last drawn: its ends, its control points, its pieces' holder.
    using Drawn = std::array<Pose, 5>;

    void OnStart() override { CreateBezier(); }
    void Step() override;

    std::optional<Drawn> m_Drawn;
};

class PipeMachineAnimationStateListener : public ReactingListener {
public:
    /// The sunlight that the light link casts on the tree.
    Ref<ClipPlayer> lightAni;
    SETTINGS(ReactingListener, lightAni)

    PipeMachineAnimationStateListener();
    void CastLight();
};
