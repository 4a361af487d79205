/*
 * Small steps shared by the places of the chapter's story. They act at once on the scene, the
 * camera, the heroes or the interface and keep no state of their own, so a later call simply
 * overwrites an earlier one. The objects they look up must already be in the scene.
 */
#include "chapters/ch04/marsh_steps.h"

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/follow_object.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/skeleton_animation.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"

namespace Marsh {

void Borders(float left, float right) {
    Find("Scene_04/DynamicObjects/Points/LeftBorder")->SetPosition({left, 0, 0});
    Find("Scene_04/DynamicObjects/Points/RightBorder")->SetPosition({right, 0, 0});
}

void BordersTrackOff(float left, float right) {
    Borders(left, right);
    CameraController::Get()->Sibling<CameraTrack>()->SetEnabled(false);
}

// Only the hero who is not led gets a new target; the leader's own target stays as it was.
void PairTheHeroes() {
    const SceneController& scene = SceneController::Get();
    const int leader = scene.CurCharacterID();
    Character& other = *scene.GetCharacterByID(leader == kKyo ? kDD : kKyo);
    other.follow->SetTarget(scene.curCharacter->ani);
}

void StopTapToWalk() {
    IOSMoveController::Get()->SetMoving(false);
}

void ButtonFront(bool kyo) {
    UIController::Instance->changeCha->ChangeCharacterImmediately(kyo);
}

void SetFollowDistances(int heroID, float min, float max) {
    FollowObject& follow = *SceneController::Get().GetCharacterByID(heroID)->follow;
    follow.followDistanceMin = min;
    follow.followDistanceMax = max;
    // Called after both ends are written, so that it works from the new range.
    follow.SetFollowDistance();
}

void SetFollowDistances(int heroID, float min, float max, float stopMin, float stopMax) {
    FollowObject& follow = *SceneController::Get().GetCharacterByID(heroID)->follow;
    follow.stopDistanceMin = stopMin;
    follow.stopDistanceMax = stopMax;
    // Goes last because it ends by applying the distances, and the stop range should be in place
    // by then.
    SetFollowDistances(heroID, min, max);
}

void PlaceJamieTarget(Vec3 point) {
    JamieFollowController::Get()->JamieTarget->SetPosition(point);
}

}  // namespace Marsh
