/*
 * Runs the shop's switchboard as a small tree of switches fed from the mains, with an overdrive
 * that burns out. StartScreen() opens the power and starts a countdown to the overload; a change
 * of room can blow the overdrive early or call the countdown off. Blow() turns open into overload,
 * and Close() ends the overload and lets the board be started again. RefreshBoard() redraws the
 * switches' own lights and the gauge, RefreshAnimation() the lamps.
 */
#include "chapters/ch00_02/shop/switchboard.h"

#include "chapters/ch00_02/shop/claw.h"
#include "chapters/common/staging.h"
#include "heroes/follow_object.h"
#include "platform/render/sprite.h"

namespace {

// Not a switch index, so that it can end the chain that CanUse() climbs.
constexpr int kMains = -1;
constexpr int kOverdrive = 4, kQuietLine = 5, kClawLine = 6;
/// What feeds each switch.
constexpr int kFedBy[] = {1, kMains, kMains, 1, 3, 3, 1};
constexpr int kSwitchCount = std::size(kFedBy);

// Skeletons. The quiet line's handle is its lamp too.
constexpr int kFirstHandle = 81, kClaw = 90, kOverdriveLamp = 91, kMainHandle = 93;
constexpr struct { int switchID, objectID; } kLamps[] = {{0, 88}, {2, 89}, {3, 92}};

/// Open on the ground floor while the overdrive runs.
constexpr int kOverdriveTrigger = 64;

constexpr float kOverdriveLasts = 7;
constexpr float kSwitchedOverdriveLasts = 2;
constexpr float kCoolingTime = 2;

}  // namespace

void ElectricButtonsController::OnCreate() {
    m_Instance = this;
    for (const Ref<ElectricButtonState>& button : buttonList) button->state = true;
}

void ElectricButtonsController::Lint() {
    if (std::ssize(buttonList) != kSwitchCount) ReportFault("buttonList needs {} switches", kSwitchCount);
}

bool ElectricButtonsController::CanUse(int switchID) const {
    if (switchID < 0 || switchID >= kSwitchCount) return false;
    // Climbs the feeds to the mains: switch 4 needs 3, 3 needs 1 and 1 is on the mains, so turning
    // 1 off cuts all three.
    return IsOn(switchID) && (kFedBy[switchID] == kMains || CanUse(kFedBy[switchID]));
}

bool ElectricButtonsController::CanControlPaw() const {
    return IsLive(kClawLine);
}

void ElectricButtonsController::StartScreen() {
    if (!canPress) return;
    // Stays false until Close() has finished cooling, so a second press in between does nothing.
    canPress = false;
    open = true;
    RefreshBoard();
    RefreshAnimation();
    StartRoutine(DelayOverload());
}

void ElectricButtonsController::PressSwitch(int switchID) {
    bool& on = At(buttonList, switchID)->state;
    on = !on;
    Actor<Skeleton>(kFirstHandle + switchID).State().SetAnimation(0, on ? "onoff" : "onoff2", false);
    RefreshAnimation();
    if (IsLive(kOverdrive)) StartRoutine(NormalRun());
}

void ElectricButtonsController::EnterElectricRoom() {
    // Blow() must come first: it sets the overload that starts the cooling and that the redraw
    // shows.
    if (IsLive(kOverdrive)) Blow();
    if (overload) StartRoutine(Close());
    RefreshBoard();
}

void ElectricButtonsController::EnterSecondFloor() {
    if (IsLive(kOverdrive)) Blow();
    RefreshAnimation();
}

void ElectricButtonsController::ElectricToFirstFloor() {
    // A waiting DelayOverload() holds the old count: if it noted 0 and this makes it 1, it quits
    // on waking.
    ++m_OverloadsCalledOff;
    RefreshAnimation();
    SceneController::Get().SetTriggerByID(kOverdriveTrigger, IsLive(kOverdrive));
}

void ElectricButtonsController::RefreshBoard() {
    for (int id = 0; id < kSwitchCount; ++id) {
        // The overdrive has a skeleton gauge instead of a sprite, and is drawn below.
        if (id == kOverdrive) continue;
        const bool outshone = id == kQuietLine && IsOn(kOverdrive);
        At(buttonList, id)->Sibling<Sprite>()->SetEnabled(IsLive(id) && !outshone);
    }

    AnimationState& gauge = At(buttonList, kOverdrive)->Sibling<Skeleton>()->State();
    if (IsLive(kOverdrive)) {
        gauge.SetAnimation(0, "overdrive", true);
    } else {
        gauge.SetAnimation(0, overload && CanUse(kOverdrive) ? "red" : "off", false);
    }
    SceneController::Get().PlayAnimation(kMainHandle, open || overload ? "handle_on" : "handle_off");
}

void ElectricButtonsController::RefreshAnimation() {
    SceneController& story = SceneController::Get();
    for (const auto& lamp : kLamps) story.PlayAnimation(lamp.objectID, IsLive(lamp.switchID) ? "open" : "off");
    story.PlayAnimation(kOverdriveLamp, (open || overload) && CanUse(kOverdrive) ? "overdrive" : "off");
    story.PlayAnimation(kFirstHandle + kQuietLine, IsLive(kQuietLine) ? "kai" : "guan");
}

void ElectricButtonsController::Blow() {
    open = false;
    overload = true;
}

void ElectricButtonsController::Overload() {
    // The switches may have been changed during the wait, so the overdrive is checked again.
    if (!IsLive(kOverdrive)) return;
    Blow();
    RefreshAnimation();
}

void ElectricButtonsController::TakeAwayClaw() {
    SceneController& story = SceneController::Get();
    controlPaw = false;
    Actor<PawController>(kClaw).canControl = false;
    // If DD is following someone, Kyo gets the controls back; otherwise DD does.
    const bool ddFollows = bool(Actor<FollowObject>(kDD).GetTarget());
    story.GetCharacterByID(ddFollows ? kKyo : kDD)->canControl = true;
    story.canChangeCharacter = true;
}

Routine ElectricButtonsController::DelayOverload() {
    const int calledOff = m_OverloadsCalledOff;
    co_await Seconds(kOverdriveLasts);
    if (calledOff != m_OverloadsCalledOff) co_return;
    Overload();
    RefreshBoard();
    StartRoutine(Close());
}

Routine ElectricButtonsController::Close() {
    co_await Seconds(kCoolingTime);
    // Cleared before the redraw, or the gauge could stay red until the next one.
    overload = false;
    RefreshBoard();
    canPress = true;
}

Routine ElectricButtonsController::NormalRun() {
    co_await Seconds(kSwitchedOverdriveLasts);
    Blow();
    RefreshAnimation();
    if (controlPaw) TakeAwayClaw();
}
