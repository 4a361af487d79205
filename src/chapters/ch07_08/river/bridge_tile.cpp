/*
 * Places DD's tiles in the river, links them and keeps the heroes on them. A tile's index drives
 * it: BuildBridge sets it from where DD stands and faces, Picked clears it, and Step floats the
 * tile and raises its walls by it. The volumes write the heroes' weights into the tile, and the
 * river borders read the index of both tiles.
 */
#include "chapters/ch07_08/river/bridge_tile.h"

#include <cmath>

#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "core/scene_controller.h"
#include "interaction/body.h"
#include "platform/audio/audio.h"
#include "platform/render/particles.h"

using namespace Scene07;

namespace {

constexpr float kGlideSeconds = 0.5f;

}  // namespace

void BridgeTile::Picked() {
    // The sound is chosen first, because IsOnWater reads the index that the next line clears.
    Audio::Play(IsOnWater() ? "TilePickedFromWater" : "TilePickedFromFloor", Position());
    index = 0;
    if (preTile) {
        preTile->nextTile = nullptr;
    } else if (nextTile) {
        nextTile->preTile = nullptr;
    }
    preTile = nullptr;
    nextTile = nullptr;
}

// From a tile, the new one goes one slot further the way DD faces: from 2 facing right it becomes
// 3 and links below to 2. The slot is not clamped, so no throw may go past either end. From a
// bank, facing left means slot 5 and facing right slot 1, linked only if the slot beside it is
// taken.
void BridgeTile::BuildBridge() {
    const DD_Character07& thrower = *DD_Character07::Get();
    const Ref<BridgeTile> other = thrower.GetBridgeTileByIndex(thrower.GetMaxBridgeIndex());
    After(sprayEffectDelay, [this] { SprayEffect(); });

    const bool facesLeft = thrower.ani->flipX;
    if (thrower.IsOnBridge()) {
        if (facesLeft) {
            index = other->index - 1;
            other->preTile = this;
            nextTile = other;
        } else {
            index = other->index + 1;
            other->nextTile = this;
            preTile = other;
        }
    } else if (facesLeft) {
        index = kSlots;
        if (other && other->index == kSlots - 1) {
            other->nextTile = this;
            preTile = other;
        }
    } else {
        index = 1;
        if (other && other->index == 2) {
            other->preTile = this;
            nextTile = other;
        }
    }
}

void BridgeTile::SprayEffect() {
    if (const Ref<Object> spray = Owner().Child("Spray")) {
        if (const Ref<ParticleSystem> particles = spray->Get<ParticleSystem>()) particles->Play();
    }
}

void BridgeTile::Step() {
    // While the game is paused the river stands still, walls and all.
    if (Time::Scale() == 0) return;
    if (IsOnWater()) Float(Time::Delta());
    floor->SetActive(IsOnWater());
    intro->SetActive(IsUnloaded());
    RaiseAirWalls();
}

void BridgeTile::Float(float dt) {
    Sink(dt);
    LoseSpeedUnderWater();
    // It glides to its slot and settles there without overshooting.
    SmoothDamp(Position().x, positoins[index - 1]->Position().x, m_RecordPosX, kGlideSeconds);
    // The speed is fed back into SmoothDamp on the next tick, so a single NaN would otherwise stay
    // for good.
    if (std::isnan(m_RecordPosX)) m_RecordPosX = 0;
    velocity.x = m_RecordPosX;
    Owner().Translate(Owner().Rotate(velocity * dt));
}

void BridgeTile::RaiseAirWalls() {
    if (!leftAirWall) leftAirWall = Owner().Child("LeftAirWall");
    if (!rightAirWall) rightAirWall = Owner().Child("RightAirWall");
    if (!dd) dd = DD_Character07::Get();
    if (!leftAirWall || !rightAirWall || !dd) return;

    // Mirroring swaps the sides on which the two children stand, so the walls are chosen by slot
    // direction. A lone tile in slot 3 raises both, and one in slot 1 leaves its low side open to
    // the bank.
    const bool mirrored = Owner().LocalScale().x <= 0;
    Object& highSide = mirrored ? *leftAirWall : *rightAirWall;
    Object& lowSide = mirrored ? *rightAirWall : *leftAirWall;
    highSide.SetActive(!nextTile && index >= 1 && index <= kSlots - 1);
    lowSide.SetActive(!preTile && index >= 2 && index <= kSlots);
}

int CheckOnBridge::Awaited() const {
    return isKyo ? kKyoWeightTrigger : kEachOtherTrigger;
}

// Written on every stay, not once on entry, so a hero already inside is weighed as soon as the
// tile has a slot.
void CheckOnBridge::OnTriggerStay(Shape& other) {
    if (!bridgeTile->IsOnWater() || TriggerIDOf(other) != Awaited()) return;
    (isKyo ? bridgeTile->kyoGravity : bridgeTile->ddGravity) = isKyo ? kKyoWeight : kDDWeight;
}

void CheckOnBridge::OnTriggerExit(Shape& other) {
    if (!bridgeTile->IsOnWater()) {
        // Lifted out of the river: nobody stands on it any more, whoever it was that left.
        bridgeTile->kyoGravity = 0;
        bridgeTile->ddGravity = 0;
    } else if (TriggerIDOf(other) == Awaited()) {
        (isKyo ? bridgeTile->kyoGravity : bridgeTile->ddGravity) = 0;
    }
}

bool CheckRiverBorder::CheckRiverPass() const {
    if (isLeft) return !Occupied(1);
    return !Occupied(BridgeTile::kSlots) || SceneController::Get().GetTaskComplete(Task::kRiver);
}

void CheckRiverBorder::Step() {
    obstacle->SetActive(CheckRiverPass());
}
