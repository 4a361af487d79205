/*
 * Drives what follows from Kyo's animations: jumps, climbs, idles and the sound of his wheels. The
 * tables in the constructor start and finish these things, while Step watches the ladder and,
 * where a chapter has metal ground, the surface under a rolling Kyo. StartWheels chooses the first
 * wheel sound and MatchWheelsToGround changes it on the way.
 */
#include "chapters/common/kyo_listener.h"

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "interaction/prompts.h"
#include "platform/audio/audio.h"

namespace {

constexpr float kGroundCheckSeconds = 0.1f;
constexpr float kWheelFadeSeconds = 0.1f;
constexpr const char* kWheels = "KYO_move";
constexpr const char* kWheelsOnMetal = "KYO_move_metal";
constexpr const char* kMetalLayer = "Sound2";

}  // namespace

KyoListener::KyoListener() {
    OnAnimationStart({
        {"KYO_jump1_1", SoundHere("KYO_jump1_1")},
        {"KYO_jump1_3", KickUpDust(), SoundHere("KYO_jump1_3")},
        {"KYO_walk1", [this] { StartWheels(); }},
        {"KYO_interactwithdd", SoundHere("interact")},
    });
    OnAnimationComplete({
        {{"KYO_stay1", "KYO_stay2", "KYO_stay3", "KYO_stay4"}, NextIdle()},
        {"KYO_jump1_1", LiftOff(), [this] { ChangeToState(m_Cha->jumpState2, Track()); }},
        {"KYO_jump2_1", LiftOff(), Then("KYO_jump2_2")},
        {"KYO_switchcharacter", TakeControl()},
        {"KYO_interactwithdd", ResumeChoosing(), [this] { ArriveOnHead(); }},
        {{"KYO_interactwithdd2", "KYO_interactwithdd3"}, ResumeChoosing()},
        {"KYO_unableclimbup1_1", [this] { ChangeToState(Sibling<KyoCharacter>()->unableWalk2, Track(), true); }},
        {{"KYO_unabletomove", "KYO_toohighwontjump"},
         ResumeChoosing(),
         [] { IOSMoveController::Get()->CanMove(true); }},
        {{"KYO_climbUp1_1", "KYO_climbUp1_2"}, SoundHere("KYO_footstep")},
        {"KYO_climbUp1_3", [this] { m_Cha->ClimbLadder(false); }, ThenFirstIdle()},
        {{"KYO_climbUp2_1", "KYO_climbUp2_2"}, [this] { FinishStepDown(); }},
    });
    // These hang on the end rather than the completion, which would not come if the animation were
    // cut short. Otherwise the wheels would sound on after he stops, and an interrupted landing
    // would leave him unable to jump again.
    OnAnimationEnd({
        {{"KYO_jump1_3", "KYO_jump2_3"}, FinishJump(), ThenFirstIdle()},
        {"KYO_walk1", Silence(kWheelsOnMetal), Silence(kWheels)},
    });
    OnEvent({
        {"A_Kyo_climbup", [this] { StartStepUp(); }},
        {"A_Kyo_climbdown", [this] { StartStepDown(); }},
    });
}

// Not called by the constructor: a listener whose Kyo has a voice calls it to add these rows.
void KyoListener::TalksAloud() {
    OnAnimationStart({
        {{"KYO_talk1", "KYO_talk1_raise", "KYO_talk2", "KYO_talk3"}, SoundAttached("KYO_talk")},
        {"KYO_talk4", SoundAttached("KYO_ask")},
        {{"KYO_talk5", "KYO_talk5_raise"}, SoundAttached("KYO_laugh")},
        {"KYO_talk6", SoundAttached("KYO_depressed")},
    });
    OnAnimationComplete({
        {{"KYO_talk1", "KYO_talk2", "KYO_talk3", "KYO_talk4", "KYO_talk5"}, ThenFirstIdle()},
    });
}

void KyoListener::Step() {
    if (MoveOnLadder(Owner())) {
        m_Cha->ClimbLadder(false);
        ChangeToState("KYO_stay1");
        OnLadderFoot();
    }
    if (m_HasMetalGround) MatchWheelsToGround();
}

Reaction KyoListener::LiftOff() {
    return [this] {
        // The hero's jump flag is set when the take-off animation has run out, not when it starts.
        m_Cha->jump = true;
        m_Cha->SetFinishJumpState1(true);
    };
}

Reaction KyoListener::LandingSound() {
    return [this] {
        // Asked in this order, so where both layers are in reach the box sound wins. Sand stands
        // for everything else.
        const char* sound = IsOver("Sound1")   ? "KYO_jump1_3_box"
                            : IsOver("Sound2") ? "KYO_jump_metal"
                                               : "KYO_jump_sand";
        Audio::Play(sound, Position());
    };
}

void KyoListener::ArriveOnHead() {
    // Up and over towards DD, whichever way a press during the climb has turned Kyo: away from him he would land
    // beyond whatever stands behind his back.
    DDCharacter& dd = *DDCharacter::Get();
    // With DD at 3 and Kyo at 5 the gap is -2, so a climb of 0.8 across becomes -0.8. Straight
    // above or below DD there is no side to tell, and his facing decides.
    const float gap = dd.Position().x - Position().x;
    const float towardsDD = gap == 0 ? m_Cha->Facing() : (gap > 0 ? 1.0f : -1.0f);
    Owner().Translate({m_ClimbOntoHead.x * towardsDD, m_ClimbOntoHead.y, 0});
    ChangeToState("KYO_stay1", Track());
    dd.SetHeadPlatform(true);
}

// Runs after each step down but acts only on the lowest rung. Clearing the input keeps the same
// press from counting as a new wish to climb, as KyoLadders::WantsToClimb is false at y 0.
void KyoListener::FinishStepDown() {
    if (curFloor != 0) return;
    m_Cha->ClimbLadder(false);
    ChangeToState(At(m_Cha->idleState, 0), Track());
    OnLadderFoot();
    InputController::Get()->y = 0;
    Prompts::CompleteAll();
}

void KyoListener::StartWheels() {
    // DD's head sounds like metal in every chapter, whether or not it has metal ground.
    const bool onMetal = Sibling<KyoCharacter>()->isOnHead || (m_HasMetalGround && IsOver(kMetalLayer));
    Audio::Play(onMetal ? kWheelsOnMetal : kWheels, Owner());
}

void KyoListener::MatchWheelsToGround() {
    m_RaycastTime += Time::Delta();
    if (m_RaycastTime <= kGroundCheckSeconds) return;
    // Carries the remainder over to keep the checks about 0.1 seconds apart: 0.09 plus a frame of
    // 0.02 makes 0.11, and 0.01 stays. The clock runs on while he stands, so the first check of a
    // walk may come at once.
    m_RaycastTime -= kGroundCheckSeconds;
    if (curState != "KYO_walk1") return;

    if (IsOver(kMetalLayer)) {
        Audio::Stop(kWheels, kWheelFadeSeconds);
        Audio::Play(kWheelsOnMetal, Owner());
    } else if (Audio::IsPlaying(kWheelsOnMetal)) {
        Audio::Stop(kWheelsOnMetal, kWheelFadeSeconds);
        Audio::Play(kWheels, Owner());
    }
}
