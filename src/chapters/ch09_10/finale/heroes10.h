#pragma once
/// Kyo and DD in the finale. Kyo may be carried through the air by Jamie, who then moves him entirely; he slides into
/// the ruins, and says goodbye to the broken DD. What they carry is named by the triggers in `finale_ids.h`.

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"

class KYO_Character10 : public KyoCharacter {
public:
    /// Jamie carries him: he neither falls nor chooses an animation until she lets go.
    bool pickedByJamie = false;
    /// He has said goodbye to the broken DD, and looked at DD's part after the fall.
    bool goodbyeToDD = false;
    bool checkDDPart = false;
    bool fallToRuins = false;

    static Ref<KYO_Character10> Get() { return KyoCharacter::Get().As<KYO_Character10>(); }

    /// Unpins him from Jamie's carrying bone, if he hangs there.
    void DestroyBoneFollower();
    METHODS(KyoCharacter, DestroyBoneFollower)

private:
    void OnCreate() override;
    void Step() override;
    /// A script walks him on his wheels alone while his body is apart, and bent under DD's part while he carries it.
    void ShowScriptedWalk() override;
};

class DD_Character10 : public DDCharacter {
public:
    static Ref<DD_Character10> Get() { return DDCharacter::Get().As<DD_Character10>(); }

private:
    void OnCreate() override;
    /// Even with his body and feet apart he walks whole; only his standing is split.
    void ShowWalking() override;
    void ShowScriptedWalk() override { ShowWalking(); }
};
