#pragma once
/// How the heroes are handed over, follow each other and climb in chapter 03, where the lab has rooms: one hero
/// never follows the other into another room, and the camera stays where it is when the player switches across rooms.

#include "chapters/common/change_character.h"
#include "heroes/climb_ladder.h"
#include "heroes/follow_object.h"

class KYO_Character03;
class DD_Character03;

/// Kyo cannot be switched from on a ladder. A switch between heroes in different rooms leaves the camera and
/// fails at once.
class ChangeCharacter03 : public ChangeCharacter {
    bool Refuses() const override;
    bool Switch() override;
    void ToKyo(KyoCharacter& kyo, DDCharacter& dd) override;
    void ToDD(KyoCharacter& kyo, DDCharacter& dd) override;
    void AimCamera(const Hero& hero) override;
};

/// The lab's four ladders. Where two entrances overlap, the later ladder is the one he takes.
class ClimbLadder3 : public ClimbLadder {
public:
    ClimbLadder3() { entrances = Entrances(); }

    static const std::vector<Entrance>& Entrances();
};

/// A follower stays put while the other hero is a storey above or below, or in another room.
class Scene03FollowObject : public StoreyFollowObject<KYO_Character03, DD_Character03> {
    bool InSameRoom() const override;
};

/// Both heroes are in the same room of the lab.
bool InSameRoom();
