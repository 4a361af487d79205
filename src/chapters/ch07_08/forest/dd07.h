#pragma once
/// DD outdoors: he carries the seed and the river's tiles, and throws a tile into the next free slot of the river,
/// from a bank or from the tile he stands on, to build a bridge.

#include "chapters/common/dd_character.h"

class BridgeTile;
class ParameterConfig;
class TriggerConfigParameter;

class DD_Character07 : public DDCharacter {
public:
    /// Where he was last told a walk sounds like.
    Ref<ParameterConfig> config;
    SETTINGS(DDCharacter, config)

    /// His next put-down of the tile throws it into the river.
    bool canBuildBridge = false;
    /// Where he must stand to throw; moved there by `CalculateBuildBridgePoint`.
    Ref<Object> bridgeBuildPoint;
    Ref<BridgeTile> bridge1;
    Ref<BridgeTile> bridge2;

    DD_Character07();
    static Ref<DD_Character07> Get() { return DDCharacter::Get().As<DD_Character07>(); }

    /// His weight rests on a floating tile.
    bool IsOnBridge() const;
    bool HasBridgeOnWater() const;
    /// The higher slot of the two tiles, 0 when neither floats.
    int GetMaxBridgeIndex() const;
    Ref<BridgeTile> GetBridgeTileByIndex(int index) const;
    /// Whether throwing the tile he carries, the way he faces now, puts it into a free slot next to a bank or next
    /// to the tile he stands on.
    bool CheckBuildBridge() const;
    /// Moves `bridgeBuildPoint` to where he throws from.
    void CalculateBuildBridgePoint();
    /// The put-down that is coming builds the bridge. He may have turned since he was told he could, and then it is
    /// a plain put-down: a throw the other way would have no slot to go to.
    bool WillBuildBridge() const { return canBuildBridge && CheckBuildBridge(); }

    bool CheckHeightLevel1(Vec3 worldPos) const;
    bool CheckHeightLevel2(Vec3 worldPos) const;
    bool CheckHeightLevel3(Vec3 worldPos) const;
    bool CheckHeightDiffMoreThan(const Object& tf, float diffV) const;
    Ref<TriggerConfigParameter> GetConfigTrigger() const;

private:
    void OnStart() override;

    bool FacesLeft() const { return ani->flipX; }
};
