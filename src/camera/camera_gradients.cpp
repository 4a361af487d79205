/*
 * Adjusts the camera according to where something stands along a stretch of the level. The
 * components find how far along it is and turn that into a zoom, a lead, a height and depth, or
 * the x of a point to look at; CameraTrack alone goes by the camera's own x. Those that need a
 * hero do nothing until SceneController has one. Where a component has a `locked` flag, it acts
 * once on leaving the stretch and then leaves the camera to others until the next entry.
 */
#include "camera/camera_gradients.h"

#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/render/camera.h"

namespace {

/// The share of the way to its goal that the camera goes in each frame.
constexpr float kBlendPerFrame = 0.2f;
constexpr float kLeavingSpeed = 0.5f;

/// Fills in DD for a hero that was not set; false while the scene has none.
bool DefaultToDD(Ref<Character>& hero) {
    // The hero is written back to the caller's field, so the search is repeated only until it
    // succeeds.
    if (!hero) hero = SceneController::Get().GetCharacterByID(kDD);
    return bool(hero);
}

void BlendCameraTowards(float y, float z) {
    Object& camera = Camera::Main()->Owner();
    // A goal 10 away is 8 away after one frame and 6.4 after two. The camera's x is passed
    // through, which leaves it to the follow.
    camera.SetPosition(Lerp(camera.Position(), Vec3(camera.Position().x, y, z), kBlendPerFrame));
}

}  // namespace

void CameraGradientFOV::OnStart() {
    distance = rightPos->Position().x - leftPos->Position().x;
    fovDistance = rightFOV - leftFOV;
}

void CameraGradientFOV::LateStep() {
    if (!DefaultToDD(cha)) return;
    const float x = cha->Position().x, left = leftPos->Position().x;
    if (left <= x && x <= rightPos->Position().x) {
        // From 40 to 60 on a straight curve, a hero halfway along gets 50.
        Camera::Main()->fieldOfView = leftFOV + curve.Evaluate(Progress(x - left, distance)) * fovDistance;
        locked = false;
    } else if (!locked) {
        // A fast hero may skip the last part of the stretch, so the end's exact value is set once
        // on the way out.
        Camera::Main()->fieldOfView = x < left ? leftFOV : rightFOV;
        locked = true;
    }
}

void CameraGradientZ::OnStart() {
    distance = rightPos->Position().x - leftPos->Position().x;
    fovDistance = maxFOV - minFOV;
}

void CameraGradientZ::LateStep() {
    // Read anew each frame, so the zoom passes to another hero when control does.
    cha = SceneController::Get().curCharacter;
    if (!cha) return;
    const float x = cha->Position().x, left = leftPos->Position().x;
    // Outside the marks nothing is written, and the zoom stays as the last frame inside left it.
    if (left < x && x < rightPos->Position().x) {
        Camera::Main()->fieldOfView = minFOV + fovDistance * Progress(x - left, distance);
    }
}

void CameraGradientOffsetBase::OnStart() {
    cameraController = CameraController::Get();
    distance = glm::distance(leftTf->Position(), rightTf->Position());
}

void CameraGradientOffsetBase::Watch(Vec3 position) {
    // Only x decides whether the stretch has been left, whereas the share of the way is measured
    // as a full distance, like `distance` itself.
    if (position.x < leftTf->Position().x) return Leave(leftOffsetX, leftCameraY, leftCameraZ);
    if (position.x > rightTf->Position().x) return Leave(rightOffsetX, rightCameraY, rightCameraZ);
    const float along = Progress(glm::distance(position, leftTf->Position()), distance);
    cameraController->offsetX = glm::mix(leftOffsetX, rightOffsetX, along);
    // Without moveZ the goal's depth is the camera's own, so the blend does not move it.
    BlendCameraTowards(glm::mix(leftCameraY, rightCameraY, along),
                       moveZ ? glm::mix(leftCameraZ, rightCameraZ, along) : cameraController->Position().z);
    locked = false;
}

void CameraGradientOffsetBase::Leave(float offsetX, float cameraY, float cameraZ) {
    if (locked) return;
    cameraController->offsetX = offsetX;
    // The lead jumps to the end's value at once, while height and depth are handed to the other
    // controller to finish at kLeavingSpeed.
    CameraOffsetYZController::Get()->ChangeY(true, moveZ, cameraY, cameraZ, kLeavingSpeed);
    locked = true;
}

void CameraGradientOffset::LateStep() {
    if (DefaultToDD(cha)) Watch(cha->Position());
}

void CameraGradientOffsetTarget::LateStep() {
    // Not in `OnStart`: the story names its first hero only after that.
    const Ref<Character> hero = SceneController::Get().curCharacter;
    // Kept once set, so a later change of hero does not move the watch.
    if (!target && hero) target = hero->Owner();
    if (target) Watch(target->Position());
}

void ChangeCameraInRegion::LateStep() {
    if (!m_Cha) m_Cha = SceneController::Get().curCharacter;
    if (!m_Cha) return;
    const float x = m_Cha->Position().x, left = leftTf->Position().x, right = rightTf->Position().x;
    if (x <= left || x >= right) return;
    m_CameraStep = (cameraRight - cameraLeft) / (right - left);
    // With marks at 10 and 20 and heights 2 and 7 the step is 0.5, so a hero at 14 asks for 2 + 4
    // × 0.5 = 4.
    const Vec3 goal = cameraLeft + (x - left) * m_CameraStep;
    BlendCameraTowards(goal.y, goal.z);
}

void CameraTrack::SetCurve(Vec2 left, Vec2 right) {
    // The curve's time is the camera's x and its value the height. The ends are measured again
    // because LateStep tests against the stored ones.
    curve = Curve({{left.x, left.y}, {right.x, right.y}});
    MeasureCurve();
}

void CameraTrack::OnStart() {
    MeasureCurve();
}

void CameraTrack::MeasureCurve() {
    m_LeftPoint = curve.FirstKey().time;
    m_RightPoint = curve.LastKey().time;
}

void CameraTrack::LateStep() {
    Object& camera = Camera::Main()->Owner();
    const float x = camera.Position().x;
    if (m_LeftPoint <= x && x <= m_RightPoint) camera.SetY(curve.Evaluate(x));
}

void CameraPointController::Place() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (!hero) return;
    // A stretch of no width would divide by zero below.
    if (characterRightBorder == characterLeftBorder) return Owner().SetX(pointRightBorder);
    m_CharacterPointPercent = (pointRightBorder - pointLeftBorder) / (characterRightBorder - characterLeftBorder);
    // Not held to the borders: if 0 to 100 maps to 0 to 10, a hero at 120 puts the point at 12.
    Owner().SetX(pointLeftBorder + (hero->Position().x - characterLeftBorder) * m_CharacterPointPercent);
}
