/*
 * Takes the party into the garden at reduced size and back to the forest at full size, and starts
 * and watches the ride on the lifter. Size, controller radius and resting depth have to change
 * together, so ShrinkEveryone and RestoreEveryone set them for both heroes in one go.
 * JumpWithLifter starts Kyo's flight, and LifterHasRisen reports the flag that the lifter's own
 * listener sets at the top.
 */
#include "chapters/ch07_08/forest/dd07.h"
#include "chapters/ch07_08/forest/growing.h"
#include "chapters/ch07_08/forest/hero_listeners07.h"
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/scene07_steps.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/depth_areas.h"
#include "platform/audio/audio.h"

using namespace Scene07;

namespace {

/// In the garden everyone is this much smaller.
constexpr float kShrunk = 0.7f;
constexpr float kKyoRadius = 0.4f;
constexpr float kDDRadius = 1.25f;

/// The depths at which the heroes rest, shrunk in the garden and full-sized in the forest.
struct Depths {
    float kyo, dd;
};
// In both places Kyo's depth is 0.1 less than DD's, so their order in depth stays the same when
// the pair moves by 5.
constexpr Depths kGardenDepths{4.9f, 5};
constexpr Depths kForestDepths{-0.1f, 0};

// This changes the depth they return to, not where they are now; RestoreEveryone therefore sets
// their local z as well.
void SetRestingDepths(Depths depths) {
    KYO_Character07::Get()->DepthMarker()->originalZ = depths.kyo;
    DD_Character07::Get()->Owner().GetInChildren<ChangeZIndexItem>()->originalZ = depths.dd;
}

/// Heroes face the camera with a mirrored depth axis.
void SetHeroSize(Character& hero, float size, float radius) {
    hero.Owner().SetLocalScale({size, size, -1});
    hero.controller->radius = radius;
}

}  // namespace

void ShrinkEveryone() {
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.JamieTarget->SetPosition({235, -3, 4.85f});
    jamie.follow = true;
    jamie.m_CurState = JamieFollowController::State::Idle;
    jamie.Owner().SetLocalScale({kShrunk, kShrunk, -1});

    KYO_Character07& kyo = *KYO_Character07::Get();
    DD_Character07& dd = *DD_Character07::Get();
    // The radius is scaled from its present value, so this must run once per visit: 0.4 becomes
    // 0.28, and a second call would make it 0.196 while the scale stayed at 0.7.
    SetHeroSize(kyo, kShrunk, kyo.controller->radius * kShrunk);
    SetHeroSize(dd, kShrunk, dd.controller->radius * kShrunk);
    SetRestingDepths(kGardenDepths);
}

void RestoreEveryone() {
    SceneController::Get().SetTriggerByID(Zone::kGrowUp, false);
    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.Owner().SetLocalScale(Vec3(1));

    KYO_Character07& kyo = *KYO_Character07::Get();
    DD_Character07& dd = *DD_Character07::Get();
    // Fixed radii, not a division by kShrunk, so the full size comes out right whatever the radius
    // was before.
    SetHeroSize(kyo, 1, kKyoRadius);
    SetHeroSize(dd, 1, kDDRadius);
    SetRestingDepths(kForestDepths);
    kyo.Owner().SetLocalZ(kForestDepths.kyo);
    dd.Owner().SetLocalZ(kForestDepths.dd);
    jamie.JamieTarget->SetZ(0);
    jamie.Owner().SetLocalZ(0);

    Find("Scene/Puzzles/Puzzle-1/Obstacles")->Child("DesertBorder")->SetActive(true);
    Audio::PlayMusic("BGM_ForestPeace");
    Audio::PlayAmbience("AMB_Forest");
}

void JumpWithLifter() {
    auto& listener = *KYO_Character07::Get()->aniStateListener.As<KYO_AnimationStateListener07>();
    // Gravity goes on before the jump because the listener flies him only while it is on. The
    // lifter turns it off again in OnRisen.
    listener.SimulationGravity(true);
    listener.Jump();
}

bool LifterHasRisen() {
    return Actor<LifterAnimationStateListener>(Cast::kLifter).rised;
}
