#pragma once
/// Kyo outdoors. He carries the seed bent over, the faucet tube, the pipe and the leaf, and he keeps the story's
/// notes on how far the tree has grown and where the pipe is plugged in.

#include "chapters/common/kyo_character.h"

class ChangeZIndexItem;
class ParameterConfig;
class TriggerConfigParameter;

class KYO_Character07 : public KyoCharacter {
public:
    /// Where he was last told a roll sounds like.
    Ref<ParameterConfig> config;
    SETTINGS(KyoCharacter, config)

    /// The tree's progress, as bits: it stands, it has been watered, it has been lit.
    enum TreeBits { kSprouted = 1, kWatered = 2, kLit = 4 };
    int treeState = 0;

    /// Where the pipe is plugged into the machine.
    enum PipeLink { kUnplugged = 0, kWaterLink = 1, kLightLink = 2 };
    /// It begins on the water link.
    int pipeState = kWaterLink;
    /// The machine has been run while the pipe was on the water link.
    bool waterPipeLunched = false;

    KYO_Character07();
    static Ref<KYO_Character07> Get() { return KyoCharacter::Get().As<KYO_Character07>(); }

    /// He faces left at the cliff's edge, or right at the machine's console.
    bool CheckOnCliffEdge() const;
    bool CheckOnConsole() const;
    Ref<TriggerConfigParameter> GetConfigTrigger() const;
    /// His resting depth, which the story changes as he grows.
    Ref<ChangeZIndexItem> DepthMarker() const { return m_ChangeZIndexItem; }

private:
    void OnCreate() override;
    void Step() override;
    void ShowLanding() override;

    Ref<ChangeZIndexItem> m_ChangeZIndexItem;
};
