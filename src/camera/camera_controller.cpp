/*
 * Drives the main camera once a frame from LateStep: first the follow, then the shake, the change
 * of depth and the scripted move, so a later effect overwrites what an earlier one wrote to the
 * same coordinate. Each effect but the follow begins with a Start call that records where the
 * camera stands and raises a flag, and it then advances by Time::Delta until its time is up. A
 * scripted move switches the follow off and sets it to the caller's choice at the end.
 */
#include "camera/camera_controller.h"

#include <cmath>

#include "camera/main_camera.h"
#include "platform/host/host.h"

namespace {

/// The levels' borders are laid out for this shape of view, whatever the screen's.
constexpr float kWidescreen = 16.f / 9;
constexpr float kShakeHeight = 0.25f;

}  // namespace

Ref<CameraController> CameraController::Get() {
    return OnMainCamera<CameraController>();
}

void CameraController::CameraFollowY(bool isFollow, float offset) {
    followY = isFollow;
    offsetY = offset;
}

void CameraController::SetCameraDontGoLeft(bool active) {
    m_CameraDontGoLeft = active;
    // The wall is only switched here; Follow is what moves it to the edge of the view.
    cameraLeftCollider->SetActive(active);
}

Vec3 CameraController::CheckBorder(Vec3 pos) const {
    const float leftmost = leftBorder->Position().x + m_OffsetToBackground;
    const float rightmost = rightBorder->Position().x - m_OffsetToBackground;
    // With borders at 0 and 100 and a half width of 10, x is held between 10 and 90. With borders
    // at 0 and 10 the limits cross, at 10 and 0, and the outer `max` settles on 10.
    pos.x = glm::max(leftmost, glm::min(pos.x, rightmost));
    return pos;
}

void CameraController::StartShake(float amplitude, float waveLength) {
    // In mid-shake the camera is off the height that it must come back to.
    if (!m_StartShake) m_OriginPositionY = Position().y;
    m_ShakeTime = ShakeScreeenCurve.Duration();
    m_CurTime = 0;
    m_Amplitude = amplitude;
    m_WaveLength = waveLength;
    m_StartShake = true;
}

void CameraController::StartChangeZ(bool forward) {
    m_ChangeDuration = ChangeZCurve.Duration();
    if (m_StartChangeZ && forward != m_Forward) {
        // It turns round on its way, or every short cut-scene would leave the camera at another depth.
        m_OriginPositionZ += WholeChangeZ();
        // Say the curve lasts 2 seconds, ends at 4 and is turned back after 0.5. The origin moves
        // on by 4 and the time becomes 1.5, so ChangeZ gives 4 + curve(0.5) − 4, the depth where
        // the camera already is. WholeChangeZ must be read before m_Forward changes below.
        m_CurChangeTime = m_ChangeDuration - m_CurChangeTime;
    } else {
        // A further call in the same direction also comes here, and goes a whole change on from
        // the present depth.
        m_OriginPositionZ = Position().z;
        m_CurChangeTime = 0;
    }
    m_Forward = forward;
    m_StartChangeZ = true;
}

void CameraController::StartMovePosition(Vec3 pos, float moveTime, bool followEnableWhenComplete) {
    followEnable = false;
    m_MoveComplete = false;
    m_MoveTime = 0;
    m_TargetPosition = pos;
    m_OriginPosition = Position();
    m_Distance = pos - m_OriginPosition;
    m_followEnable = followEnableWhenComplete;
    m_MoveDuration = moveTime;
    m_StartMove = true;
}

void CameraController::OnStart() {
    Use<Host>().keepAwake = true;
    followEnable = true;
    followCharacter = true;
    // The tangent of half the field of view is half the view's height at a distance of 1; the
    // distance and the shape of the view turn it into half the width. At 60 degrees and a distance
    // of 10 that is about 5.8 high and 10.3 wide. Later zooms do not change it.
    const float slope = std::tan(Sibling<Camera>()->fieldOfView * kRadiansPerDegree / 2);
    m_OffsetToBackground = std::abs(slope * (Position().z - backgroundZ) * kWidescreen);
}

void CameraController::LateStep() {
    if (target && followEnable) Follow();
    if (m_StartShake) Shake();
    if (m_StartChangeZ) ChangeZ();
    if (m_StartMove) Move();
}

Vec3 CameraController::Goal() {
    const Vec3 followed = target->Position();
    // Taken from the camera's present position, so adding it back gives the camera's own depth as
    // the goal. The height cancels out likewise unless followY is set.
    m_OffsetZ = Position().z - followed.z;
    m_OffsetY = followY ? offsetY : Position().y - followed.y;
    Vec3 goal = followed + Vec3(offsetX, m_OffsetY, m_OffsetZ);
    if (fixY) goal.y = fixYnum;
    if (fixX) goal.x = fixXnum;
    // Comes after the fixed height, so the limits hold for that too.
    if (limitVerticalPos) {
        const float bottom = bottomPos->Position().y;
        goal.y = goal.y < bottom ? bottom : glm::min(goal.y, topPos->Position().y);
    }
    return goal;
}

void CameraController::Follow() {
    Vec3 next = SmoothDamp(Position(), Goal(), m_CurrentVelocity, damping);
    // A step to the left is dropped whole, its change of height included.
    if (m_CameraDontGoLeft && next.x < Position().x) next = Position();
    Owner().SetPosition(CheckBorder(next));
    if (m_CameraDontGoLeft) cameraLeftCollider->SetPosition(Sibling<Camera>()->ViewportToWorld({0, 0.5f, -next.z}));
}

void CameraController::Shake() {
    // Back to the resting height first, or the offsets would add up from frame to frame. The last
    // frame adds none, so the shake ends where it began.
    Owner().SetY(m_OriginPositionY);
    const float height = kShakeHeight * ShakeScreeenCurve.Evaluate(m_CurTime) * m_Amplitude;
    m_CurTime += Time::Delta() * m_WaveLength;
    // A curve that is played at no speed would hold the height for ever.
    m_StartShake = m_CurTime <= m_ShakeTime && m_WaveLength > 0;
    if (m_StartShake) Owner().Translate(Owner().Rotate({0, height, 0}));
}

float CameraController::WholeChangeZ() const {
    return m_Forward ? ChangeZCurve.LastKey().value : -ChangeZCurve.LastKey().value;
}

void CameraController::ChangeZ() {
    // Going back plays the curve from its end: at time 0 that is its last value less the whole
    // change, which is no change.
    const float change = m_Forward ? ChangeZCurve.Evaluate(m_CurChangeTime)
                                   : ChangeZCurve.Evaluate(m_ChangeDuration - m_CurChangeTime) + WholeChangeZ();
    m_CurChangeTime += Time::Delta();
    m_StartChangeZ = m_CurChangeTime <= m_ChangeDuration;
    // The closing frame takes the whole change itself, so the end does not depend on the frame's
    // timing.
    Owner().SetZ(m_OriginPositionZ + (m_StartChangeZ ? change : WholeChangeZ()));
}

void CameraController::Move() {
    Owner().SetPosition(m_OriginPosition + m_Distance * MoveCurve.Evaluate(Progress(m_MoveTime, m_MoveDuration)));
    m_MoveTime += Time::Delta();
    if (m_MoveTime <= m_MoveDuration) return;
    // Lands on the exact target, whatever the curve gave last, and clears the follow's old speed
    // before the follow may resume.
    Owner().SetPosition(m_TargetPosition);
    m_StartMove = false;
    m_MoveComplete = true;
    ResetLastTargetPosition();
    followEnable = m_followEnable;
}
