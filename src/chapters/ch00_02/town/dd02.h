#pragma once
/// DD in the town: he pushes the lift, leaps onto the seesaw, carries the bulb and presses the big buttons.

#include "chapters/common/dd_character.h"
#include "chapters/common/dd_listener.h"

class DD_Character02 : public DDCharacter {
public:
    /// What he pushes while `holdObject` is set.
    Ref<Object> Lift;
    bool onTheLift = false;
    bool holdBulb = false;
    /// The bulb is put away for now.
    bool needCloseBulb = false;
    /// Daylight has been let into the shop's upper floor.
    bool openWindow = false;

    static Ref<DD_Character02> Get() { return DDCharacter::Get().As<DD_Character02>(); }

    /// The bulb in his hand, shown or not.
    Ref<Object> Bulb() const { return Owner().Child("Bulb(Clone)"); }
    /// Puts a lit bulb in his hand, which lets him into the dark of the shop.
    void ReceiveBulb();
    /// Takes the bulb out or puts it away, if he has one.
    void ShowBulb(bool show);

private:
    void OnCreate() override;

    Mode CurrentMode() const override;
    bool StartsToFall() const override;
    void OnFallStart() override;
    void OnGround() override;
    void ShowScriptedWalk() override;
    void ShowWalking() override;
    void ShowStanding() override;

    void PushLift();
    bool ShowsBulb() const { return holdBulb && !needCloseBulb; }

    Ref<Object> m_LiftLeftPoint;
    Ref<Object> m_LiftRightPoint;
};

class DD_AnimationStateListener02 : public DDListener {
public:
    DD_AnimationStateListener02();

    void Jump() override;
    void JumpToTarget(Vec3 target, const std::string& SeesawChangeState) override;

private:
    void OnLeapLanded() override;

    void PushButton();
    void InstallBulb();
    void DropOntoSeesaw();

    /// What the seesaw plays when the leap lands, if anything.
    std::string m_SeesawChangeState;
};
