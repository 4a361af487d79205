#pragma once
/// The electric box of the block, which Kyo mends: behind its glass are circuits that he switches on and off, and a
/// lever on the right must be on too. With the lever on, two circuits on at the end of a switch mend it; with the
/// lever off, a second circuit trips it and every circuit falls back off.

#include <vector>

#include "chapters/common/reacting_listener.h"

/// One circuit behind the glass. Its object's name chooses its hum.
class ElectricBoxCircuitAnimationStateListener : public ReactingListener {
public:
    bool isOn = false;
    SETTINGS(ReactingListener, isOn)

    void Switch();
    void SwitchOff();
    METHODS(ReactingListener, Switch, SwitchOff)

    ElectricBoxCircuitAnimationStateListener();

private:
    const char* Hum() const;
};

/// The lever on the right of the box.
class ElectricBoxSwitchAnimationStateListener : public ReactingListener {
public:
    bool isOn = false;
    SETTINGS(ReactingListener, isOn)

    void Switch();
    void SwitchOff();
    METHODS(ReactingListener, Switch, SwitchOff)

    ElectricBoxSwitchAnimationStateListener();
};

class ElectricBoxAnimationStateListener : public ReactingListener {
public:
    std::vector<Ref<ElectricBoxCircuitAnimationStateListener>> circuits;
    Ref<ElectricBoxSwitchAnimationStateListener> rightSwitch;
    SETTINGS(ReactingListener, circuits, rightSwitch)

    int GetCircuitLinkCount() const;
    bool CheckLinked() const { return GetCircuitLinkCount() == 2; }
    /// The box's light after one circuit has been switched.
    void ProcessStateAni(bool isOn, int nowCount);
    /// Kyo works the circuit that he stands at, and then the box answers.
    void SwitchCuit();
    void SwitchCuitComplete();
    METHODS(ReactingListener, SwitchCuit, SwitchCuitComplete)

    ElectricBoxAnimationStateListener();

private:
    /// The circuit that Kyo works, if he works one.
    Ref<ElectricBoxCircuitAnimationStateListener> KyosCircuit() const;
    void Mended();
};
