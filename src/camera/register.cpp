/*
 * Enters the camera's components and tree nodes in the type registry, one call for each group of
 * related types. `Add` takes the types as template arguments, so a new class needs its header
 * above and its name in a list.
 */
#include "camera/register.h"

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "camera/camera_nodes.h"
#include "camera/camera_offset_yz_controller.h"
#include "camera/camera_triggers.h"
#include "camera/effect_mgr.h"
#include "camera/lights.h"
#include "camera/screen_effects.h"
#include "heroes/character.h"
#include "platform/content/types.h"

void RegisterCamera(Types& types) {
    types.Add<CameraController, CameraOffsetYZController>();
    types.Add<CameraTrigger, ConditionCameraTrigger, CameraFollow, CameraBorderController, TriggerCameraBorder>();
    types.Add<CameraGradientFOV, CameraGradientZ, CameraGradientOffset, CameraGradientOffsetTarget,
              ChangeCameraInRegion, CameraTrack, CameraPointController>();
    types.Add<CameraFollowEnable, CameraShake, ChangeCameraPosition, ChangeCameraPositionYZ, ChangeCameraTarget,
              SetCameraTarget, SetCameraBorder, SetFOV, PlayCameraAnimation, WaitCameraAnimation>();
    types.Add<ShakeCamera, CameraBlur, NoiseEffect, AdjustCameraRect>();
    // Components and nodes share this call. `EffectData` is not listed, being a record inside
    // `PlayEffect`.
    types.Add<EffectMgr, EffectDestroy, PlayEffect, ChangeLight, FlickeringLight>();
}
