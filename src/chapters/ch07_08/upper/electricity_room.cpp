/*
 * Ties the room's animations to their consequences: as one starts or completes, its listener plays
 * sounds, settles into a loop or sets off something elsewhere in the scene. The largest chain
 * belongs to the power machine, where the second lever's finished animation leads into the loop
 * whose start calls PowerOff. That call puts the card away, moves a hero, Jamie and Zacker, and
 * changes the kitchen's state. It needs the hero's lock to be still set, since the lock decides
 * who is moved.
 */
#include "chapters/ch07_08/upper/electricity_room.h"

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/upper/zacker.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/interactive_each_other_field.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"

using namespace City;

namespace {

constexpr int kCircuitLights = 8244;
constexpr int kMeter = 8318;
constexpr int kPowerOffHint = 83;
constexpr Vec3 kZackerOnTheStreet{387, -24.588f, 0};
// Where the power-off puts whoever it brings back to the street, and Jamie.
constexpr const char* kKyoBackOnTheStreet = "Scene/Puzzles/Puzzle-3/Points/KYO-BackStreetFromElectricityRoom";
constexpr const char* kDDBackOnTheStreet = "Scene/Puzzles/Puzzle-3/Points/DD-BackStreetFromElectricityRoom";
constexpr const char* kJamieBackOnTheStreet = "Scene/Puzzles/Puzzle-3/Points/Jamie-BackStreetFromElectricityRoom";
constexpr const char* kLeavingWaiter = "NPCWaiter_8242";
constexpr const char* kRestaurantThings = "Scene/Puzzles/Puzzle-3/Environments/Puzzle-3-Part1/Interactions";

}  // namespace

// Walks the tree depth first. An inactive child is passed over with everything below it, so
// players there stay as they were; the root itself is not checked for being active.
void SwitchOnEffects(Object& root) {
    if (const Ref<ClipPlayer> player = root.Get<ClipPlayer>()) player->SetEnabled(true);
    for (Object* child : root.Children()) {
        if (child->IsActive()) SwitchOnEffects(*child);
    }
}

SwitchAnimationStateListener::SwitchAnimationStateListener() {
    OnAnimationStart({
        {"off", SoundHere("ElecroomSwitchPush")},
    });
    // The effects and the circuit lights wait until the push has finished, so nothing goes dark
    // while the switch is still moving.
    OnAnimationComplete({
        {"off", ThenLoop("stay_off"), [this] { SwitchOnEffects(*offEffect); },
         Plays(kCircuitLights, "electriccircle_shutdown")},
    });
}

PowerAnimationStateListener::PowerAnimationStateListener() {
    OnAnimationStart({
        {"bluecontrolpanel_shutdown", SoundHere("ElecroomPowerPush")},
    });
    OnAnimationComplete({
        {"bluecontrolpanel_shutdown", ThenLoop("bluecontrolpanel_stay_shutdown"),
         [this] { SwitchOnEffects(*offEffect); }},
    });
}

// Which animation a lever plays depends on whether it comes down first or second. Left then right,
// for example, runs leftdownfirst, stay_leftdownfirst, rightdownsecond and then stay_bothinactive,
// and the start of that last loop cuts the power.
PowerMachineAnimationStateListener::PowerMachineAnimationStateListener() {
    OnAnimationStart({
        {{"PrimaryMachine_leftdownfirst", "PrimaryMachine_leftdowndecond", "PrimaryMachine_rightdownfirst",
          "PrimaryMachine_rightdownsecond"},
         SoundHere("ElecroomSwitchSwitch")},
        {"PrimaryMachine_stay_bothinactive", [this] { PowerOff(); }},
    });
    // A lever's flag drops only when its animation completes, so it still reads as up while the
    // lever is moving.
    OnAnimationComplete({
        {"PrimaryMachine_leftdownfirst", [this] { leftState = false; }, ThenLoop("PrimaryMachine_stay_leftdownfirst")},
        {"PrimaryMachine_leftdowndecond", [this] { leftState = false; }, ThenLoop("PrimaryMachine_stay_bothinactive")},
        {"PrimaryMachine_rightdownfirst", [this] { rightState = false; },
         ThenLoop("PrimaryMachine_stay_rightdownfirst")},
        {"PrimaryMachine_rightdownsecond", [this] { rightState = false; },
         ThenLoop("PrimaryMachine_stay_bothinactive")},
    });
}

void PowerMachineAnimationStateListener::PowerOff() {
    lightAni->SetEnabled(true);
    // The point light is optional and sits beside the flickering light's object; the alarm is a
    // child of that object and must exist.
    if (const Ref<Object> light = lightAni->Owner().Parent()->Child("PointLight")) light->SetActive(false);
    lightAni->Owner().Child("Alarm")->SetActive(true);
    InteractiveEachOtherField::Get()->CloseHint();
    Audio::Play("ElecroomShutDown", Position());
    UIController::Instance->settingControl->CompleteHint(kPowerOffHint);

    // The card goes back where it came from, out of reach.
    if (const Ref<Object> card = ItemOfTrigger(Upper::kKitchenCard)) {
        card->SetParent(Find(kLooseItems));
        card->SetActive(false);
    }
    SceneController::Get().SetInteractiveFieldByID(Upper::kElectricityRoom, false);
    SceneController::Get().SetInteractiveFieldByID(Upper::kIntoKitchen, false);
    // Cleared on both heroes, so it does not matter which of them had the card.
    KYO_Character08::Get()->controlKitchenCard = false;
    DD_Character08::Get()->controlKitchenCard = false;
    BringBack();

    auto& zacker = Actor<ZackerAnimationStateListener>(Upper::kZacker);
    // With the lock set, each idle that completes leads to another idle instead of a new phase, so
    // he does not wander off from the spot he is given below.
    zacker.lockState = true;
    zacker.ChangeToState("stay", 0, true);
    zacker.Owner().SetPosition(kZackerOnTheStreet);
    zacker.Owner().Get<SkeletonAnimation>()->flipX = false;

    KYO_Character08& kyo = *KYO_Character08::Get();
    DD_Character08& dd = *DD_Character08::Get();
    // The hero who is not being played is set to follow the one who is.
    if (SceneController::Get().CurCharacterID() == kKyo) {
        dd.follow->SetTarget(kyo.ani);
    } else {
        kyo.follow->SetTarget(dd.ani);
    }
    dd.ani->flipX = true;
    Find(kRestaurantThings)->Child(kLeavingWaiter)->SetActive(true);
    SceneController::Get().PlayAnimation(Upper::kKitchenConsole, "off");
    SceneController::Get().PlayAnimation(Upper::kIntoKitchen, "stayopen", true);
    SceneController::Get().SetTriggerByID(Upper::kWaiterHologram, true);
}

void PowerMachineAnimationStateListener::BringBack() {
    // The power machine moves whoever the story has locked, even the one who is being played.
    KYO_Character08& kyo = *KYO_Character08::Get();
    // Only Kyo's lock is looked at: if he is locked he is the one moved, even if D.D. is locked
    // too, and otherwise it is D.D. The choice has to come before the lock is cleared below.
    Hero& hero = kyo.isLocked ? static_cast<Hero&>(kyo) : *DD_Character08::Get();
    if (&hero == &kyo) {
        kyo.locationState = 0;
    } else {
        DD_Character08::Get()->locationState = 0;
    }
    hero.Owner().SetPosition(Find(&hero == &kyo ? kKyoBackOnTheStreet : kDDBackOnTheStreet)->Position());
    hero.isLocked = false;
    // The card has been put away by now, so the hero's holding flag and the throw button are reset
    // together to agree with that.
    hero.holdTinyObject = false;
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) button->SetPickUp(hero.ID(), false);

    Actor<JamieFollowController>(kJamie).Owner().SetPosition(Find(kJamieBackOnTheStreet)->Position());
}

ElectricConsoleListener::ElectricConsoleListener() {
    // The glow appears as the animation starts, while the sound waits for its end.
    OnAnimationStart({
        {"lighton", [this] { effect->SetActive(true); }},
    });
    OnAnimationComplete({
        {"lighton", ThenLoop("stay2"), SoundHere("ElectricBoxConsoleOn")},
    });
}

void ElectricConsoleListener::SwitchOn() {
    ChangeToState("lighton");
}

void ElectricityBox::Step() {
    // While it is carried, or set in place, it leaves its prompt alone.
    const Ref<Object> parent = Owner().Parent();
    // Only a direct child of an object named "Items" counts as lying free.
    if (!parent || parent->Name() != "Items") return;
    // The comparison is strict: with targetY at -3, a box at -3.5 shows the prompt and one at
    // exactly -3 hides it.
    intro->SetActive(Position().y < targetY);
}

ElectricityRoomDoorListener::ElectricityRoomDoorListener() {
    OnAnimationComplete({
        {"open", ThenLoop("stayopen")},
        {"close", ThenLoop("stay")},
    });
}

ElectricMeterListener::ElectricMeterListener() {
    OnAnimationComplete({
        {"on", ThenLoop("stayon")},
    });
}

ElectricMeterSwitchListener::ElectricMeterSwitchListener() {
    OnAnimationStart({
        {"on", SoundAttached("ElectricBoxSwitchOn")},
    });
    // The switch counts as on, and the meter starts, only once the throw has finished; the push
    // sound at the start then gives way to the loop's sound.
    OnAnimationComplete({
        {"on", ThenLoop("stay_on"), [this] { isOn = true; }, Plays(kMeter, "on"),
         SoundAttached("ElectricBoxSwitchOnLoop")},
    });
}
