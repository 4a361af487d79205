/*
 * Lets the story's trees direct the main camera, through its two controllers, its field of view
 * and its clips. Nodes that only set something do it in one tick and succeed. Those that start a
 * move do so on their first tick, keep m_Execute set while it runs, and answer through WaitFor.
 * The Lint methods check the names a node was given without playing anything.
 */
#include "camera/camera_nodes.h"

#include "camera/camera_controller.h"
#include "camera/camera_offset_yz_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/lint.h"
#include "interaction/skeleton_animation.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"

namespace {

ClipPlayer& CameraClips() {
    // Needs a main camera, which is why LintClip asks for one first.
    return *Camera::Main()->Sibling<ClipPlayer>();
}

void LintClip(const std::string& name) {
    // A tree that is checked apart from any scene has no camera to ask.
    if (Camera::Main() && !CameraClips().HasClip(name)) ReportFault("the camera has no clip \"{}\"", name);
}

}  // namespace

Status CameraFollowEnable::Tick() {
    CameraController::Get()->followEnable = follow;
    return Status::Success;
}

Status CameraShake::Tick() {
    CameraController::Get()->StartShake(amplitude, waveLength);
    return Status::Success;
}

Status ChangeCameraPosition::Tick() {
    CameraController& camera = *CameraController::Get();
    // Ticks that come while the move runs skip this, or each would start it again from where the
    // camera has got to.
    if (!m_Execute) {
        CameraOffsetYZController::Get()->Reset();
        changeTime > 0 ? camera.StartMovePosition(position, changeTime, followEnableWhenComplete) : Cut();
    }
    // StartMovePosition has just cleared the controller's flag, so the first tick cannot take an
    // earlier move's end for this one's. On completion m_Execute is cleared, and the node can be
    // run again.
    m_Complete = changeTime <= 0 || camera.CompleteMove();
    m_Execute = !m_Complete;
    // With dontNeedWait the tree goes on while the controller finishes the move by itself.
    return WaitFor(m_Complete || dontNeedWait);
}

void ChangeCameraPosition::Cut() {
    CameraController& camera = *CameraController::Get();
    camera.Owner().SetPosition(position);
    // A rotation of zero means that the camera keeps the one it has, so a cut cannot ask for zero.
    if (rotation != Vec3(0)) camera.Owner().SetRotation(rotation);
    camera.followEnable = followEnableWhenComplete;
    // The camera has jumped, so the speed of the old follow must not carry over.
    camera.ResetLastTargetPosition();
}

Status ChangeCameraPositionYZ::Tick() {
    CameraOffsetYZController& camera = *CameraOffsetYZController::Get();
    // Started once, then only asked about until it is complete.
    if (!m_Execute) camera.ChangeY(changeY, changeZ, targetY, targetZ, speed);
    m_Complete = camera.CompleteMove();
    m_Execute = !m_Complete;
    return WaitFor(m_Complete);
}

Status ChangeCameraTarget::Tick() {
    CameraController& camera = *CameraController::Get();
    camera.followCharacter = followCharacter;
    // Following the hero needs one under control at this moment; its child "target" is what the
    // camera follows, not the hero's own origin.
    camera.SetTarget(followCharacter ? SceneController::Get().curCharacter->Owner().Child("target") : Find(targetName));
    return Status::Success;
}

void ChangeCameraTarget::Lint() {
    // A path is checked only when Tick would look it up and one was given.
    if (!followCharacter && !targetName.empty()) LintPath(targetName);
}

Status SetCameraTarget::Tick() {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(objectID);
    // If the skeleton or its point is not found, the old target stays and the story goes on.
    if (!skeleton) return Status::Success;
    Ref<Object> point = skeleton->Owner().Child("target");
    if (!point) point = skeleton->Owner().Child("Offset/target");
    if (point) CameraController::Get()->SetTarget(point);
    return Status::Success;
}

void SetCameraTarget::Lint() {
    LintSkeleton(objectID);
}

Status SetCameraBorder::Tick() {
    const CameraController& camera = *CameraController::Get();
    // These are local to the borders' parents, while CheckBorder reads the borders' world
    // positions.
    camera.leftBorder->SetLocalPosition(leftPos);
    camera.rightBorder->SetLocalPosition(rightPos);
    return Status::Success;
}

Status SetFOV::Tick() {
    Camera::Main()->fieldOfView = fov;
    return Status::Success;
}

Status PlayCameraAnimation::Tick() {
    CameraClips().Play(animationName);
    return Status::Success;
}

void PlayCameraAnimation::Lint() {
    LintClip(animationName);
}

Status WaitCameraAnimation::Tick() {
    // Waits only while the clip is playing, so one that was never started does not hold the tree
    // up.
    return WaitFor(!CameraClips().IsPlaying(animationName));
}

void WaitCameraAnimation::Lint() {
    LintClip(animationName);
}
