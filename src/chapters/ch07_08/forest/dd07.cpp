/*
 * Decides whether DD can throw a river tile and where he must stand for it. OnStart finds the two
 * tiles, the small queries read their slot and the weight on them, and CheckBuildBridge sets these
 * against his facing and the bank he is at. CalculateBuildBridgePoint then moves the shared
 * marker, without repeating that check.
 */
#include "chapters/ch07_08/forest/dd07.h"

#include <algorithm>

#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/river/bridge_tile.h"
#include "chapters/common/conditions.h"
#include "heroes/parameter_config.h"

using namespace Scene07;

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 5;

}  // namespace

DD_Character07::DD_Character07() {
    carryLooks = {{.items = {}, .walk = "DD_walk_withobject2", .stand = "DD_stay_withobject3"}};
}

void DD_Character07::OnStart() {
    bridgeBuildPoint = Find(Path::kBridgeBuildPoint);
    // A scene may lack a tile; its reference then stays null, which is why the queries below test
    // both.
    if (const Ref<Object> tile = Find(Path::kTile1)) bridge1 = tile->Get<BridgeTile>();
    if (const Ref<Object> tile = Find(Path::kTile2)) bridge2 = tile->Get<BridgeTile>();
}

bool DD_Character07::IsOnBridge() const {
    return bridge1 && bridge2 && bridge1->ddGravity + bridge2->ddGravity > 0;
}

bool DD_Character07::HasBridgeOnWater() const {
    return GetMaxBridgeIndex() > 0;
}

int DD_Character07::GetMaxBridgeIndex() const {
    return std::max(bridge1 ? bridge1->index : 0, bridge2 ? bridge2->index : 0);
}

Ref<BridgeTile> DD_Character07::GetBridgeTileByIndex(int index) const {
    // Asked for slot 0, this gives a tile that is not afloat, bridge1 before bridge2.
    if (bridge1 && bridge1->index == index) return bridge1;
    if (bridge2 && bridge2->index == index) return bridge2;
    return nullptr;
}

bool DD_Character07::CheckBuildBridge() const {
    if (!Item::IsTile(pickUpItemTriggerID)) return false;
    if (IsOnBridge()) {
        const int top = GetMaxBridgeIndex();
        // From slot 1 a throw to the left would need slot 0, and from slot 5 one to the right
        // would need slot 6. Other combinations are accepted while he stands on a tile.
        return !(top == kFirstSlot && FacesLeft()) && !(top == kLastSlot && !FacesLeft());
    }
    // From a bank, into the slot next to it, if that is free.
    if (!FacesLeft()) return Holds(Zone::kLeftBank, Who::DD) && !GetBridgeTileByIndex(kFirstSlot);
    return Holds(Zone::kRightBank, Who::DD) && !GetBridgeTileByIndex(kLastSlot);
}

void DD_Character07::CalculateBuildBridgePoint() {
    Ref<Object> target;
    if (IsOnBridge()) {
        // He carries one tile, so the one he stands on must be the other.
        const Ref<Object> other = Find(pickUpItemTriggerID == Item::kTile1 ? Path::kTile2 : Path::kTile1);
        // A mirrored tile has its ends the other way round.
        const bool leftEnd = FacesLeft() == (other->LocalScale().x > 0);
        target = other->Child(leftEnd ? "LeftPoint" : "RightPoint");
    } else {
        // With a tile in slot 4 he throws from the right bank, with one in slot 2 from the left;
        // with none afloat his facing decides. For other slots target stays null and the marker
        // keeps its place.
        const int top = GetMaxBridgeIndex();
        if (top == 4 || (top == 0 && FacesLeft())) target = Find(Path::kThrowFromRightBank);
        if (top == 2 || (top == 0 && !FacesLeft())) target = Find(Path::kThrowFromLeftBank);
    }
    if (target) bridgeBuildPoint->SetPosition(target->Position());
}

bool DD_Character07::CheckHeightLevel1(Vec3 worldPos) const {
    // The levels are measured from his own position: at y 10, level 1 runs from 10 to just under
    // 10.8, level 2 from there to just under 11.7, and level 3 lies above 11.7.
    return worldPos.y >= Position().y && worldPos.y < Position().y + 0.8f;
}

bool DD_Character07::CheckHeightLevel2(Vec3 worldPos) const {
    return worldPos.y >= Position().y + 0.8f && worldPos.y < Position().y + 1.7f;
}

bool DD_Character07::CheckHeightLevel3(Vec3 worldPos) const {
    return worldPos.y > Position().y + 1.7f;
}

bool DD_Character07::CheckHeightDiffMoreThan(const Object& tf, float diffV) const {
    return tf.Position().y - Position().y > diffV;
}

Ref<TriggerConfigParameter> DD_Character07::GetConfigTrigger() const {
    return config ? config->Trigger() : nullptr;
}
