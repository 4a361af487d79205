/*
 * These story steps hand the heroes between parents, companions and controls. StartInWarehouse
 * puts all three under an animated stage, and HelpedDown must later bring them back to Instances.
 * JamieTakesKyo raises the pickedByJamie flag that KyoLeavesJamiesArms tests and undoes. Two
 * further steps set up the storage room, one with the human as companion and one with Jamie.
 */
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/human10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "interaction/kyo_jamie_each_other.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/ui/click_area.h"

namespace Finale {
namespace {

constexpr const char* kHelpedDown = "Scene/Puzzles/Puzzle-1/Animations/AniDDhelped";
constexpr const char* kFirstLadder = "Scene/Puzzles/Puzzle-4/Interactions/Ladder0";
constexpr const char* kSecondLadder = "Scene/Puzzles/Puzzle-4/Points/Ladder1";
constexpr Vec3 kStorageRoomPost{165, 1.1f, -0.15f};
constexpr Vec3 kKyoScale{1, 1, -1};

void MoveHeroesUnder(Ref<Object> parent) {
    Kyo().Owner().SetParent(parent);
    DD_Character10::Get()->Owner().SetParent(parent);
    Jamie().Owner().SetParent(parent);
}

}  // namespace

const KyoLadders& Ladders() {
    using enum ClimbLadder::End;
    // The ladder node knows the two by name; their points lie under different parents.
    static const KyoLadders kLadders{
        .ends = {{Zone::kFirstLadderFoot, kFirstLadder, Bottom},
                 {Zone::kFirstLadderTop, kFirstLadder, Top},
                 {Zone::kSecondLadderFoot, kSecondLadder, Bottom},
                 {Zone::kSecondLadderTop, kSecondLadder, Top}},
        .lastWins = true,
    };
    return kLadders;
}

void StartInWarehouse() {
    LightsOut();
    const Ref<Object> stage = Find(kHelpedDown);
    // The heroes become children of the stage before its clip starts, so that its motion carries
    // them from the first frame.
    MoveHeroesUnder(stage);
    stage->Get<ClipPlayer>()->PlayDefault();
    ForgetJamiesForm();
}

void HelpedDown() {
    MoveHeroesUnder(Find("Instances"));
}

// Returns false when there is no offer or it is closed. Taking the offer closes it, so a second
// call changes nothing until it is opened again.
bool JamieTakesKyo() {
    const Ref<KYOJamieEachOther> offer = KYOJamieEachOther::Get();
    if (!offer || !offer->interactive) return false;
    offer->interactive = false;
    Jamie().StopFollow();
    Kyo().pickedByJamie = true;
    return true;
}

void KyoLeavesJamiesArms() {
    KYO_Character10& kyo = Kyo();
    // Makes the call harmless when Kyo is not being carried.
    if (!kyo.pickedByJamie) return;
    Jamie_Character10& jamie = Jamie();
    jamie.HoldObject(false);
    kyo.pickedByJamie = false;
    // Any vertical speed left from the carrying would otherwise go into his first free frame.
    kyo.velocity.y = 0;
    jamie.SetCarryShape(false);

    Object& body = kyo.Owner();
    body.SetParent(Find("Instances"));
    kyo.DestroyBoneFollower();
    // Local scale and rotation are relative to the parent, so they are set after the move to
    // Instances.
    body.SetLocalScale(kKyoScale);
    body.SetLocalRotation(Vec3(0));

    UI_ThrowController& throwButton = *UIController::Instance->throwCtrl;
    throwButton.JamiePickUp = false;
    throwButton.Remove();
    SceneController::Get().canChangeCharacter = true;
}

void BackToStorageRoomAsHuman() {
    // The general refresh comes first, as the lines after it adjust the same button for the human.
    RefreshSwitchButton(false);
    UI_ChangeCharacter& button = *UIController::Instance->changeCha;
    button.Owner().Child("Intro")->SetActive(false);
    button.Owner().Child("Jamie")->SetActive(false);
    button.Owner().Get<ClickArea>()->SetEnabled(true);
    button.ResetState(true, false);

    Human_Character10& human = *Human_Character10::Get();
    // The two follow each other, so whichever is led, the other has a target. Human, follower and
    // button are used unchecked and must exist by now.
    Kyo().follow->SetTarget(human.ani);
    HumanFollow& follow = *human.Sibling<HumanFollow>();
    follow.SetTarget(&Kyo().Owner());
    follow.canFollow = true;
    StartQuake();
}

void ResumeInStorageRoom() {
    // Jamie's target is in place before following is allowed, so he does not set off for an older
    // one.
    PlaceJamieTarget(kStorageRoomPost, true);
    Jamie().canFollow = true;
    RefreshSwitchButton(true);
    ForgetJamiesForm();
}

}  // namespace Finale
