/// Eases the main camera to a new height and depth: up a ladder, in on a hero, out over a square.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/curve.h"

class CameraOffsetYZController : public Component {
public:
    /// From 0 to 1 over a change.
    Curve curve;
    SETTINGS(Component, curve)

    /// The main camera's.
    static Ref<CameraOffsetYZController> Get();

    /// `speed` is that of the height, or of the depth if it changes alone. Asking for the target that was last asked
    /// for starts nothing, even if the camera has moved away since.
    void ChangeY(bool changeY, bool changeZ, float targetY, float targetZ, float speed);
    bool CompleteMove() const { return m_ChangeComplete; }
    /// Ends the change where it is, and forgets the last targets.
    void Reset();
    METHODS(Component, ChangeY, Reset)

private:
    void Step() override;
    void AimY(float targetY);
    void AimZ(float sourceZ, float targetZ);

    bool m_ChangeY = false;
    float m_TargetY = 0, m_SourceY = 0, m_DistanceY = 0;
    bool m_ChangeZ = false;
    float m_TargetZ = 0, m_SourceZ = 0, m_DistanceZ = 0;
    float m_Duration = 0;
    float m_CurTime = 0;
    bool m_StartChange = false;
    bool m_ChangeComplete = false;
};
