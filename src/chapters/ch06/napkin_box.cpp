/*
 * Takes napkins from the box through Kyo's hand to their landing, and moves the sponge he
 * squeezes. The box listener picks the first listed napkin still under its panel, opens it to both
 * heroes and wakes the next one a second later. The napkin's own listener then takes over:
 * DragByKYO names it as the item Kyo is picking up, Step matches its flutter to his walk, and
 * KYOThrow lets it go. From there animation ends and a collision carry it from KYO_throw1 through
 * KYO_throw2 to KYO_throw3.
 */
#include "chapters/ch06/napkin_box.h"

#include <algorithm>

#include "chapters/ch06/kyo06.h"
#include "chapters/common/carried_items.h"
#include "interaction/interactive_field_test.h"
#include "interaction/skeleton_animation.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"

namespace {

constexpr float kNextNapkinSeconds = 1;
/// A thrown napkin flies just in front of Kyo.
constexpr float kThrownInFront = 0.02f;
/// Where a thrown napkin leaves the throw, from its bone, for Kyo facing right.
constexpr Vec2 kThrowRelease{-0.2824974f, -0.25012064f};
// This one is an offset, applied when the squeeze ends; kSpongeRaised is a whole local position,
// set on the "A_up" event.
constexpr Vec3 kSpongeSqueezed{0.0583f, -0.7f, 0};
constexpr Vec3 kSpongeRaised{183.1917f, 14.95f, -0.02f};

}  // namespace

void NapkinBoxListener::PullNapkin() {
    const Ref<Object> napkin = NextInBox(nullptr);
    if (!napkin) return;
    ++index;
    LetOut(*napkin);
    if (const Ref<NapkinListener> listener = napkin->Get<NapkinListener>()) listener->DragByKYO();
    // The pulled napkin is named as the one to skip, since it may still be under the panel and
    // would otherwise be found again as the next.
    ShowNext(napkin.Get());
}

void NapkinBoxListener::TakenFromBox(const Object& napkin) {
    if (!Holds(napkin)) return;
    ++index;
    LetOut(napkin);
    ShowNext(&napkin);
}

bool NapkinBoxListener::CheckEmpty() const {
    return panel->Children().empty();
}

bool NapkinBoxListener::Holds(const Object& napkin) const {
    return napkin.IsWithin(*panel);
}

// `after` is skipped rather than used as a starting point: with the first, second and third
// napkins in the box and the second one taken, the answer is the first.
Ref<Object> NapkinBoxListener::NextInBox(const Object* after) const {
    for (const Ref<Object>& napkin : napkins) {
        if (napkin && napkin.Get() != after && Holds(*napkin)) return napkin;
    }
    return nullptr;
}

// In the box a napkin is only DD's to take, with his fingers: Kyo pulls it by the box. Once out, either may pick it up.
void NapkinBoxListener::LetOut(const Object& napkin) {
    if (const Ref<InteractiveFieldTest> field = napkin.GetInChildren<InteractiveFieldTest>()) {
        field->SetCharacterCanInteractive(true, true);
    }
}

void NapkinBoxListener::ShowNext(const Object* after) {
    if (const Ref<Object> next = NextInBox(after)) StartRoutine(DisPlayNextNepkin(next));
}

Routine NapkinBoxListener::DisPlayNextNepkin(Ref<Object> napkin) {
    co_await Seconds(kNextNapkinSeconds);
    // Checked after the wait, since the napkin may be gone by the time the second is over.
    if (napkin) napkin->SetActive(true);
}

NapkinListener::NapkinListener() {
    OnAnimationComplete({
        {"KYO_throw1", [this] { FallBesideHand(); }},
        {"KYO_throw3", [this] { Reopen(m_Animation->globalID); }},
    });
    OnEvent({
        {"A_Kyo_front", [this] { Owner().SetLocalZ(kThrownInFront); }},
    });
}

// The napkin may have been hidden in the box when its listener began, so it takes its skeleton again here.
void NapkinListener::DragByKYO() {
    SetAnimation(Sibling<SkeletonAnimation>());
    ChangeToState("KYO_get");
    if (const Ref<KYO_Character06> kyo = KYO_Character06::Get()) kyo->pickUpItemTriggerID = m_Animation->globalID;
}

void NapkinListener::GrabByKYO() {
    ChangeToState("KYO_grab");
}

void NapkinListener::KYOThrow() {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    if (!kyo) return;
    // Once this is false, IsInKyosHand fails and Step no longer replaces the throw with the stay
    // or walk animation.
    kyo->holdTinyObject = false;
    // The new parent comes before the depth, because a local z is measured from the parent.
    Owner().SetParent(Find(kLooseItems));
    if (const Ref<BoneFollower> hand = Owner().Get<BoneFollower>()) hand->Destroy();
    Owner().SetLocalZ(kyo->Owner().LocalPosition().z - kThrownInFront);
    ChangeToState("KYO_throw1");
}

void NapkinListener::FallBesideHand() {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    const float side = kyo && kyo->ani->flipX ? -1.0f : 1.0f;
    // Only x is mirrored: the napkin leaves about 0.28 to the left of the bone, or 0.28 to the
    // right when Kyo is flipped. Without a Kyo he counts as facing right.
    Owner().SetPosition(m_Animation->BoneInWorld("bone") + Vec3(kThrowRelease.x * side, kThrowRelease.y, 0));
    Owner().SetLocalRotation(Vec3(0));
    ChangeToState("KYO_throw2", 0, true);
    // Physics takes hold last, so the fall begins from the position and turn just set.
    if (const Ref<RigidBody> body = Owner().GetInParents<RigidBody>()) body->kinematic = false;
}

bool NapkinListener::IsInKyosHand() const {
    // Holding something is not enough: the carried id must be this napkin's, or the others would
    // flutter along with it.
    return m_KYO && m_KYO->holdTinyObject && m_KYO->CarriedTriggerID() == m_Animation->globalID;
}

void NapkinListener::Step() {
    if (!m_KYO) m_KYO = KYO_Character06::Get();
    if (!IsInKyosHand()) return;
    ChangeToState(m_KYO->velocity.x == 0 ? "KYO_stay" : "KYO_walk", 0, true);
}

void NapkinListener::OnCollision(const Collision&) {
    ChangeToState("KYO_throw3");
}

SpongeListener::SpongeListener() {
    OnAnimationComplete({
        {"KYO", MoveBy(kSpongeSqueezed), ThenLoop("stay")},
    });
    OnEvent({
        {"A_up", [this] { Owner().SetLocalPosition(kSpongeRaised); }},
    });
}
