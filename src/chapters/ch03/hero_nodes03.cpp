/*
 * Hands control between the two heroes across the lab's rooms and lists the ladder entrances. Two
 * heroes share a room when their `labNum` values are equal, which is read afresh on each call.
 * Switch runs the common hand-over first and compares rooms afterwards, and its result tells the
 * caller whether they match. AimCamera makes the same comparison, so a switch across rooms turns
 * following off instead of easing the camera.
 */
#include "chapters/ch03/hero_nodes03.h"

#include <fmt/format.h>

#include "camera/camera_controller.h"
#include "camera/camera_gradients.h"
#include "chapters/ch03/dd03.h"
#include "chapters/ch03/kyo03.h"
#include "chapters/ch03/lab_ids.h"

namespace {

/// The camera's height over the main lab while the player has DD.
constexpr float kDDCameraY = 16.12f;

}  // namespace

bool InSameRoom() {
    return KYO_Character03::Get()->labNum == DD_Character03::Get()->labNum;
}

bool ChangeCharacter03::Refuses() const {
    return ChangeCharacter::Refuses() || KYO_Character03::Get()->climbLadder;
}

bool ChangeCharacter03::Switch() {
    ChangeCharacter::Switch();
    if (InSameRoom()) return true;
    // The room's look stays with the hero who was left there.
    const KYO_Character03& kyo = *KYO_Character03::Get();
    // The room left belongs to the hero who is not in control by now: with Kyo controllable in
    // room 2 and DD in room 1, this gives 1 and the lookup goes to lab01Point.
    const int roomLeft = kyo.canControl ? DD_Character03::Get()->labNum : kyo.labNum;
    if (const Ref<Object> point = Find(fmt::format("DynamicObjects/Points/lab0{}Point", roomLeft))) {
        if (const Ref<CameraPointController> look = point->GetInChildren<CameraPointController>()) {
            look->SetEnabled(false);
        }
    }
    return false;
}

void ChangeCharacter03::ToKyo(KyoCharacter& kyo, DDCharacter& dd) {
    // Set ahead of the base hand-over, which so runs with the flag in place. DD's idle pose is
    // chosen after it.
    if (dd.holdObject) dd.specialState = true;
    ChangeCharacter::ToKyo(kyo, dd);
    if (dd.holdTinyObject && dd.pickUpItemTriggerID == Lab::Zone::kBrokenJamie) {
        dd.tinyObject->SetActive(true);
        dd.aniStateListener->ChangeToState("DD_stay_withbear", 0, true);
    } else {
        dd.aniStateListener->ChangeToState("DD_stay", 0, false);
    }
    kyo.enableTinyObject = false;
}

void ChangeCharacter03::ToDD(KyoCharacter& kyo, DDCharacter& dd) {
    ChangeCharacter::ToDD(kyo, dd);
    kyo.aniStateListener->ChangeToState("KYO_stay1", 0, false);
    kyo.enableTinyObject = true;
}

void ChangeCharacter03::AimCamera(const Hero& hero) {
    if (!InSameRoom()) {
        CameraController::Get()->followEnable = false;
        return;
    }
    // PointCameraAt is called for its effect as well as its result. The height flag is Kyo's even
    // when DD takes over.
    if (!PointCameraAt(hero) || !KYO_Character03::Get()->needChangeCameraY) return;
    EaseCameraHeight(hero.ID() == kKyo ? KYO_Character03::Get()->cameraYnum : kDDCameraY);
}

const std::vector<ClimbLadder::Entrance>& ClimbLadder3::Entrances() {
    using namespace Lab::Zone;
    static const std::vector<Entrance> kEntrances{
        {kLadder3Foot, "Ladder3", End::Bottom},
        {kLadder3Top, "Ladder3", End::Top},
        {kLadder2Foot, "Ladder2", End::Bottom, false},
        {kLadder1Foot, "Ladder1", End::Bottom},
        {kLadder1Top, "Ladder1", End::Top},
        {kLadder0Foot, "Ladder0", End::Bottom},
        {kLadder0Top, "Ladder0", End::Top},
    };
    return kEntrances;
}

bool Scene03FollowObject::InSameRoom() const {
    return kyo->labNum == dd->labNum;
}
