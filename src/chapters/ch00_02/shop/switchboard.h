#pragma once
/// The switchboard in the shop's electric room. Its seven switches feed one another; left on overdrive, it blows.

#include <vector>

#include "platform/scene/component.h"

/// One switch. Its object carries the indicator: a sprite, or for the overdrive a skeleton.
class ElectricButtonState : public Component {
public:
    bool state = false;
};

class ElectricButtonsController : public Component {
public:
    std::vector<Ref<ElectricButtonState>> buttonList;
    /// The player has the claw, and no hero.
    bool controlPaw = false;
    SETTINGS(Component, buttonList, controlPaw)

    /// The board is live.
    bool open = false;
    /// It has just blown.
    bool overload = false;
    /// It may be started.
    bool canPress = true;

    static Ref<ElectricButtonsController> Get() { return m_Instance; }

    /// Whether that switch, and every one that feeds it, is on.
    bool CanUse(int switchID) const;
    bool CanControlPaw() const;

    void StartScreen();
    void PressSwitch(int switchID);
    /// A board left on overdrive has blown by the time anyone comes to either of these.
    void EnterElectricRoom();
    void EnterSecondFloor();
    /// Going downstairs stops the clock on the overdrive.
    void ElectricToFirstFloor();
    /// The indicators and the main handle.
    void RefreshBoard();
    /// The lamps that the switches feed.
    void RefreshAnimation();
    METHODS(Component, StartScreen, PressSwitch, EnterElectricRoom, EnterSecondFloor, ElectricToFirstFloor,
            RefreshBoard, RefreshAnimation)

    void Lint() override;

private:
    void OnCreate() override;

    bool IsOn(int switchID) const { return At(buttonList, switchID)->state; }
    bool IsLive(int switchID) const { return open && CanUse(switchID); }
    void Blow();
    void Overload();
    void TakeAwayClaw();

    Routine DelayOverload();
    Routine Close();
    Routine NormalRun();

    static inline Ref<ElectricButtonsController> m_Instance;

    /// A `DelayOverload` gives up if this changes while it waits.
    int m_OverloadsCalledOff = 0;
};
