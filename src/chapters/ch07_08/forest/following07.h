#pragma once
/// Outdoors, the hero left behind follows on the same level only, and the camera takes the height of wherever the
/// hero who takes over was last told it should be.

#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/common/change_character.h"
#include "heroes/follow_object.h"

class Scene07FollowObject : public StoreyFollowObject<KYO_Character07, DD_Character07> {
    float HeightLimit() const override { return 2; }
};

/// The hero switch as most chapters have it.
class ChangeCharacter07 : public ChangeCharacter {};

/// A volume that tells the heroes who walk in at what height the camera should show them once the player takes
/// them over.
class ChangeCameraYData07 : public Component {
public:
    bool isKyo = false;
    /// Both heroes, whoever walks in.
    bool kyoAndDd = false;
    float targetY = 0;
    SETTINGS(Component, isKyo, kyoAndDd, targetY)

private:
    void OnTriggerEnter(Shape& other) override;
};
