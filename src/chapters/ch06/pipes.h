#pragma once
/// The electric room's three flexible pipes, each hanging from a fixed start: Kyo carries a pipe's free end to its
/// socket, and the pipe is drawn along a curve from its start to wherever the end is. Let go anywhere but in its
/// socket, the end glides back to where it rests. With the three in, the switch machine lights the room.

#include <optional>

#include "chapters/common/reacting_listener.h"
#include "platform/content/template.h"

class DrawBezierPipeline : public Component {
public:
    enum class BezierType { Two, Three };

    Ref<Object> m_startPoint;
    /// What Kyo carries: it has the pipe's trigger among its children.
    Ref<Object> m_endPoint;
    /// The drawn segments are its children.
    Ref<Object> content;
    Template elementPrefab;
    /// The segment at the start of the curve.
    Template headPrefab;
    BezierType type = BezierType::Two;
    SETTINGS(Component, m_startPoint, m_endPoint, content, elementPrefab, headPrefab, type)

    /// Where the end rests, under its parent.
    Vec3 endPos{0};

    void AdjustEndPoint();
    /// The end is away from where it rests, neither carried nor fitted.
    bool CheckRecover() const;
    Vec3 GetFirstControlPoint() const;
    Vec3 GetSecondControlPoint() const;
    Object& GetChild(float t, int i);
    void CreateBezier();

private:
    /// What the curve was last drawn from.
    struct Drawn {
        Vec3 start, end;
        Pose content;
        bool operator==(const Drawn&) const = default;
    };

    void OnCreate() override;
    void Step() override;

    std::optional<Drawn> m_Drawn;
};

/// The switch machine, which the heroes pull to light the room.
class PipeMachineListener06 : public ReactingListener {
public:
    Ref<Object> guidepost;
    Ref<Object> luchLight;
    SETTINGS(ReactingListener, guidepost, luchLight)

    PipeMachineListener06();

private:
    void SwitchOn();
};
