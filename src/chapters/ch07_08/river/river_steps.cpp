/*
 * Carries out the river's story steps on Jamie, Kyo and the suck bot. Each sets state directly on
 * the actors it looks up, so they must be in the scene already.
 */
#include "chapters/ch07_08/forest/ids07.h"
#include "chapters/ch07_08/forest/kyo07.h"
#include "chapters/ch07_08/forest/scene07_steps.h"
#include "chapters/ch07_08/river/suck_bot.h"
#include "chapters/common/dd_character.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/scene_trigger.h"

using namespace Scene07;

namespace {

/// Long enough that she does not wake before the story moves her.
constexpr int kSleepSeconds = 36000;

}  // namespace

void PutJamieToSleepOnDD(bool seated) {
    JamieFollowController& jamie = *JamieFollowController::Get();
    if (seated) {
        // Where she sits on DD's head, in front of him.
        constexpr float kOnDDsHead = 5;
        jamie.JamieTarget->SetZ(kOnDDsHead);
        jamie.Owner().SetZ(kOnDDsHead);
    } else {
        // Not seated yet, she is given a fixed target and told to follow, where the other branch
        // changes only depth.
        jamie.JamieTarget->SetPosition({352.3761f, 4.65f, 0});
        jamie.follow = true;
    }
    jamie.SleepOnDD(kSleepSeconds);
}

void LetJamieSitOnDD() {
    JamieFollowController::Get()->StayOnDD(kSleepSeconds);
}

void MeetSuckBot() {
    KYO_Character07& kyo = *KYO_Character07::Get();
    kyo.walkState = "KYO_run";
    SceneController::Get().GetTriggerByID(Zone::kSuckBotSighted)->Owner().SetActive(false);
    // The trigger has just been switched off, so neither hero may go on holding it as the one he
    // overlaps.
    kyo.curOverlayTrigger = nullptr;
    DDCharacter::Get()->curOverlayTrigger = nullptr;
}

// Sets at once what the flight and the grab would have led to: the error idle in slot 1, Jamie
// hanging and Kyo scared. The bot's idle list therefore needs at least two entries.
void SetUpFarBank() {
    auto& bot = Actor<SuckAnimationStateListener>(Cast::kSuckBot);
    At(bot.idleState, 1) = SuckAnimationStateListener::kErrorIdle;
    bot.Owner().SetPosition(Find("Scene/Puzzles/Puzzle-3/Points/InitSuckPoint")->Position());

    JamieFollowController& jamie = *JamieFollowController::Get();
    jamie.canChangeState = false;
    jamie.m_CurState = JamieFollowController::State::Idle;
    HangJamieUnderSuckBot();
    jamie.Owner().SetZ(0);

    KYO_Character07::Get()->walkState = "KYO_run";
    ScareKyo();
}
