#pragma once
/// Kyo and DD in the snow. Kyo rolls and stands hunched against the storm while he carries the freezing Jamie, and
/// once the bonfire burns he idles by it, worried about DD when DD is down. DD walks tired with Kyo in his arms, and
/// on the sleigh he drags the camera down the slope with him.

#include <string>

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"
#include "heroes/follow_object.h"

class DD_Character09;

class KYO_Character09 : public KyoCharacter {
public:
    // The story's flags, each set once as the chapter goes on.
    bool isGasBotStand = false;
    bool isFire = false;
    bool worryDD = false;
    bool isTakeJamie = false;
    bool isRemindFire = false;
    /// He has used the bonfire's prompt, and what he throws next goes into the fire.
    bool isInteractBonFire = false;

    static Ref<KYO_Character09> Get() { return KyoCharacter::Get().As<KYO_Character09>(); }

    /// His walk as things stand: against the storm while he carries Jamie through it, his own by the fire.
    std::string GetWalkState() const;
    /// His idle as things stand: hunched in the storm, and by the fire his usual ones, or a scared one for DD.
    std::string RandomIdleState() const;
    std::string NextIdleState() const override { return RandomIdleState(); }

    /// The gas bot's flame has reached the bonfire.
    void Ignition();
    METHODS(KyoCharacter, Ignition)

    /// He carries Jamie rather than an item.
    bool CarriesJamie() const;

private:
    void ShowScriptedWalk() override;
    void ShowLanding() override;
    void ShowWalking() override;
    void ShowStanding() override;
};

class DD_Character09 : public DDCharacter {
public:
    /// While he drives the camera, it goes no further right or lower than these.
    float cameraFollowedMinY = 0;
    float cameraFollowedMaxX = 0;
    SETTINGS(DDCharacter, cameraFollowedMinY, cameraFollowedMaxX)

    /// The camera rides down the slope with him, from where it was when this was set.
    bool cameraFollowed = false;
    /// The camera's place from his, taken on the first frame that he drives it; zero until then.
    Vec3 cameraFollowOffset{0};
    bool isSitByFire = false;
    bool isTakeKyo = false;

    static Ref<DD_Character09> Get() { return DDCharacter::Get().As<DD_Character09>(); }

    Vec3 GetcameraFollowOffset() const { return cameraFollowOffset; }

private:
    void OnCreate() override;
    void LateStep() override;
};

/// The one who is not played follows the other, and waits while they are a storey apart.
class Scene09FollowObject : public StoreyFollowObject<KYO_Character09, DD_Character09> {};
