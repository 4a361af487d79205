#include <algorithm>
#include <functional>

#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/ship_steps.h"
#include "chapters/common/carrying.h"

namespace Ship {
namespace {

using namespace Item;

/// An item the player may reach for, and whether it is passed over while it still hangs where it started: a thing
/// mounted somewhere is taken down by a member of its own.
struct Candidate {
    int item;
    bool onlyWhenLoose = false;
};

const std::vector<Candidate> kKyoReaches{
    {kDoorBar},       {kSteelPipe},     {kMemoryPipe},   {kSaucer},        {kKitchenDecoy1},
    {kCactus, true},  {kKitchenDecoy2}, {kSponge, true}, {kNapkin1, true}, {kNapkin2, true},
    {kNapkin3, true}, {kBurger},        {kHat},          {kSafeKey},       {kLaunchCard},
};
const std::vector<Candidate> kDDReachesLow{
    {kSaucer}, {kKitchenDecoy1}, {kCactus, true},  {kKitchenDecoy2}, {kSponge},
    {kBurger}, {kCrate},         {kNapkin1, true}, {kNapkin2, true}, {kNapkin3, true},
};
const std::vector<Candidate> kDDReachesMiddle{
    {kSaucer}, {kKitchenDecoy1}, {kCactus, true},  {kKitchenDecoy2}, {kSponge},
    {kBurger}, {kNapkin1, true}, {kNapkin2, true}, {kNapkin3, true}, {kCrate},
};
const std::vector<Candidate> kDDReachesHigh{{kSaucer}, {kNapkin1, true}, {kNapkin2, true}, {kNapkin3, true}};

const std::vector<int> kKitchenItems{kSaucer,  kKitchenDecoy1, kCactus,  kKitchenDecoy2, kSponge,
                                     kNapkin1, kNapkin2,       kNapkin3, kBurger,        kCrate};
const std::vector<int> kThrowable{kPipe17,  kPipe18,        kPipe19, kDoorBar,       kSteelPipe, kMemoryPipe,
                                  kSaucer,  kKitchenDecoy1, kCactus, kKitchenDecoy2, kSponge,    kNapkin1,
                                  kNapkin2, kNapkin3,       kBurger, kHat,           kSafeKey,   kLaunchCard};
const std::vector<int> kPipeEnds{kPipe17, kPipe18, kPipe19};

/// He is inside the item's trigger, and no other prompt has the press.
bool StandsAt(int item, Who who) {
    return FieldPressed(item) && Holds(item, who);
}

/// The first candidate within reach, where `within` says he may have it. `kDoorBar` may stop the search.
const Candidate* FirstWithinReach(const std::vector<Candidate>& candidates, Who who,
                                  const std::function<bool(int)>& within) {
    for (const Candidate& candidate : candidates) {
        if (!StandsAt(candidate.item, who) || (candidate.onlyWhenLoose && IsFixed(candidate.item))) continue;
        if (within && !within(candidate.item)) continue;
        return &candidate;
    }
    return nullptr;
}

bool DDReachesAt(const std::vector<Candidate>& candidates, bool (DD_Character06::*band)(Vec3) const) {
    const Ref<DD_Character06> dd = DD();
    if (!E() || !IsReady(dd.Get())) return false;
    const Candidate* found = FirstWithinReach(candidates, Who::DD, [&](int item) {
        const Ref<Object> object = ItemOfTrigger(item);
        return object && ((*dd).*band)(object->Position());
    });
    if (found) dd->pickUpItemTriggerID = found->item;
    return found;
}

}  // namespace

// The door bar, while it still hangs on its window, is beyond Kyo's reach, and nothing else is tried then.
bool KyoReachesForItem() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!E() || !IsUnderControl(kyo.Get())) return false;
    const Candidate* found = FirstWithinReach(kKyoReaches, Who::Kyo, {});
    if (!found || (found->item == kDoorBar && KYO_Character06::CheckDoorknobOnWindow())) return false;
    kyo->pickUpItemTriggerID = found->item;
    return true;
}

bool KyoReachesForLargeItem() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!E() || !IsReady(kyo.Get())) return false;
    for (const int item : {kBox, kCrate}) {
        if (!StandsAt(item, Who::Kyo)) continue;
        kyo->pickUpItemTriggerID = item;
        return true;
    }
    return false;
}

// A pipe's end is let go by itself when Kyo comes to a ladder with it: he cannot climb with it.
bool KyoMayThrow() {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!IsReady(kyo.Get()) || kyo->climbLadder) return false;
    if (T()) return Carries(kyo.Get(), kThrowable);
    return (Holds(Ladder::kTop0, Who::Kyo) || Holds(Ladder::kFoot1, Who::Kyo)) && Carries(kyo.Get(), kPipeEnds);
}

bool KyoMayPutDownLarge() {
    const Ref<KYO_Character06> kyo = Kyo();
    return T() && IsReady(kyo.Get()) && Carries(kyo.Get(), {kCrate, kBox});
}

bool KyoTakesDown(int item) {
    const Ref<KYO_Character06> kyo = Kyo();
    if (!IsReady(kyo.Get()) || !PressedAt(item, item, Who::Kyo) || !IsFixed(item)) return false;
    kyo->pickUpItemTriggerID = item;
    return true;
}

bool DDReachesLow() {
    return DDReachesAt(kDDReachesLow, &DD_Character06::CheckHeightLevel1);
}

bool DDReachesMiddle() {
    return DDReachesAt(kDDReachesMiddle, &DD_Character06::CheckHeightLevel2);
}

bool DDReachesHigh() {
    return DDReachesAt(kDDReachesHigh, &DD_Character06::CheckHeightLevel3);
}

// The bridge has a second prompt, on its far end.
bool DDReachesForBridgeOrPipe() {
    const Ref<DD_Character06> dd = DD();
    if (!E() || !IsReady(dd.Get())) return false;
    const bool bridgePressed = FieldPressed(kSteelBridge) || FieldPressed(Place::kBridgeFarEnd);
    if (bridgePressed && Holds(kSteelBridge, Who::DD)) {
        dd->pickUpItemTriggerID = kSteelBridge;
        StopTheWalk();
        return true;
    }
    if (!StandsAt(kSteelPipe, Who::DD)) return false;
    dd->pickUpItemTriggerID = kSteelPipe;
    return true;
}

bool DDTakesDown(int item) {
    const Ref<DD_Character06> dd = DD();
    if (!IsReady(dd.Get()) || !PressedAt(item, item, Who::DD) || !IsFixed(item)) return false;
    dd->pickUpItemTriggerID = item;
    return true;
}

bool DDMayPutDown() {
    const Ref<DD_Character06> dd = DD();
    return T() && IsReady(dd.Get()) && Carries(dd.Get(), kKitchenItems);
}

// Where the bridge can be laid it is laid, and never merely dropped.
bool DDMayPutDownLong() {
    const Ref<DD_Character06> dd = DD();
    if (!T() || !IsReady(dd.Get()) || !dd->holdTinyObject) return false;
    if (dd->pickUpItemTriggerID == kSteelBridge) return !dd->CheckPutDownSteelBridge();
    return dd->pickUpItemTriggerID == kSteelPipe;
}

// While Kyo can act it is he who reaches for the bar; DD only when Kyo cannot.
bool ReachForDoorBar() {
    if (!E() || !KYO_Character06::CheckDoorknobOnWindow()) return false;
    const Ref<KYO_Character06> kyo = Kyo();
    Hero* hero = kyo.Get();
    Who who = Who::Kyo;
    if (!IsReady(kyo.Get())) {
        hero = DD().Get();
        who = Who::DD;
        if (!IsReady(hero)) return false;
    }
    if (!StandsAt(kDoorBar, who)) return false;
    hero->pickUpItemTriggerID = kDoorBar;
    return true;
}

}  // namespace Ship
