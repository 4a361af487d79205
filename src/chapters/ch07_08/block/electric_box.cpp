/*
 * Plays the electric box's circuits, lever and light, and decides when the box is mended.
 * `SwitchCuit` flips the circuit that Kyo stands at, and `SwitchCuitComplete` must come after it,
 * since it counts the circuits that are on and picks the light, the trip or the mending from that
 * count. The lever is only read there; switching it does not by itself make the box answer.
 */
#include "chapters/ch07_08/block/electric_box.h"

#include <algorithm>

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "platform/audio/audio.h"

using namespace City;

namespace {

constexpr int kElectricConsole = 8317;
constexpr int kBoxMendedHint = 85;
/// A prompt of the box that nothing answers any more once it is mended.
constexpr int kBoxGlass = 8313;

}  // namespace

ElectricBoxCircuitAnimationStateListener::ElectricBoxCircuitAnimationStateListener() {
    OnAnimationStart({
        {"on", SoundHere("ElectricBoxCircuitOn")},
    });
    OnAnimationComplete({
        {"on",
         [this] {
             // `Switch` has set this flag already; setting it here too keeps it right when "on" is
             // played by other means.
             isOn = true;
             ChangeToState("stay_lighton", 0, true);
             Audio::Play(Hum(), Position());
         }},
        {"off",
         [this] {
             isOn = false;
             ChangeToState("stay", 0, true);
             Audio::Stop(Hum());
         }},
    });
}

// The hum is started and stopped by this name, so the object must keep its name while it hums. Any
// name but the first two gets the third loop.
const char* ElectricBoxCircuitAnimationStateListener::Hum() const {
    const std::string& name = Owner().Name();
    if (name == "Circuit0") return "ElectricBoxCircuitOnLoop0";
    if (name == "Circuit1") return "ElectricBoxCircuitOnLoop1";
    return "ElectricBoxCircuitOnLoop2";
}

// The animation is picked from the old state, then the flag flips at once. The box can therefore
// count the circuit before its animation has ended.
void ElectricBoxCircuitAnimationStateListener::Switch() {
    ChangeToState(isOn ? "off" : "on");
    isOn = !isOn;
}

void ElectricBoxCircuitAnimationStateListener::SwitchOff() {
    if (!isOn) return;
    ChangeToState("off");
    isOn = false;
}

ElectricBoxSwitchAnimationStateListener::ElectricBoxSwitchAnimationStateListener() {
    OnAnimationStart({
        {"on", SoundHere("ElectricBoxSwitchOn")},
    });
    OnAnimationComplete({
        {"on", ThenLoop("stayon")},
        {"off", ThenLoop("stayoff")},
    });
}

void ElectricBoxSwitchAnimationStateListener::Switch() {
    ChangeToState(isOn ? "off" : "on");
    isOn = !isOn;
}

void ElectricBoxSwitchAnimationStateListener::SwitchOff() {
    if (!isOn) return;
    ChangeToState("off");
    isOn = false;
}

ElectricBoxAnimationStateListener::ElectricBoxAnimationStateListener() {
    OnAnimationStart({
        {"opentheglass", SoundAttached("ElectricBoxOpenGlass")},
        {"lighton_weak2tostrong", SoundAttached("KYO_Button")},
    });
    OnAnimationComplete({
        {"lighton_weak2tostrong", ThenLoop("light_staystrong")},
        {{"lightoff1", "lightoff2"}, ThenLoop("stay2")},
        {{"lighton_weak1", "lighton_weak2toweak1"}, ThenLoop("light_stayweak1")},
        {"lighton_weak1toweak2", ThenLoop("light_stayweak2")},
    });
}

int ElectricBoxAnimationStateListener::GetCircuitLinkCount() const {
    return int(std::ranges::count_if(circuits, [](const auto& circuit) { return circuit->isOn; }));
}

// The count matters only for a circuit switched on: the first takes the light from weak1 to weak2,
// a later one to strong. Switching off goes back to weak1 whatever the count.
void ElectricBoxAnimationStateListener::ProcessStateAni(bool isOn, int nowCount) {
    ChangeToState(!isOn ? "lighton_weak2toweak1" : nowCount == 1 ? "lighton_weak1toweak2" : "lighton_weak2tostrong");
}

// Looks the circuit up anew on each call, so Kyo's `electricBoxCircuit` must stay the same from
// `SwitchCuit` to `SwitchCuitComplete` for both to mean one circuit.
Ref<ElectricBoxCircuitAnimationStateListener> ElectricBoxAnimationStateListener::KyosCircuit() const {
    const Ref<KYO_Character08> kyo = KYO_Character08::Get();
    const Ref<SkeletonAnimation> circuit =
        kyo ? SceneController::Get().GetSkeletonAnimationByID(kyo->electricBoxCircuit) : nullptr;
    return circuit ? circuit->Sibling<ElectricBoxCircuitAnimationStateListener>() : nullptr;
}

void ElectricBoxAnimationStateListener::SwitchCuit() {
    if (const Ref<ElectricBoxCircuitAnimationStateListener> circuit = KyosCircuit()) circuit->Switch();
}

void ElectricBoxAnimationStateListener::SwitchCuitComplete() {
    const Ref<ElectricBoxCircuitAnimationStateListener> circuit = KyosCircuit();
    if (!circuit) return;
    const int on = GetCircuitLinkCount();
    if (rightSwitch->isOn) {
        // Lever on: switching on a second circuit gives a count of 2, so the light turns strong
        // and the box is mended.
        ProcessStateAni(circuit->isOn, on);
        if (on == 2) Mended();
    } else if (on != 2) {
        // Lever off with one circuit just switched on: the count is 1 and the light goes to weak2.
        ProcessStateAni(circuit->isOn, on);
    } else {
        // Tripped.
        for (const auto& each : circuits) each->SwitchOff();
        // False and 0 stand for the box as a whole, not for Kyo's circuit, and bring the light
        // down to weak1.
        ProcessStateAni(false, 0);
    }
}

// Passes the result on to the block: the console lights up and the elevator's prompt opens, while
// the box's own prompts close.
void ElectricBoxAnimationStateListener::Mended() {
    for (const int field : {Block::kBoxSwitch, kBoxGlass, Block::kCircuit}) {
        SceneController::Get().SetInteractiveFieldByID(field, false);
    }
    SceneController::Get().PlayAnimation(kElectricConsole, "lighton");
    SceneController::Get().SetInteractiveFieldByID(Block::kElevator, true);
    UIController::Instance->settingControl->CompleteHint(kBoxMendedHint);
}
