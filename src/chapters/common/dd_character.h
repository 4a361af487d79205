#pragma once

#include <string>
#include <vector>

#include "chapters/common/hero.h"

/// How DD walks and stands with something in his arms, for the items of one row, named by their triggers. A row with
/// no items is for anything he carries; an animation left empty keeps whatever he shows.
struct DDCarryLook {
    std::vector<int> items;
    std::string walk;
    std::string stand;
};

/// DD, the big one. He stops to crouch before he jumps, has a platform on his head for Kyo, and can move his feet and
/// his body to different animations.
class DDCharacter : public Hero {
public:
    Ref<Shape> headPlatform;
    /// Where Kyo rides. It is moved to wherever he stands on the head.
    Ref<Object> headAnchor;
    SETTINGS(Hero, headPlatform, headAnchor)

    /// Kyo, riding, faces the way DD does.
    bool flipRelative = false;
    /// The first row that holds what he carries is the one he shows; with none he walks and stands as usual.
    std::vector<DDCarryLook> carryLooks;

    /// The hero registered as DD, if any.
    static Ref<DDCharacter> Get();

    void SetHeadPlatform(bool isEnable);
    METHODS(Hero, SetHeadPlatform)

    /// The speed he had before he stopped to take off.
    float GetPrepareJumpSpeed() const { return m_PrepareJumpSpeed; }

protected:
    /// The look for what he carries, by his `pickUpItemTriggerID`, if he carries something and a row holds it.
    virtual const DDCarryLook* CarryLook() const;

    void OnCreate() override;
    void Step() override;

    void Land() override;
    bool IsTakingOff() const override;
    bool IsLanding() const override;
    bool WantsToJump() const override { return jumpButtonDown && !lockBody && !holdObject; }
    void StartJump() override;
    bool JumpFromLanding() override;

    void ShowTakeOff() override;
    void ShowLanding() override;
    void ShowScriptedWalk() override { DDCharacter::ShowWalking(); }
    void ShowWalking() override;
    void ShowStanding() override;

    /// The feet always; the body unless it is busy with something else.
    void ShowSplit(std::string_view body, std::string_view feet, bool loop);

private:
    float m_PrepareJumpSpeed = 0;
};
