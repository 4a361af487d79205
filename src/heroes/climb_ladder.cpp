/*
 * Plays one ladder step or slide as a tree node. For Kyo the first tick picks the ladder he stands
 * at, moves `curFloor` by one for a step up or down, and starts the matching animation; another
 * hero skips that choice. Later ticks only look for a slide and ask whether `m_CurState` has
 * finished. The floor reached is kept in `LadderClimber`, so it carries over from one node to the
 * next.
 */
#include "heroes/climb_ladder.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ladder_climber.h"
#include "interaction/prompts.h"

namespace {

LadderClimber& ClimberOf(const Character& hero) {
    auto* climber = dynamic_cast<LadderClimber*>(hero.aniStateListener.Get());
    if (!climber) ThrowFault("the listener of {} cannot climb", hero.Owner().Name());
    return *climber;
}

/// An animation that is already the current one would not start again, so steps come in pairs.
const std::string& Alternate(const Character& hero, const std::string& first, const std::string& second) {
    return hero.aniStateListener->curState == first ? second : first;
}

}  // namespace

Status ClimbLadder::Tick() {
    Character& hero = *SceneController::Get().GetCharacterByID(objectID);
    if (!m_Execute) {
        if (objectID == kKyo && !StartStep(hero)) return Status::Success;
        hero.ClimbLadder(true);
    }

    const InputController& input = *InputController::Get();
    // Read on every tick, so a slide can break into a step halfway. `m_CurState` changes with it,
    // which makes the wait below last until the slide is over.
    if (objectID == kKyo && input.jump && input.y < 0) {
        m_CurState = climbDown_3;
        hero.aniStateListener->ChangeToState(m_CurState, 0, true);
        ClimberOf(hero).StartSlide();
    }

    m_Execute = !SceneController::Get().CompleteAnimation(objectID, m_CurState);
    return WaitFor(!m_Execute);
}

void ClimbLadder::ChooseLadder(LadderClimber& climber) const {
    for (const Entrance& entrance : entrances) {
        if (!SceneController::Get().TriggerHolds(entrance.trigger, kKyo)) continue;
        climber.GetOnLadder(entrance.ladder, entrance.end == End::Top);
        climber.canLeaveLadder = entrance.canLeaveLadder.value_or(climber.canLeaveLadder);
        return;
    }
}

bool ClimbLadder::StartStep(Character& kyo) {
    LadderClimber& climber = ClimberOf(kyo);
    ChooseLadder(climber);
    // With no floors there is nothing to step on, and `top` in `ChooseStepUp` would be -1.
    if (climber.floorCount == 0) return false;
    if (climbType == Type::Up && !ChooseStepUp(kyo)) return false;
    if (climbType == Type::Down && !ChooseStepDown(kyo)) return false;
    if (!m_CurState.empty()) kyo.aniStateListener->ChangeToState(m_CurState);
    return true;
}

bool ClimbLadder::ChooseStepUp(Character& kyo) {
    LadderClimber& climber = ClimberOf(kyo);
    const int top = climber.floorCount - 1;
    if (climber.curFloor >= top) return false;

    m_CurState = Alternate(kyo, climbUp_1, climbUp_2);
    // With `floorCount` 5 the top is 4: a step from 2 to 3 ends here, one from 3 to 4 goes on to
    // the arrival below, and a call at 4 has already returned false.
    if (++climber.curFloor < top) {
        kyo.ani->flipX = false;
        return true;
    }
    if (climber.canLeaveLadder) m_CurState = climbUp_3;
    InputController::Get()->y = 0;
    Prompts::CompleteAll();
    return true;
}

bool ClimbLadder::ChooseStepDown(Character& kyo) {
    LadderClimber& climber = ClimberOf(kyo);
    if (climber.curFloor == 0) {
        // No step will end at the foot and let him off, so he gets off here.
        if (kyo.WhetherClimbLadder()) kyo.ClimbLadder(false);
        return false;
    }
    --climber.curFloor;
    m_CurState = Alternate(kyo, climbDown_1, climbDown_2);
    return true;
}
