#pragma once
/// The electricity room behind the restaurant: a wall switch and a control panel that shut parts of it down, the
/// power machine whose two levers cut the city's power and send the hero inside back to the street, the console
/// that lights when the electric box is mended, a box that Kyo can carry, the door, and the meter with its switch.

#include "chapters/common/reacting_listener.h"
#include "platform/animation/clip_player.h"

/// Turns on every clip player on the object and its active children: the effects of something shutting down.
void SwitchOnEffects(Object& root);

class SwitchAnimationStateListener : public ReactingListener {
public:
    Ref<Object> offEffect;
    SETTINGS(ReactingListener, offEffect)
    SwitchAnimationStateListener();
};

class PowerAnimationStateListener : public ReactingListener {
public:
    Ref<Object> offEffect;
    SETTINGS(ReactingListener, offEffect)
    PowerAnimationStateListener();
};

/// The power machine. Each lever comes down once; with both down the power goes.
class PowerMachineAnimationStateListener : public ReactingListener {
public:
    /// The room's light, which flickers out when the power goes.
    Ref<ClipPlayer> lightAni;
    SETTINGS(ReactingListener, lightAni)

    /// The levers are up.
    bool leftState = true;
    bool rightState = true;

    PowerMachineAnimationStateListener();

private:
    void PowerOff();
    /// The hero who is in the room is back on the street.
    void BringBack();
};

class ElectricConsoleListener : public ReactingListener {
public:
    Ref<Object> effect;
    SETTINGS(ReactingListener, effect)

    void SwitchOn();
    METHODS(ReactingListener, SwitchOn)

    ElectricConsoleListener();
};

/// A box that Kyo can carry. Lying low enough, it shows a prompt.
class ElectricityBox : public Component {
public:
    Ref<Object> intro;
    float targetY = 0;
    SETTINGS(Component, intro, targetY)

private:
    void Step() override;
};

class ElectricityRoomDoorListener : public ReactingListener {
public:
    ElectricityRoomDoorListener();
};

class ElectricMeterListener : public ReactingListener {
public:
    ElectricMeterListener();
};

class ElectricMeterSwitchListener : public ReactingListener {
public:
    bool isOn = false;
    ElectricMeterSwitchListener();
};
