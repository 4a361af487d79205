/*
 * Extends Kyo's shared movement with the town's raised places and its lift. Ledges are registered
 * once at creation, each tied to a trigger zone; the landing hooks then use those zones to decide
 * his depth, which shelves stay solid and whether he is on the lift. `specialState`, also set from
 * the hero switch, marks the times when he is held in place, and several overrides here depend on
 * it.
 */
#include "chapters/ch00_02/town/kyo02.h"

#include "chapters/ch00_02/town/lift.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/common/conditions.h"
#include "core/scene_controller.h"

using namespace Town;

namespace {

/// His depth on anything raised: just behind the floor's, so that he sits in it rather than in front of it.
constexpr float kRaisedZ = 0.01f;

bool IsIn(int zone) {
    return Holds(zone, Who::Kyo);
}

}  // namespace

void KYO_Character02::OnCreate() {
    KyoCharacter::OnCreate();
    m_HeadZ = kRaisedZ;
    AddLedges();
}

void KYO_Character02::AddLedges() {
    // A hop from the floor beside DD is meant for DD's head, not for the furniture behind him.
    const auto notAimingForDD = [this] { return !IsIn(kEachOtherTrigger) || Position().z == kRaisedZ; };
    // Zone kShelf1 serves two platforms, and neither may be aimed at while he is also in shelf 2's
    // zone.
    const auto clearOfShelf2 = [] { return IsClearOf(Zone::kShelf2, Who::Kyo); };

    m_Box = Find("Scene_02/Obstacles/Shop/Box");
    AddLedge(Zone::kBox, m_Box);

    const std::vector<Object*>& shelves = Find("Scene_02/Obstacles/Shop/Shop2f")->Children();
    // Shelves are known by their order among the children; LowerShelves uses the same indices, so
    // reordering them in the scene changes both.
    m_Shop2fPlatform.assign(shelves.begin(), shelves.end());
    AddLedge(Zone::kShelf0, At(m_Shop2fPlatform, 0), notAimingForDD);
    AddLedge(Zone::kShelf1, At(m_Shop2fPlatform, 1), clearOfShelf2);
    AddLedge(Zone::kShelf1, At(m_Shop2fPlatform, 2), clearOfShelf2);
    AddLedge(Zone::kShelf3, At(m_Shop2fPlatform, 3), notAimingForDD);
    AddLedge(Zone::kShelf4, At(m_Shop2fPlatform, 4));

    const std::vector<Object*>& chairs = Find("Scene_02/Obstacles/Restaurant/Chairs")->Children();
    m_RestaurantPlatform.assign(chairs.begin(), chairs.end());
    for (int chair = 0; chair < int(m_RestaurantPlatform.size()); ++chair) {
        // Chair zones are numbered in sequence, in the order of the children.
        AddLedge(Zone::kFirstChair + chair, m_RestaurantPlatform[chair], notAimingForDD);
    }
}

void KYO_Character02::LateStep() {
    if (isOnHead) return KyoCharacter::LateStep();
    // Applies when he was left on the lift as control passed to DD: each frame he takes the x of
    // `kyoPoint` and is pressed down, so that he travels with the lift.
    if (!onTheLift || canControl || !specialState) return;
    Owner().SetX(LiftController::Get()->kyoPoint->Position().x);
    PressDown();
}

Hero::Mode KYO_Character02::CurrentMode() const {
    // Following overrides the shared choice of mode, except on DD's head.
    return startFollow && !isOnHead ? Mode::Free : KyoCharacter::CurrentMode();
}

void KYO_Character02::OnFallStart() {
    KyoCharacter::OnFallStart();
    if (const Ref<LiftController> lift = LiftController::Get()) lift->CatchIfAbove(Who::Kyo, Zone::kKyoReach);
}

void KYO_Character02::OnHead(DDCharacter& dd) {
    KyoCharacter::OnHead(dd);
    LeaveLift();
}

void KYO_Character02::OnFloor() {
    KyoCharacter::OnFloor();
    LeaveLift();
}

void KYO_Character02::LeaveLift() {
    if (const Ref<LiftController> lift = LiftController::Get()) lift->SetSolidFor(Who::Kyo, false);
    onTheLift = false;
}

// The first matching zone decides. Reaching the last line sets the raised depth, while an early
// return keeps the depth he has, as on the lift beside DD. From shelf 1, for example, shelf 4
// stops being solid and he moves to 0.01.
void KYO_Character02::OffFloor() {
    if (IsIn(Zone::kLift)) {
        if (!specialState) onTheLift = true;
        if (IsIn(kEachOtherTrigger)) return;
    } else if (IsIn(Zone::kShelf0)) {
        LowerShelves({1, 2, 4});
    } else if (IsIn(Zone::kShelf1) || IsIn(Zone::kShelf2)) {
        LowerShelves({4});
    } else if (!IsIn(Zone::kFirstChair) && !IsIn(Zone::kFirstChair + 1) && !IsIn(Zone::kFirstChair + 2)) {
        if (!IsIn(Zone::kShelf3)) return;
        LowerShelves({2});
    }
    Owner().SetZ(kRaisedZ);
}

void KYO_Character02::LowerShelves(std::initializer_list<int> shelves) {
    for (const int shelf : shelves) At(m_Shop2fPlatform, shelf)->Get<Shape>()->SetEnabled(false);
}

// Held in place, he keeps his raised depth.
bool KYO_Character02::MayReturnToFloorDepth() const {
    return !specialState && KyoCharacter::MayReturnToFloorDepth();
}

void KYO_Character02::AfterMoving() {
    KyoCharacter::AfterMoving();

    // Once he has been flung off, the seesaw offers its seats again.
    if (!onTheSeesaw || specialState) return;
    // Clearing this makes the reset below happen once per ride rather than every frame.
    onTheSeesaw = false;
    SceneController& scene = SceneController::Get();
    for (const int field : {Field::kSitLeft, Field::kSitRight}) scene.SetInteractiveFieldByID(field, true);
    for (const int field : {Field::kSeesawForDD, Field::kGetOffLeft, Field::kGetOffRight}) {
        scene.SetInteractiveFieldByID(field, false);
    }
}
