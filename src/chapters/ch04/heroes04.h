#pragma once
/// Kyo and DD in the garbage marsh. Kyo rides DD's head a little behind it and eases back to the floor; DD carries the
/// turtle shell, raises it as a shield against the collector, and hauls the garbage bag and the well cover.

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"

class KYO_Character04 : public KyoCharacter {
public:
    /// Whether his landings are heard. The falling lift silences them until he reaches the collector's ground.
    bool kyojumpVoice = true;

    static Ref<KYO_Character04> Get() { return KyoCharacter::Get().As<KYO_Character04>(); }

private:
    void OnCreate() override;
    void LateStep() override;
    bool TurnsWithDD() const override;

    /// Where DD's head anchor was last frame while a script walked DD under a Kyo whom the player holds.
    Vec3 m_LastHeadAnchor{0};
};

class DD_Character04 : public DDCharacter {
public:
    /// He holds the turtle shell up as a shield, facing the collector on his left.
    bool holdTurtle = false;

    static Ref<DD_Character04> Get() { return DDCharacter::Get().As<DD_Character04>(); }

private:
    void OnCreate() override;
    void ShowScriptedWalk() override;
    void ShowWalking() override;
    void ShowStanding() override;

    bool ShieldsWithShell() const;
    void FaceTheBeam();
    /// Behind the raised shell he runs backwards or forwards, always facing left. `direction` is how he goes.
    void ShowShieldRun(float direction);
};
