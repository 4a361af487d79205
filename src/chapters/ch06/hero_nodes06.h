#pragma once
/// How the heroes take turns aboard: the switch, the ladders, the follower, and the camera height each hero is
/// given as he walks through the ship.

#include <vector>

#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/common/change_character.h"
#include "heroes/climb_ladder.h"
#include "heroes/follow_object.h"

class ChangeCharacter06 : public ChangeCharacter {};

class ClimbLadder6 : public ClimbLadder {
public:
    ClimbLadder6() { entrances = Entrances(); }

    /// The electric room's two ladders and the one to the lounge.
    static const std::vector<Entrance>& Entrances();
};

/// A hero that a script is walking somewhere does not follow meanwhile.
class Scene06FollowObject : public StoreyFollowObject<KYO_Character06, DD_Character06> {
    bool IsBusy() const override { return m_Cha->CheckStartMove(); }
};

/// A volume that hands a hero the camera height to take when the player switches to him here.
class CharacterParams06 : public Component {
public:
    bool kyoLock = false;
    bool kyoChangeCameraY = false;
    float kyoTargetY = 0;
    bool ddLock = false;
    bool ddChangeCameraY = false;
    float ddTargetY = 0;
    SETTINGS(Component, kyoLock, kyoChangeCameraY, kyoTargetY, ddLock, ddChangeCameraY, ddTargetY)

private:
    void OnTriggerEnter(Shape& other) override;

    Ref<KYO_Character06> m_KYO;
    Ref<DD_Character06> m_DD;
};
