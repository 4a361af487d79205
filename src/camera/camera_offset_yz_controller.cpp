#include "camera/camera_offset_yz_controller.h"

#include <cmath>

#include "camera/main_camera.h"

namespace {

float TravelTime(float distance, float speed) {
    return speed == 0 ? 0 : std::abs(distance) / speed;
}

}  // namespace

Ref<CameraOffsetYZController> CameraOffsetYZController::Get() {
    return OnMainCamera<CameraOffsetYZController>();
}

void CameraOffsetYZController::ChangeY(bool changeY, bool changeZ, float targetY, float targetZ, float speed) {
    const bool newHeight = changeY && targetY != m_TargetY && targetY != Position().y;
    const bool newDepth = changeZ && targetZ != m_TargetZ && targetZ != Position().z;
    // A change of depth that goes on has no height of its own, only what is left over from an earlier change.
    m_ChangeY = changeY && (m_ChangeY || newHeight || newDepth);
    m_ChangeZ = changeZ;
    if (changeZ) AimZ(newDepth ? Position().z : targetZ, targetZ);
    if (newHeight || newDepth) {
        // Also when only the depth is new, or the camera would jump back and replay its last change of height.
        if (changeY) AimY(targetY);
        if (newHeight || !changeY) m_Duration = TravelTime(newHeight ? m_DistanceY : m_DistanceZ, speed);
        m_CurTime = 0;
        m_StartChange = true;
    }
    m_ChangeComplete = !m_StartChange;
}

void CameraOffsetYZController::Reset() {
    m_TargetY = 0;
    m_TargetZ = 0;
    // Whoever waits for the change must not wait for ever.
    if (m_StartChange) m_ChangeComplete = true;
    m_StartChange = false;
}

void CameraOffsetYZController::AimY(float targetY) {
    m_SourceY = Position().y;
    m_TargetY = targetY;
    m_DistanceY = targetY - m_SourceY;
}

void CameraOffsetYZController::AimZ(float sourceZ, float targetZ) {
    m_SourceZ = sourceZ;
    m_TargetZ = targetZ;
    m_DistanceZ = targetZ - sourceZ;
}

void CameraOffsetYZController::Step() {
    if (!m_StartChange) return;
    const float eased = curve.Evaluate(Progress(m_CurTime, m_Duration));
    m_CurTime += Time::Delta();
    m_ChangeComplete = m_CurTime > m_Duration;
    m_StartChange = !m_ChangeComplete;
    if (m_ChangeY) Owner().SetY(m_ChangeComplete ? m_TargetY : m_SourceY + eased * m_DistanceY);
    if (m_ChangeZ) Owner().SetZ(m_ChangeComplete ? m_TargetZ : m_SourceZ + eased * m_DistanceZ);
}
