/*
 * Ties Kyo's animations and their events to sounds, the next animation and what his hands do. The
 * constructor fills the tables, and OnCreate finds the KYO_Character09 that the reactions read
 * when they run. Carrying takes two routes: Jamie goes through HoldJamie, the cup and the textile
 * through kItems. A throw ends in IntoTheFire, where isInteractBonFire, set when the bonfire's
 * prompt is used, decides between the floor and the flames.
 */
#include "chapters/ch09_10/snow/kyo_listener09.h"

#include "chapters/ch09_10/snow/campfire.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/jamie_listener09.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/depth_areas.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"

namespace {

/// Ground that sounds of something: "Sound1" is snow, or a box to land on; "Sound2" is metal.
constexpr const char* kSoft = "Sound1";
constexpr const char* kMetal = "Sound2";
constexpr const char* kWheels = "KYO_move";
constexpr const char* kWheelsOnMetal = "KYO_move_metal";
constexpr const char* kWheelsOnSnow = "KYO_move_snow";

/// A throw into the fire goes further than one onto the floor.
constexpr float kThrowForce = 50;
constexpr float kIntoTheFire = 110;

// Runs for each thrown item, which must have a RigidBody; gravity comes on wherever it is going.
// For the fire, the push adds 110 − 50 = 60 in the direction he faces, on top of the throw's own
// 50. The flag is cleared first, so one use of the prompt serves one throw, and an item without a
// burner listener is pushed but not ignited.
void IntoTheFire(Hero& hero, Object& item) {
    KYO_Character09& kyo = static_cast<KYO_Character09&>(hero);
    const Ref<RigidBody> body = item.Get<RigidBody>();
    body->gravity = true;
    if (!kyo.isInteractBonFire) return;
    kyo.isInteractBonFire = false;
    body->AddForce({(kIntoTheFire - kThrowForce) * kyo.Facing(), 0, 0});
    if (const Ref<BurnerAnimationStateListener> burner = item.Get<BurnerAnimationStateListener>()) burner->Ignite();
}

/// The cup and the textile. The other items of the room are only ever thrown, and never picked up.
const CarriedItems kItems{
    {.trigger = Snow::Zone::kCup,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .localZ = 0.01f},
     .pickUpSound = "KYO_pickup",
     .throwForce = kThrowForce,
     .afterLettingGo = IntoTheFire},
    {.trigger = Snow::Zone::kTextile,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .localZ = 0.01f},
     .pickUpSound = "KYO_pickup_textile",
     .throwForce = kThrowForce,
     .afterLettingGo = IntoTheFire},
};

}  // namespace

KYO_AnimationStateListener09::KYO_AnimationStateListener09() {
    m_HasMetalGround = true;
    // The snow's DD is drawn larger.
    m_ClimbOntoHead = {1.508f, 5.15f};
    OnAnimationStart({
        {"KYO_withlightbulb_hightest_stay", [this] { m_Cha->enableTinyObject = true; }},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {"KYO_interactwithdd3", SoundHere("KYO_laugh")},
        {"KYO_jump1_3", LandingSound(), KickUpDust(),
         [this] { Owner().SetLocalZ(Sibling<ChangeZIndexItem>()->originalZ); }},
        {"KYO_toohighwontjump", SoundHere("KYO_fear")},
        {{"KYO_walk4", "KYO_walk1", "KYO_snowstorm_walk"}, Footsteps()},
        {{"KYO_talk1", "KYO_talk1_raise", "KYO_talk2", "KYO_talk3", "KYO_talk4"}, SoundAttached("KYO_ask")},
        {{"KYO_talk5", "KYO_talk5_raise"}, SoundAttached("KYO_laugh")},
        {"KYO_talk6", SoundAttached("KYO_depressed")},
        {"KYO_snowstorm_fall", SoundAttached("DD_FallingDown")},
        {"KYO_wakejamieup", SoundAttached("KYO_PushDD")},
        {"KYO_DDdown_wakeDD", SoundAttached("KYO_PushHardDD")},
        {"KYO_snowstorm_pickupJamie", SoundHere("KYO_PickUpJamieSnow")},
    });
    // Footsteps picks one of three rolling sounds and does not keep its choice, so all three are
    // silenced when a walk ends.
    OnAnimationEnd({
        {{"KYO_walk1", "KYO_walk4", "KYO_snowstorm_walk"},
         Silence(kWheelsOnSnow),
         Silence(kWheelsOnMetal),
         Silence(kWheels)},
        // His landing hands on to an idle as it completes.
        {"KYO_jump1_3"},
    });
    OnAnimationComplete({
        {{"KYO_stay1", "KYO_stay2", "KYO_stay3", "KYO_stay4", "KYO_stay10", "KYO_stay_snowstorm_campfire"}, NextIdle()},
        {{"KYO_climbUp1_1", "KYO_climbUp1_2"},
         SoundHere("KYO_footstep"),
         [this] {
             // True one floor short of the top count: with a floorCount of 5, he changes to the
             // highest stance when curFloor is 4.
             if (floorCount == curFloor + 1) ChangeToState("KYO_withlightbulb_hightest_stay", Track(), true);
         }},
        {{"KYO_talk1", "KYO_talk2", "KYO_talk3", "KYO_talk4", "KYO_talk5"}, ThenFirstIdle()},
        {"KYO_jump4", MoveBy({-2.7942f, 0, 0}), Then("KYO_stay1")},
        {"KYO_stayup", Then("KYO_stay1")},
        {"KYO_jump1_3", [this] { m_Cha->SetPrepareJump(false); }, ThenSnowIdle()},
        {"KYO_snowstorm_fall",
         [this] {
             // The object itself is moved along x before the lying loop starts, so that the loop
             // plays from the new place.
             Owner().Translate({3.6768491f, 0, 0});
         },
         ThenLoop("KYO_snowstorm_stay")},
        {"KYO_DDdown_surprise", [this] { m_Kyo->worryDD = true; }, ThenSnowIdle()},
    });
    OnEvent({
        {"A_Kyo_pushbuttons", SoundHere("kyo_button")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"S_Kyo_stop", Silence(kWheels)},
        {"S_Kyo_adboard", SoundHere("KYO_jump_metal")},
        {"S_KYO_sandjump2", SoundHere("KYO_wavebody")},
        {"S_KYO_sandjump", SoundHere("KYO_surfsand")},
        {"A_Kyo_pickup", [this] { PickUp(); }},
        {"A_Kyo_throw", [this] { Throw(); }},
        {"A_Kyo_hidden", [this] { Owner().SetActive(false); }},
        {"D_Kyo_40013", Bubble(kKyo, 91055)},
    });
}

void KYO_AnimationStateListener09::OnCreate() {
    KyoListener::OnCreate();
    m_Kyo = Sibling<KYO_Character09>();
}

// The ground is tested when a walk animation starts, not when the table is built. Metal is asked
// first and wins where both layers are found; riding on DD's head counts as metal too.
Reaction KYO_AnimationStateListener09::Footsteps() {
    return [this] {
        const char* sound = kWheels;
        if (m_Kyo->isOnHead || IsOver(kMetal)) {
            sound = kWheelsOnMetal;
        } else if (IsOver(kSoft)) {
            sound = kWheelsOnSnow;
        }
        Audio::Play(sound, Owner());
    };
}

// The idle is chosen at the moment of the change. That is why DD's collapse sets worryDD earlier
// in its list: by a lit fire, the very next idle is then the scared one.
Reaction KYO_AnimationStateListener09::ThenSnowIdle() {
    return [this] { ChangeToState(m_Kyo->RandomIdleState(), Track()); };
}

void KYO_AnimationStateListener09::PickUp() {
    // With his hands full, another pick-up event does nothing, so what he holds is not replaced.
    if (m_Kyo->holdTinyObject) return;
    // pickUpItemTriggerID already names what he is reaching for, before he holds it, so
    // CarriesJamie can choose the route here.
    if (m_Kyo->CarriesJamie()) return HoldJamie();
    kItems.PickUp(*m_Kyo);
}

void KYO_AnimationStateListener09::HoldJamie() {
    Object& jamie = ActorObject(kJamie);
    m_Kyo->PickUp(jamie, {.bone = "right_hand", .offset = Vec3(-0.37f, 0.08f, 0), .localZ = 0.0016f});
    Actor<Jamie_AnimationStateListener09>(kJamie).ChangeToState("jamie_dying_legdown", 0, true);
}

void KYO_AnimationStateListener09::Throw() {
    // Jamie stays in his arms.
    const int item = m_Kyo->CarriedTriggerID();
    // Both ends of the range count as items. An id outside it leaves without throwing, and he
    // keeps what he holds.
    if (item < Snow::Zone::kFirstItem || item > Snow::Zone::kLastItem) return;
    kItems.Throw(*m_Kyo);
}
