#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chapters/common/hero.h"
#include "platform/skeleton/bone_mirror.h"

class DDCharacter;

/// How Kyo stands, walks and jumps while he carries something. Something large bends him over: a chapter names its
/// large things, and the poses that differ from these.
struct KyoCarryPoses {
    /// By the ids of their triggers.
    std::vector<int> largeItems;
    /// Whether a thing with a skeleton and no trigger of its own is large too, as a robot carried whole is.
    bool largeIfAnimated = false;
    std::string largeStand = "KYO_stay8";
    std::string largeWalk = "KYO_walk1_body4";
    /// What he shows under a large thing when a script walks him; with none, his walk.
    std::string largeScriptedWalk;
    /// How he stands with something small in his hand; with none, he idles as he does empty-handed.
    std::string smallStand;
    /// Whether he takes off and lands in the laden jump under a large thing.
    bool largeJumps = true;
    /// A large thing bends him over even on split wheels or against a wall. With this, anything in his hand keeps him
    /// to his walk too, ahead of the wheels and the wall; without it, he walks with something small as empty-handed.
    bool walksLadenWithAnything = false;
};

/// Kyo, the small one on wheels. He can stand on DD's head, and rides there while the player has DD.
class KyoCharacter : public Hero {
public:
    /// What he shows when told to walk into something, and the loop that follows it.
    std::string unableWalk1 = "KYO_unableclimbup1_1";
    std::string unableWalk2 = "KYO_unableclimbup1_2";
    /// Tilts his body between his wheels while he rolls.
    Ref<BoneConstraint> bodyConstraint;
    /// The depth he goes back to once he is on the floor and clear of DD.
    float floorZ = -0.1f;
    SETTINGS(Hero, unableWalk1, unableWalk2, bodyConstraint, floorZ)

    bool isOnHead = false;
    KyoCarryPoses carryPoses;

    /// He carries something that the chapter counts as large.
    bool CarriesLarge() const;
    std::string NextIdleState() const override;

    /// The hero registered as Kyo, if any.
    static Ref<KyoCharacter> Get();

protected:
    /// DD's head platform stays off for a fall that begins inside this trigger, which DD carries.
    static constexpr int kBesideDDTrigger = 1;

    /// His depth on DD's head; with none he keeps the one he has.
    std::optional<float> m_HeadZ;
    /// Changes of depth are gradual.
    bool m_EasesDepth = false;
    bool m_NeedChangeZ = false;

    void OnCreate() override;
    void Step() override;
    void LateStep() override;

    Mode CurrentMode() const override;
    void OnFallStart() override;
    void OnGround() override;
    void OnFloor() override;
    void AfterMoving() override;
    bool MayChooseAnimation() const override { return !holdObject && !dontChangeState; }
    bool IsTakingOff() const override;
    bool IsLanding() const override;
    void ShowTakeOff() override;
    void ShowLanding() override;
    void ShowScriptedWalk() override;
    void ShowWalking() override;
    void ShowStanding() override;

    /// Each free frame that he stands on DD's head, and each on other ground.
    virtual void OnHead(DDCharacter& dd);
    virtual void OffHead(DDCharacter& dd);
    /// Whether he turns with DD while he rides.
    virtual bool TurnsWithDD() const { return true; }
    virtual bool MayReturnToFloorDepth() const;

    /// Whether he is really getting anywhere.
    bool IsRolling() const;
    /// Shows a walk of a chapter's own, with his body tilting as it does in the usual one.
    void ShowRolling(std::string_view animation, int trackIndex = 0);
    /// Keeps him pressed to whatever carries him while the player has DD.
    void PressDown();

private:
    void ShowBlocked();

    Vec3 headZVelocity{0};
    bool m_Tilts = false;
};
