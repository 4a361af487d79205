#pragma once
/// The river's two floating tiles. DD throws one into the river, where it glides to one of five slots and floats;
/// a tile next to another links with it, and walls of air stand at each end of the bridge that faces open water, so
/// that nobody walks off into the river. Volumes on each tile weigh the heroes on it, and the river's borders keep
/// them on the bank until there is a tile to step onto.

#include <vector>

#include "chapters/ch07_08/water/floating_tile.h"

class DD_Character07;

class BridgeTile : public FloatingTile {
public:
    /// The river's slots, from the left bank; only their x counts.
    std::vector<Ref<Object>> positoins;
    /// Its prompt, offered while nobody stands on it.
    Ref<Object> intro;
    /// What can be stood on, there while it floats.
    Ref<Object> floor;
    float sprayEffectDelay = 0.3f;
    SETTINGS(FloatingTile, positoins, intro, floor, sprayEffectDelay)

    /// 0 on a bank or in DD's arms, else its slot, 1 next to the left bank to 5 next to the right.
    int index = 0;
    /// Its linked neighbours in the slots below and above.
    Ref<BridgeTile> preTile;
    Ref<BridgeTile> nextTile;
    float m_RecordPosX = 0;

    static constexpr int kSlots = 5;

    /// DD lifts it: it leaves the river and its neighbour.
    void Picked();
    /// DD throws it into the river, into the slot after the tile he stands on, or next to his bank.
    void BuildBridge();
    /// The splash.
    void SprayEffect();
    bool IsOnWater() const { return index >= 1 && index <= kSlots; }

private:
    void Step() override;
    void Float(float dt);
    void RaiseAirWalls();

    Ref<Object> leftAirWall;
    Ref<Object> rightAirWall;
    Ref<DD_Character07> dd;
};

/// A volume on a tile that feels a hero's weight while he stands on it.
class CheckOnBridge : public Component {
public:
    Ref<BridgeTile> bridgeTile;
    /// It weighs Kyo; otherwise DD.
    bool isKyo = false;
    SETTINGS(Component, bridgeTile, isKyo)

    static constexpr float kKyoWeight = 3;
    static constexpr float kDDWeight = 6;

private:
    void OnTriggerStay(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    /// The trigger on his body by which this volume knows its hero.
    int Awaited() const;
};

/// One of the river's borders. Its obstacle holds the heroes on the bank: on the left until a tile floats next to
/// the bank, on the right while a tile there would lead back across once the river is done.
class CheckRiverBorder : public Component {
public:
    bool isLeft = false;
    Ref<Object> obstacle;
    Ref<BridgeTile> bridge1;
    Ref<BridgeTile> bridge2;
    SETTINGS(Component, isLeft, obstacle, bridge1, bridge2)

    /// Whether the obstacle must stand.
    bool CheckRiverPass() const;

private:
    void Step() override;
    bool Occupied(int slot) const { return bridge1->index == slot || bridge2->index == slot; }
};
