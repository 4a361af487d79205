#include "chapters/ch07_08/city/heroes08.h"

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/restaurant/restaurant.h"
#include "core/scene_controller.h"

namespace {

constexpr const char* kOffCliff = "KYO_climboffcliff_mid";
constexpr const char* kOffCliffLanding = "KYO_climboffcliff_end";
/// DD lands into this at the start of the climb up the block, and must not be made to land again.
constexpr const char* kBlockClimbStart = "DD_S08-S7_beginning";
/// Kyo sits just in front of DD on the block, as a part of him.
constexpr float kOnBlockZ = -0.01f;

}  // namespace

KYO_Character08::KYO_Character08() {
    carryPoses.largeItems = {City::Upper::kLowBox, City::Upper::kHighBox};
    carryPoses.smallStand = "KYO_stay1";
    carryPoses.walksLadenWithAnything = true;
    m_HeadZ = 0;
}

void KYO_Character08::Step() {
    if (!isLocked) KyoCharacter::Step();
}

void KYO_Character08::LateStep() {
    if (!isLocked) KyoCharacter::LateStep();
}

void KYO_Character08::WhilePassive() {
    // Riding on DD's head, or climbing: someone else moves him.
    if (startFollow || climbLadder) return;
    if (isGrounded && !lastGrounded) {
        jump = false;
        ShowLanding();
    }
    lastGrounded = isGrounded;
}

void KYO_Character08::Land() {
    // Climbing down off the cliff ends in a landing of its own.
    if (IsShowing(kOffCliff)) return Show(kOffCliffLanding);
    KyoCharacter::Land();
}

bool KYO_Character08::CheckPickKitchenCard() {
    const Ref<SkeletonAnimation> waiter = SceneController::Get().GetSkeletonAnimationByID(City::Upper::kWaiter);
    return waiter && waiter->Sibling<WaiterAnimationStateListener>()->inGlassDoor;
}

void KYO_Character08::StayOnDDAtBlock() {
    const Ref<DDCharacter> dd = DDCharacter::Get();
    ani->flipX = false;
    aniStateListener->ChangeToState("KYO_stay_onDDhead", 0, false);
    Owner().SetParent(dd->Owner().Child("Offset"));
    Owner().SetLocalScale({1, 1, -1});
    const Vec3 seat = Owner().LocalPosition();
    Owner().SetLocalPosition({seat.x, seat.y, kOnBlockZ});
}

DD_Character08::DD_Character08() {
    // He carries everything alike.
    carryLooks = {{.walk = "DD_walk_withobject2", .stand = "DD_stay_withobject3"}};
}

void DD_Character08::Step() {
    if (!isLocked) DDCharacter::Step();
}

void DD_Character08::WhilePassive() {
    if (startFollow || climbLadder) return;
    CheckIsGround(true);
    if (isGrounded && !lastGrounded && !IsShowing(kBlockClimbStart)) {
        jump = false;
        ShowLanding();
    }
    lastGrounded = isGrounded;
}

namespace {

/// Applies `test` to each chosen hero; a chosen hero who is missing, or not the city's, fails it.
template <class Test>
bool ForChosen(bool kyo, bool dd, Test test) {
    if (kyo) {
        const Ref<KYO_Character08> hero = KYO_Character08::Get();
        if (!hero || !test(*hero)) return false;
    }
    if (dd) {
        const Ref<DD_Character08> hero = DD_Character08::Get();
        if (!hero || !test(*hero)) return false;
    }
    return true;
}

}  // namespace

Status SetLocatioinState08::Tick() {
    const bool present = ForChosen(kyo, dd, [](const auto&) { return true; });
    if (present) ForChosen(kyo, dd, [this](auto& hero) { return hero.locationState = state, true; });
    return Check(present);
}

Status CheckLocatioinState08::Tick() {
    return Check(ForChosen(kyo, dd, [this](const auto& hero) { return hero.locationState == state; }));
}

bool ChangeCharacter08::SwapControl(KyoCharacter& kyo, DDCharacter& dd) {
    const bool toKyo = SceneController::Get().CurCharacterID() == kDD;
    kyo.canControl = dd.canControl = false;
    return toKyo;
}

bool ChangeCharacter08::Switch() {
    const bool toKyo = SceneController::Get().CurCharacterID() == kDD;
    ChangeCharacter::Switch();
    const Ref<KyoCharacter> kyo = KyoCharacter::Get();
    // Kyo took over at once, busy with something the two do together.
    if (toKyo && kyo->canControl) return true;

    const Hero& leftBehind = toKyo ? static_cast<const Hero&>(*DDCharacter::Get()) : *kyo;
    SceneController::Get().SetInteractiveFieldByID(City::Upper::kKitchenConsole, !leftBehind.specialState);
    return true;
}

ClimbLadder8::ClimbLadder8() {
    entrances = {
        {.trigger = City::Upper::kLadderFoot, .ladder = "Ladder0", .end = End::Bottom},
        {.trigger = City::Upper::kLadderTop, .ladder = "Ladder0", .end = End::Top},
    };
}
