#pragma once
/// Kyo in the prologue: he falls in, talks to himself, and rattles along the fence.

#include "chapters/common/kyo_character.h"
#include "chapters/common/kyo_listener.h"

class KYO_Character00 : public KyoCharacter {
public:
    KYO_Character00();

private:
    void ShowWalking() override;
};

class KYO_AnimationStateListener00 : public KyoListener {
public:
    KYO_AnimationStateListener00();

private:
    void RattleFence();
};
