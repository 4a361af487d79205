/*
 * Ties DD's animations, and the events inside them, to sounds, snow effects, follow-up animations
 * and the carrying of Kyo and Jamie. The constructor fills three tables, for starts, completions
 * and events; their reactions run later and read m_Cha and m_DD then, which is why OnCreate can
 * still find m_DD afterwards. A story jump goes through Jump, the completion of DD_jump1_1 and
 * TakeOff, while Step flies it. Carrying comes in pairs of events, pick up and put down or
 * release, and the second of each pair removes the bone follower that ties the carried one to a
 * hand.
 */
#include "chapters/ch09_10/snow/dd_listener09.h"

#include "camera/effect_mgr.h"
#include "chapters/ch09_10/snow/heroes09.h"
#include "chapters/ch09_10/snow/skiing.h"
#include "chapters/ch09_10/snow/snow_ids.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "core/load_asyn_object.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/raycast.h"
#include "platform/skeleton/bone_follower.h"

namespace {

constexpr const char* kSkiing = "DD_Skiing";
/// The snow that flies up under the sleigh.
constexpr const char* kSnowSpray = "ParticleSkiing";
/// Where the sleigh run's two lines show: at the left edge, near the top.
constexpr Vec3 kTopLeft{0, 0.9f, 0};
constexpr int kRunLine = 91011;
constexpr int kTumbleLine = 91012;
/// The run's music changes to the glide after this many loops of the start.
constexpr int kRunLoops = 2;
/// How far under his feet his steps find snow.
constexpr float kStepReach = 1;
/// Jamie sits on his head for as long as the chapter lasts.
constexpr int kAllDay = 86400;

// Builds a reaction and shows nothing yet, so that it can stand in a table; to speak at once, call
// the result too, as DD_run's completion does. The text's number is captured by value because the
// reaction outlives this call.
Reaction Say(int textID) {
    return [=] { DialogueMgr::Get()->AddDialogue(kTopLeft, textID); };
}

}  // namespace

DD_AnimationStateListener09::DD_AnimationStateListener09() {
    // spray(true) only builds the reaction; the child is looked up and switched when the animation
    // starts. `on` is copied into the inner lambda, as the outer call is long over by then.
    auto spray = [this](bool on) { return [this, on] { Owner().Child(kSnowSpray)->SetActive(on); }; };
    // The glide's sound and its spray are stopped by the animations that leave the glide, not by
    // the glide's own end. A new way out of DD_walk_glide2 therefore needs its own
    // Silence(kSkiing) and spray(false) here.
    OnAnimationStart({
        {{"DD_jump1_1", "DD_jump1_1_body"}, SoundHere("DD_jump1_1")},
        {"DD_greetings", SoundHere("DD_greetings")},
        {"DD_walk_glide_jumpswitch", SoundAttached(kSkiing)},
        {"DD_walk_glide2", spray(true), KeepSounding(kSkiing)},
        {"DD_walk_glide_getdown", spray(false), Snowfall(), Silence(kSkiing), SoundAttached("DD_SkiingWrestled")},
        {"DD_walk_glide_jump", spray(false), Silence(kSkiing), SoundAttached("DD_SkiingJump")},
        {"DD_walk_glide_jump_fail", Silence(kSkiing), SoundAttached("DD_SkiingFly"), spray(false)},
        {"DD_snowstorm_fall", spray(false)},
        {"DD_takeKyo", SoundHere("DD_ProtectKYO")},
        {"DD_snowstorm_pickupkyo", SoundHere("DD_SnowTakeKYO")},
        {"DD_campfire_sitdown3", SoundHere("DD_HandsUpJamie")},
        {"DD_campfire_sitdown", SoundHere("DD_Sit")},
        {"DD_campfire_pushedup", SoundHere("DD_StandUp")},
        {"DD_campfire_pushedup_fall", SoundHere("DD_SecondDown")},
        {"DD_campfire_standup_fall", SoundHere("DD_FirstDown")},
        {"DD_run", [] { Audio::PlayMusic("BGM_Skiing"); }},
    });
    // A tumble is a chain of completions: getdown leads to getup, getup to getup2, and the end of
    // getup2 tells the sleigh run's controller that he is up. Renaming or dropping one link leaves
    // the controller waiting.
    OnAnimationComplete({
        {"DD_jump1_1",
         [this] {
             // With m_JumpCantControl set, the jump's flag and sideways speed are left alone, but
             // the second jump animation follows all the same.
             if (!m_JumpCantControl) TakeOff();
             ChangeToState(m_Cha->jumpState2, Track());
         }},
        {"DD_jump1_1_body", [this] { TakeOff(); }, Then("DD_jump1_2_body"),
         [this] { ChangeToState("DD_jump1_2_feet", 1); }},
        {"DD_interactwithkyo2", ResumeChoosing(), [this] { Owner().SetLocalZ(0); }},
        {"DD_interactwithkyo3", ResumeChoosing(),
         [] {
             LoadAsynObject::Get()->LoadObject(104, {310.8f, 114.1738f, 0.03f}, true, true);
         }},
        {"DD_walk4", MoveBy({3.213f, 0, 0}), Then("DD_stay"),
         [] { Find("Main Camera")->Get<ClipPlayer>()->Play("CameraAnimation1"); }},
        {{"DD_walk_glide_jump", "DD_walk_glide_jumpswitch"}, ThenLoop("DD_walk_glide2")},
        {"DD_walk_glide_getdown", ThenLoop("DD_walk_glide_getup"), Say(kTumbleLine), SoundAttached("KYO_SkiingOops")},
        {"DD_walk_glide_getup", ThenLoop("DD_walk_glide_getup2")},
        {"DD_walk_glide_getup2", [] { UISkiingJumpController::Find()->GetUp(); }},
        {"DD_campfire_sitdown", [this] { m_DD->isSitByFire = true; }},
        {"DD_run",
         [this] {
             // DD_run completes once a loop. The test is for equality, so the change to the glide
             // and its spoken line come at the completion where the count reads 2, and at no
             // other.
             if (LoopCount() != kRunLoops) return;
             ChangeToState("DD_walk_glide_jumpswitch", Track());
             Say(kRunLine)();
         }},
        {{"DD_campfire_standup_fall", "DD_campfire_pushedup_fall"}, ThenLoop("DD_campfire_fallstay")},
        {"DD_campfire_pushedup", ThenLoop("DD_campfire_pushedup_stay")},
        {"DD_takeKyo", [] { UIController::Instance->changeCha->ChangeCharacterImmediately(false); }},
    });
    // These fire at set moments within an animation, not at its ends. Here the S_ events make
    // sounds or snow, and the A_ events move, attach or animate the actors, so that a hand-over
    // happens as the hands meet.
    OnEvent({
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_walk", [this] { Footfall(); }},
        {"S_DD_glide_jump", SoundAttached(kSkiing)},
        {"S_DD_walktired", SoundHere("DD_body_break")},
        {"S_DD_ground", SoundHere("DD_jump1_3")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
        {"A_DD_layerchange",
         [] {
             Object& kyo = KYO_Character09::Get()->Owner();
             kyo.SetZ(-0.037f);
         }},
        {"A_DD_pickupkyo", [this] { PickUpKyo(); }},
        {"A_DD_putdownkyo", [this] { PutDownKyo(); }},
        {"A_DD_triggerjamieflybackwards",
         [] { SceneController::Get().PlayAnimation(kJamie, "jamie_flybackwards", false, false); }},
        {"A_DD_pickupjamie", [this] { TakeJamie(); }},
        {"A_DD_releasejamie", [this] { ReleaseJamie(); }},
        {"S_DD_snowfall", Snowfall()},
        {"A_DD_passJamie", Plays(kKyo, "KYO_passJamie")},
    });
}

void DD_AnimationStateListener09::OnCreate() {
    DDListener::OnCreate();
    m_DD = Sibling<DD_Character09>();
}

void DD_AnimationStateListener09::Step() {
    DDListener::Step();
    FlyWhileGravityOn(*m_Cha, Landing::ByGroundTest);
}

// The velocity passed in is not used: the sideways part comes from m_jumpVelocity and the upward
// part from the character's jumpSpeed.
void DD_AnimationStateListener09::Jump(Vec3 /*velocity*/) {
    Throw({m_jumpVelocity.x, m_Cha->jumpSpeed, 0});
    ChangeToState("DD_jump1_1");
}

// Sets only the sideways speed and leaves the vertical one as it is. It runs when DD_jump1_1 or
// its split-body twin completes.
void DD_AnimationStateListener09::TakeOff() {
    m_Cha->jump = true;
    m_Cha->velocity.x = m_DD->GetPrepareJumpSpeed();
    m_Cha->SetFinishJumpState1(true);
}

// His position is read when the reaction runs, so the snow bursts where he is at that moment.
Reaction DD_AnimationStateListener09::Snowfall() {
    return [this] { EffectMgr::Get()->AddEffect(Snow::kSnowBurst, Position()); };
}

void DD_AnimationStateListener09::Footfall() {
    // The run counts as snow without a ray being cast. Otherwise ground on the Sound1 layer has to
    // lie within kStepReach: 0.8 below him is found, 1.2 is not.
    const bool inSnow = curState == "DD_run" || CastRay(Position(), kDown, kStepReach, LayerMask{"Sound1"});
    if (!inSnow) return Audio::Play("DD_move", Position());
    Audio::Play("DD_move_snow", Owner());
    EffectMgr::Get()->AddEffect(Snow::kSnowStep, Vec3(0), kDD, "root");
}

void DD_AnimationStateListener09::PickUpKyo() {
    Object& kyo = KYO_Character09::Get()->Owner();
    m_DD->PickUp(kyo, {.bone = "DD_hand4", .offset = Vec3(0.7f, -1.2f, 0), .initRotation = Vec3(0), .localZ = 0.05f});
    // carryLooks in DD_Character09 lists kKyo for the tired walk and the storm stance, so the id
    // has to name Kyo while he is held.
    m_DD->pickUpItemTriggerID = kKyo;
    // Jamie, in Kyo's arms, sits a little higher as DD holds them both.
    Object& jamie = ActorObject(kJamie);
    if (const Ref<BoneFollower> hand = jamie.Get<BoneFollower>()) hand->offset = {0, 0.15f, 0};
}

void DD_AnimationStateListener09::PutDownKyo() {
    Object& kyo = KYO_Character09::Get()->Owner();
    // The follower goes first; left in place, it would go on tying Kyo to DD's hand after he has
    // been put down.
    if (const Ref<BoneFollower> hand = kyo.Get<BoneFollower>()) hand->Destroy();
    m_DD->holdTinyObject = false;
    kyo.SetRotation(Vec3(0));
    kyo.SetParent(Find(Snow::kInstances));
    kyo.SetZ(-0.1f);
}

void DD_AnimationStateListener09::TakeJamie() {
    Object& jamie = ActorObject(kJamie);
    // She may still hang from Kyo's hand. That follower is removed before the new one is made, so
    // that two bones never pull at her.
    if (const Ref<BoneFollower> hand = jamie.Get<BoneFollower>()) hand->Destroy();
    jamie.SetParent(m_DD->tinyObject);
    AttachToBone(jamie, *m_DD->ani, {.bone = "DD_hand9", .offset = Vec3(0, -1, 0), .initRotation = Vec3(0)});
    SceneController::Get().PlayAnimation(kJamie, "jamie_flystay3", true, false);

    KYO_Character09& kyo = *KYO_Character09::Get();
    // With holdTinyObject cleared, Kyo's walk and idle no longer choose the hunched storm
    // animations. KYO_stay10, played next, is also the idle that he picks with empty hands before
    // the fire is lit.
    kyo.isTakeJamie = kyo.holdTinyObject = false;
    SceneController::Get().PlayAnimation(kKyo, "KYO_stay10", true, true);
}

void DD_AnimationStateListener09::ReleaseJamie() {
    Object& jamie = ActorObject(kJamie);
    if (const Ref<BoneFollower> hand = jamie.Get<BoneFollower>()) hand->Destroy();
    jamie.SetParent(Find(Snow::kInstances));
    JamieFollowController& flight = *jamie.Get<JamieFollowController>();
    // The target is brought to where she is before following is switched on, so that her flight
    // starts from DD's hand and not toward a place left over from earlier.
    flight.JamieTarget->SetPosition({jamie.Position().x, jamie.Position().y, -0.15f});
    jamie.SetLocalRotation(Vec3(0));
    flight.follow = true;
    flight.m_CurState = JamieFollowController::State::Idle;
    flight.StayOnDD(kAllDay);
}
