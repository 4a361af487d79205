/*
 * Takes the story's steps in and around the shop, and those that leave the town. Going in, out, up
 * and down switches the look points of the two floors. The resume steps rebuild what a saved game
 * needs, such as the bulb in DD's keeping, and the last two hand over to another scene.
 */
#include "chapters/ch00_02/town/dd02.h"
#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/ch00_02/town/town_steps.h"
#include "chapters/common/progress.h"
#include "chapters/common/staging.h"
#include "heroes/follow_object.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/skeleton/bone_follower.h"

namespace Town {
namespace {

constexpr const char* kDownstairsLookPoint = "DynamicObject/Points/ShopCameraPoint";
constexpr const char* kUpstairsLookPoint = "DynamicObject/Points/ShopCameraPoint2";
constexpr int kSlideScene = 4;

// One call sets both points, so exactly one floor's point is left switched on.
void SetUpstairs(bool upstairs) {
    SetLookPoint(kDownstairsLookPoint, !upstairs);
    SetLookPoint(kUpstairsLookPoint, upstairs);
}

}  // namespace

void GoIntoShop() {
    SetLookPoint(kDownstairsLookPoint, true);
}

void LeaveShop() {
    SetLookPoint(kDownstairsLookPoint, false);
}

void GoUpstairs() {
    SetUpstairs(true);
}

void GoDownstairs() {
    SetUpstairs(false);
}

// Makes the happy robot the object that Kyo is currently dealing with.
void ApproachHappyRobot() {
    KYO_Character02::Get()->curInteractive = ActorObject(Cast::kHappyRobot);
}

// Moves both borders so that they lie about 67 units apart, from 402.723 to 469.977, and then
// changes character at once.
void FrameOutlook() {
    Find("Scene_02/DynamicObject/Points/LeftBorder")->SetPosition({402.723f, 0, 0});
    Find("Scene_02/DynamicObject/Points/RightBorder")->SetPosition({469.977f, 0, 0});
    UIController::Instance->changeCha->ChangeCharacterImmediately(true);
}

// The point is moved before GoIntoShop switches it on, so it is never on at its old place.
void ResumeInShop() {
    Find(kDownstairsLookPoint)->SetPosition({307.9023f, 96.1f, 0});
    GoIntoShop();
    ShowHud();
}

void ResumeWithBulb() {
    DD_Character02& dd = *DD_Character02::Get();
    // Has to come first, since the next step uses `dd.Bulb()` without a check.
    dd.ReceiveBulb();
    // On a resume the bulb starts out mirrored, whichever way DD faces.
    dd.Bulb()->Get<BoneFollower>()->flipX = true;
    StoreCheckpoint(Checkpoints::kHasBulb);
}

void LeaveForSlide() {
    LeaveFor(kSlideScene);
}

void LeaveForNextChapter() {
    EndChapterThroughRelay({.nextSceneID = 3, .unlocks = 2}, "Scene_03");
}

}  // namespace Town
