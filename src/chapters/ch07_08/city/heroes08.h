#pragma once
/// Kyo and DD in the city, and the story's nodes that steer them: the hero switch, the ladder, following, where each
/// of them is, and the jumps the story makes them take.

#include "chapters/common/change_character.h"
#include "chapters/common/dd_character.h"
#include "chapters/common/gravity_jump.h"
#include "chapters/common/kyo_character.h"
#include "heroes/climb_ladder.h"
#include "heroes/follow_object.h"

/// Kyo in the city. He carries the boxes of the electricity room bent over, and remembers the story's errands.
class KYO_Character08 : public KyoCharacter {
public:
    /// The part of the city he is in, as the story numbers them.
    int locationState = 0;
    /// He steers the kitchen card from the console.
    bool controlKitchenCard = false;
    /// The circuit of the electric box that he works on.
    int electricBoxCircuit = 0;
    /// He has noticed the office elevator.
    bool elevatorRemind = false;

    KYO_Character08();
    static Ref<KYO_Character08> Get() { return KyoCharacter::Get().As<KYO_Character08>(); }

    /// The waiter is in the kitchen, behind the glass, and will not see Kyo take the card.
    static bool CheckPickKitchenCard();
    /// Sits him on DD's head for the climb up the block, where he rides as a part of DD.
    void StayOnDDAtBlock();

private:
    void Step() override;
    void LateStep() override;
    void WhilePassive() override;
    void Land() override;
};

/// DD in the city.
class DD_Character08 : public DDCharacter {
public:
    int locationState = 0;
    bool controlKitchenCard = false;
    /// He is on the sky bridge.
    bool onSkyBridge = false;

    DD_Character08();
    static Ref<DD_Character08> Get() { return DDCharacter::Get().As<DD_Character08>(); }

    void SetLastIsGorund(bool ground) { SetLastGround(ground); }

private:
    void Step() override;
    void WhilePassive() override;
};

/// A part of the city, and which heroes a node about it concerns.
class HeroesLocation08 : public Node {
public:
    bool kyo = false;
    bool dd = false;
    int state = 0;
    SETTINGS(Node, kyo, dd, state)
};

/// Notes which part of the city the chosen heroes are in.
class SetLocatioinState08 : public HeroesLocation08 {
    Status Tick() override;
};

/// Whether every chosen hero is in that part of the city; with none chosen, it holds.
class CheckLocatioinState08 : public HeroesLocation08 {
    Status Tick() override;
};

/// The hero switch in the city. Whoever is played now decides the way it goes; a hero whom the story holds is not
/// made to follow; and the kitchen console is on offer only while the one left behind is free to be sent there.
class ChangeCharacter08 : public ChangeCharacter {
    bool Switch() override;
    bool SwapControl(KyoCharacter& kyo, DDCharacter& dd) override;
    bool MayFollow(const Hero& hero) const override { return !hero.specialState; }
    void ReleaseDD(DDCharacter& /*dd*/) override {}
};

/// The ladder of the electricity room.
class ClimbLadder8 : public ClimbLadder {
public:
    ClimbLadder8();
};

/// Following in the city, which has storeys: the follower waits while the other is two or more units above or below
/// him, and keeps still while the story holds him.
class Scene08FollowObject : public StoreyFollowObject<KYO_Character08, DD_Character08> {
    bool IsBusy() const override { return m_Cha->specialState || m_Cha->isLocked; }
    float HeightLimit() const override { return 2; }
};

/// Throws a hero in the city, and waits until he has landed.
class CharacterJump08 : public CharacterJump {};
