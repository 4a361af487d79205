/*
 * Ties Kyo's town animations to their effects. The constructor fills tables keyed by animation or
 * event name, whose reactions play sounds, chain the next animation or hand over to KyoHands, so
 * the timing of the game's actions lies in the animations. Letters open and close by tweens, with
 * a routine that hides the panel once the closing has played. Apart from the tables, a per-frame
 * step slides him to a target x when asked to.
 */
#include "chapters/ch00_02/town/kyo_listener02.h"

#include "chapters/ch00_02/town/kyo02.h"
#include "chapters/ch00_02/town/kyo_hands02.h"
#include "chapters/ch00_02/town/town_ids.h"
#include "chapters/common/conditions.h"
#include "core/load_asyn_object.h"
#include "core/scene_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tween.h"

using namespace Town;

namespace {

constexpr const char* kLetter = "UI Root/UI/Lecture";
constexpr const char* kSecondLetter = "UI Root/UI/Lecture_2";
constexpr float kLetterFadeSeconds = 0.3f;
constexpr int kMeetingResource = 105;
constexpr int kKyoWonders = 20095;

Reaction OpensLetter(const char* path) {
    return [path] {
        Object& panel = *Find(path);
        // The panel is switched on before its tweens start; ClosesLetter plays the same two
        // backwards and switches it off last.
        panel.SetActive(true);
        panel.Get<ScaleTween>()->PlayForward();
        panel.Get<AlphaTween>()->PlayForward();
    };
}

void OpenCurtains() {
    // Only the curtains' clips are played here; the meeting that follows is loaded earlier, when
    // "KYO_pullcurtain" starts.
    Find("Scene_02/StaticObject/Part4/Animations/s02_2F_window1")->Get<ClipPlayer>()->PlayDefault();
    Find("Scene_02/StaticObject/Part4/Animations/s02_2F_window3")->Get<ClipPlayer>()->PlayDefault();
}

/// His part in meeting the second Kyo has a skeleton of its own, which waits out of sight.
void PrepareMeeting() {
    LoadAsynObject::Get()->LoadObject(kMeetingResource, {309.5f, 114.1738f, 0.01f}, false, false);
}

}  // namespace

KYO_AnimationStateListener02::KYO_AnimationStateListener02() {
    m_HasMetalGround = true;

    TalksAloud();
    // An entry may name several animations and give several reactions. Names must match the
    // skeleton's exactly, as they are plain strings that the compiler can't check.
    OnAnimationStart({
        {"KYO_jump1_3", LandingSound(), KickUpDust()},
        {"KYO_withlightbulb_hightest_stay", Does(KyoHands::HoldBulbUp)},
        {"KYO_pullcurtain", PrepareMeeting},
        {"KYO_cantreachthekey", SoundHere("KYO_cantreachthekey")},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {{"KYO_stay8_onseesaw_scared", "KYO_toohighwontjump"}, SoundHere("KYO_fear")},
        {{"KYO_stay8_onseesaw2", "KYO_stay8_onseesaw3", "KYO_interactwithdd3"}, SoundHere("KYO_laugh")},
        {"KYO_readmail", SoundHere("KYO_readmail")},
        {"KYO_readmail1_1", SoundAttached("KYO_getletter")},
        {"KYO_readmail3", SoundHere("KYO_readmail3")},
        {"KYO_playwithducksign", SoundHere("KYO_playwithducksign")},
        {"KYO_seeshadow", SoundAttached("KYO_talk")},
    });
    // Both climbing steps go through FinishStepUp, which may replace the animation at the top of a
    // dead-end ladder. The two ways onto the seesaw end in the same sitting loop.
    OnAnimationComplete({
        {{"KYO_climbUp1_1", "KYO_climbUp1_2"}, [this] { FinishStepUp(); }, SoundHere("KYO_footstep")},
        {{"KYO_climbonseesaw", "KYO_climbonseesaw2"}, ThenLoop("KYO_stay8_onseesaw")},
        {"KYO_jump4", MoveBy({-2.7942f, 0, 0}), Then("KYO_stay1")},
        {"KYO_readmail", ThenLoop("KYO_readmail2")},
        {"KYO_stayup", Then("KYO_stay1")},
    });
    // These fire partway through an animation, at the moment a hand closes or a foot lands. An
    // item therefore changes hands here, not when the animation starts or completes.
    OnEvent({
        {"A_Kyo_pickup", Does(KyoHands::PickUp)},
        {"A_Kyo_throw", Does(KyoHands::Throw)},
        {"A_Kyo_insertkey", Does(KyoHands::InsertKey), SoundHere("KYO_insertkey")},
        {"A_Kyo_pickuplight", Does(KyoHands::TakeBulb), SoundHere("KYO_reachlight")},
        {"A_Kyo_turnaround_changehand", KyoHands::MoveBulbToLeftHand},
        {"A_Kyo_insertlight", Does(KyoHands::GiveBulbToDD), SoundHere("KYO_interactwithdd3")},
        {"A_Kyo_getwire", Does(KyoHands::TakeWire)},
        {"A_Kyo_geteye", Does(KyoHands::TakeEye)},
        {"A_Kyo_inserteye", Does(KyoHands::InsertEye), SoundHere("KYO_pusheye")},
        {"A_Kyo_pushbuttons", [this] { PushButton(); }, SoundHere("kyo_button")},
        {"A_Kyo_pullcurtain", OpenCurtains, SoundHere("windowshade_open")},
        {"A_Kyo_openletter", OpensLetter(kLetter)},
        {"A_Kyo_openletter2", OpensLetter(kSecondLetter)},
        {"A_Kyo_closeletter", ClosesLetter(kLetter)},
        {"A_Kyo_closeletter2", ClosesLetter(kSecondLetter)},
        {"D_Kyo_00001", Bubble(kKyo, kKyoWonders), SoundHere("KYO_talk")},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"S_Kyo_carnoise", SoundHere("AutoCarAlarmHorn_loop3")},
        {"S_Kyo_stop", Silence("KYO_move")},
        {{"S_Kyo_seesaw", "S_Kyo_adboard"}, SoundHere("KYO_jump_metal")},
        {"S_Kyo_seesaw2", SoundHere("KYO_jump_sand")},
        {"S_KYO_sandjump", SoundHere("KYO_surfsand")},
        {"S_KYO_sandjump2", SoundHere("KYO_wavebody")},
    });
}

void KYO_AnimationStateListener02::OnCreate() {
    KyoListener::OnCreate();
    // The same names appear in ClimbLadder2::Entrances, so a renamed ladder must change in both.
    for (const char* ladder : {"Ladder0", "Ladder1", "Ladder2", "Ladder3"}) AddLadder(ladder);
}

void KYO_AnimationStateListener02::Step() {
    KyoListener::Step();
    if (m_ChangeX) MoveX();
}

// Undoes HoldBulbUp, which ran when he stood at the top.
void KYO_AnimationStateListener02::OnLadderFoot() {
    KyoHands::LowerBulb(*Sibling<KYO_Character02>());
}

Reaction KYO_AnimationStateListener02::Does(void (*deed)(KYO_Character02&)) {
    // Kyo is looked up when the reaction runs, not when it is made, because the tables are built
    // in the constructor.
    return [=, this] { deed(*Sibling<KYO_Character02>()); };
}

Reaction KYO_AnimationStateListener02::ClosesLetter(const char* path) {
    return [=, this] {
        Find(path)->Get<ScaleTween>()->PlayReverse();
        Find(path)->Get<AlphaTween>()->PlayReverse();
        // The panel has to stay active while the tweens run backwards, so switching it off is left
        // to the routine.
        StartRoutine(CloseLetter(path));
    };
}

// `path` is taken by value, so the routine keeps its own copy across the wait.
Routine KYO_AnimationStateListener02::CloseLetter(std::string path) {
    co_await Seconds(kLetterFadeSeconds);
    // Scrolled back while the panel is still active, so the letter opens at its start next time.
    Find(path)->GetInChildren<ScrollView>()->ResetPosition();
    Find(path)->SetActive(false);
}

void KYO_AnimationStateListener02::FinishStepUp() {
    // `curFloor` counts from zero: with a `floorCount` of 5, he is at the dead end when it is 4.
    // Below that nothing changes here and the climb goes on.
    const bool atDeadEnd = curFloor + 1 == floorCount;
    if (atDeadEnd) ChangeToState("KYO_withlightbulb_hightest_stay", Track(), true);
}

// One animation serves both buttons, so the zone he stands in tells which was pressed. The board's
// button wins if he is in both; in neither, only the event's sound is heard.
void KYO_AnimationStateListener02::PushButton() {
    if (Holds(Zone::kBoardButton, Who::Kyo)) {
        SceneController::Get().PlayAnimation(Cast::kBoardButton, "push");
    } else if (Holds(Zone::kHappyRobotHome, Who::Kyo)) {
        SceneController::Get().PlayAnimation(Cast::kHappyRobotHome, "happyrobothome_click");
    }
}

void KYO_AnimationStateListener02::StartMoveX(float targetX, float time) {
    m_ChangeX = true;
    m_TargetX = targetX;
    // From x = 10 to 13 in 1.5 seconds gives 2 per second. A time of zero is raised to one frame,
    // which avoids dividing by zero.
    m_ChangeXPerSecond = (targetX - Position().x) / glm::max(time, Time::kFrame);
}

// Meant for moving right: the slide goes on while x is below the target, and a target at or left
// of him is taken in the first step. The last step sets the target itself, so overshoot doesn't
// remain. At 2 per second and a frame of 0.02, he goes from 12.98 to 13 and stands.
void KYO_AnimationStateListener02::MoveX() {
    const float x = Position().x + m_ChangeXPerSecond * Time::Delta();
    m_ChangeX = x < m_TargetX;
    Owner().SetX(m_ChangeX ? x : m_TargetX);
    if (!m_ChangeX) ChangeToState("KYO_stay1");
}
