/*
 * Tells what DD can reach or set down, picks his looks while he carries something, and carries out
 * his side of Kyo's rescue. The checks read his position, his facing and the item he holds without
 * changing them. The rescue has two steps: PreRescueKyo sends the bot on its way and clears its
 * borders, and RescueKyo deals with its arrival. BridgeInteractiveCheck watches DD from the
 * bridge's side and relies on hasBuildBridge to know whether the bridge is laid.
 */
#include "chapters/ch06/dd06.h"

#include <algorithm>
#include <string>

#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/magnet_bot.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/conditions.h"
#include "core/scene_controller.h"
#include "heroes/one_way_platform.h"
#include "heroes/parameter_config.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/shape.h"

using namespace Ship;

namespace {

constexpr float kChestHeight = 0.8f;
constexpr float kHeadHeight = 1.7f;

const std::vector<int> kKitchenItems{Item::kSaucer, Item::kKitchenDecoy1, Item::kCactus,  Item::kKitchenDecoy2,
                                     Item::kSponge, Item::kNapkin1,       Item::kNapkin2, Item::kNapkin3,
                                     Item::kBurger, Item::kCrate};

// The object's name is the whole test, so a body whose object is renamed would no longer open the
// bridge's field.
bool IsBody(const Shape& shape) {
    return shape.Owner().Name() == "Collider";
}

}  // namespace

DD_Character06::DD_Character06() {
    carryLooks = {
        {.items = {Item::kSteelBridge, Item::kSteelPipe},
         .walk = "DD_walk_withobject2",
         .stand = "DD_stay_withobject3"},
        {.items = kKitchenItems, .walk = "DD_walk_withobject", .stand = "DD_stay_withobject"},
    };
}

void DD_Character06::OnCreate() {
    DDCharacter::OnCreate();
    hasInteractInspector = false;
}

// A script walks him with the bridge as he walks with it himself, but with the steel pipe as with empty hands.
void DD_Character06::ShowScriptedWalk() {
    const bool kitchen = std::ranges::find(kKitchenItems, pickUpItemTriggerID) != kKitchenItems.end();
    // holdTinyObject is asked as well as the number, since pickUpItemTriggerID can name a thing he
    // is about to take and does not hold yet.
    if (holdTinyObject && (kitchen || pickUpItemTriggerID == Item::kSteelBridge)) {
        return DDCharacter::ShowScriptedWalk();
    }
    ShowLoop(walkState);
}

// The heights are bands stacked from his feet. With his feet at 2, level 1 runs from 2 to just
// under 2.8, level 2 from 2.8 to just under 3.7, and level 3 lies above 3.7.
bool DD_Character06::CheckHeightLevel1(Vec3 worldPos) const {
    return Position().y <= worldPos.y && worldPos.y < Position().y + kChestHeight;
}

bool DD_Character06::CheckHeightLevel2(Vec3 worldPos) const {
    return Position().y + kChestHeight <= worldPos.y && worldPos.y < Position().y + kHeadHeight;
}

bool DD_Character06::CheckHeightLevel3(Vec3 worldPos) const {
    return worldPos.y > Position().y + kHeadHeight;
}

bool DD_Character06::CheckPutDownSteelBridge() const {
    if (!holdTinyObject || pickUpItemTriggerID != Item::kSteelBridge || !canControl || !isGrounded) return false;
    // The two places are named for the way he faces there, not for the side they lie on: at
    // kBridgeRight he stands on the left edge and must look right.
    const bool facesLeft = ani->flipX;
    return (!facesLeft && Holds(Place::kBridgeRight, Who::DD)) || (facesLeft && Holds(Place::kBridgeLeft, Who::DD));
}

bool DD_Character06::CheckDoorknobOnWindow() {
    return KYO_Character06::CheckDoorknobOnWindow();
}

Ref<TriggerConfigParameter> DD_Character06::GetConfigTrigger() const {
    const Ref<ParameterConfig> config = Owner().GetInChildren<ParameterConfig>();
    return config ? config->Trigger() : nullptr;
}

void DD_Character06::PreRescueKyo() {
    if (const Ref<Object> bot = Find("Scene/Puzzles/Puzzle-3/Interactions/MagnetBot/magnetbot")) {
        if (const Ref<MagnetBot> magnet = bot->Get<MagnetBot>()) magnet->PreRescueKYO();
    }
    for (const char* border : {"Scene/Puzzles/Puzzle-3/Interactions/MagnetBot/Left",
                               "Scene/Puzzles/Puzzle-3/Interactions/MagnetBot/Right"}) {
        if (const Ref<Object> object = Find(border)) object->SetActive(false);
    }
}

void DD_Character06::RescueKyo() {
    // Cleared first, whether or not the objects below are found, so the arrival does not stay
    // pending.
    beginRescuingKYO = false;
    if (const Ref<Object> rescuing = Find("Scene/Puzzles/Puzzle-3/Interactions/MagnetBot/Rescuing")) {
        rescuing->SetActive(false);
    }
    if (const Ref<KyoCharacter> kyo = KyoCharacter::Get()) kyo->controller->SetEnabled(false);
}

void BridgeInteractiveCheck::OnTriggerStay(Shape& other) {
    if (!IsBody(other)) return;
    // Looked up at the first touch of a body and then kept; until then Step and OnTriggerExit do
    // nothing.
    if (!m_DD) m_DD = DD_Character06::Get();
    if (!m_DD) return;
    // Judged again for as long as the body stays inside, so the field follows him as he climbs.
    // With criticalPos at 3 he can take the bridge with his feet at 2.5 but not at 3.
    const bool reachable = m_DD->canControl && m_DD->Position().y < criticalPos->Position().y;
    SceneController::Get().SetInteractiveFieldByID(Item::kSteelBridge, reachable);
}

void BridgeInteractiveCheck::OnTriggerExit(Shape& other) {
    if (!m_DD || other.Owner().Name() != "InterActiveTrigger" || !m_DD->hasBuildBridge) return;
    if (const Ref<AdjustJumpPos06> ends = Owner().GetInChildren<AdjustJumpPos06>()) ends->SetColliders(true, true);
}

void BridgeInteractiveCheck::Step() {
    if (!m_DD) return;
    // The anchor goes to the side DD is on. Its place is local, so the bridge's own x scale is
    // multiplied in: with DD on the right of a bridge mirrored by -1, the local offset is -2.85,
    // which the mirroring turns back to the right.
    const float side = m_DD->Position().x > Position().x ? 1.0f : -1.0f;
    anchor->SetLocalPosition(m_OffsetAnchor * side * Owner().LocalScale().x);
}
