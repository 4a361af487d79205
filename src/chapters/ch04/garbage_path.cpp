/*
 * Reacts to trigger events and a step each frame to run the walk through the garbage. Once
 * SetStartUp has armed the path, its step sends DD towards the target while he is inside the
 * trigger, and counts the seconds to three shouts and a time-out. The marsh swaps Kyo's pace and
 * following distance as heroes enter and leave, and locks the jump while the current hero is in
 * it. The well turns the cover's interactive field off and on as garbage arrives and goes.
 */
#include "chapters/ch04/garbage_path.h"

#include <algorithm>
#include <array>
#include <string>

#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/marsh_ids.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "interaction/body.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"

using namespace Marsh;

namespace {

/// The collector's shouts as the heroes dawdle, and where on the screen each comes from.
struct Shout {
    float seconds;
    int textID;
    Vec3 viewPoint;
};
// The times must not lie beyond kTimeOut: the clock stops there, and a later shout would never
// come.
constexpr std::array<Shout, 3> kShouts{
    {{8, 40079, {0, 0.8f, 0}}, {16, 40080, {0, 0.6f, 0}}, {24, 40081, {0, 0.1f, 0}}}};
constexpr float kTimeOut = 30;

/// How Kyo goes through the marsh, and how he goes elsewhere in the bottom of the yard.
struct Pace {
    float speed;
    const char* walk;
    std::array<const char*, 4> idles;
};
// The fourth idle repeats the first, so that all four places in Kyo's list are overwritten and no
// idle of the other pace stays among them.
constexpr Pace kInTheMarsh{0.25f,
                           "KYO_walk_superslow01",
                           {"KYO_stay_superslow", "KYO_stay_superslow2", "KYO_stay_superslow3", "KYO_stay_superslow"}};
constexpr Pace kOutOfIt{2.5f, "KYO_run", {"KYO_stay_scared", "KYO_stay2", "KYO_stay3", "KYO_stay4"}};
constexpr int kSinkingLine = 40163;

// Kyo's own speed and that of his follower change together, so that he goes equally fast steered
// or following. His state changes only if he stands in `from`; in any other state he is left as he
// is.
void SetPace(KYO_Character04& kyo, const Pace& pace, const char* from, const char* to) {
    kyo.walkSpeed = pace.speed;
    kyo.walkState = pace.walk;
    kyo.follow->walkSpeed = pace.speed;
    // The list only grows. Idles past the fourth, if there are some, keep their old values.
    if (kyo.idleState.size() < pace.idles.size()) kyo.idleState.resize(pace.idles.size());
    std::ranges::copy(pace.idles, kyo.idleState.begin());
    if (kyo.aniStateListener->curState == from) kyo.aniStateListener->ChangeToState(to);
}

void KeepKyoWithin(float min, float max) {
    FollowObject& follow = *KYO_Character04::Get()->follow;
    follow.followDistanceMin = min;
    follow.followDistanceMax = max;
    follow.SetFollowDistance();
}

}  // namespace

void KyoLeavesTheMarsh() {
    SetPace(*KYO_Character04::Get(), kOutOfIt, "KYO_stay_superslow", "KYO_stay_scared");
}

// The clock goes back to zero either way, so arming the path again gives the full time. canMove
// stays as it is, for it tells only whether DD is inside the trigger.
void DDMoveTrigger::SetStartUp(bool start) {
    curTime = 0;
    startUp = m_StartTime = start;
    timeout = false;
}

void DDMoveTrigger::OnTriggerEnter(Shape& other) {
    if (BodyOf(other).IsHero(kDD)) canMove = true;
}

void DDMoveTrigger::OnTriggerExit(Shape& other) {
    if (BodyOf(other).IsHero(kDD)) canMove = false;
}

void DDMoveTrigger::Step() {
    if (startUp) {
        if (!m_Cha) m_Cha = DD_Character04::Get();
        if (!m_Cha) return;
        if (canMove) WalkDD(*m_Cha);
    }
    // The clock does not depend on canMove: it runs on while DD is off the path.
    if (m_StartTime && !timeout) CountDown();
}

void DDMoveTrigger::WalkDD(DD_Character04& dd) {
    if (dd.canControl) {
        // The player has taken him over, and walks him himself.
        dd.dontChangeState = false;
        dd.SetMove(false);
    } else if (!dd.CheckStartMove()) {
        // Kyo's control matters only for setting off; once DD is moving, it is not asked about
        // again.
        if (!KYO_Character04::Get()->canControl) return;
        dd.MoveTo(target, target, Vec3(dd.walkSpeed, 0, 0), false, false, true);
        dd.dontChangeState = true;
        dd.aniStateListener->ChangeToState(dd.walkState, 0, true);
    } else if (dd.aniStateListener->curState != dd.walkState) {
        // The story has him doing something else.
        dd.SetMove(false);
    }
}

// A shout is due in the frame that carries the clock over its time. From 7.99 to 8.01 the first
// one sounds; in the next frame m_LastTime is 8.01, so it does not sound twice. At most one shout
// comes in a frame.
void DDMoveTrigger::CountDown() {
    m_LastTime = curTime;
    curTime += Time::Delta();
    for (const Shout& shout : kShouts) {
        if (!Passed(shout.seconds)) continue;
        DialogueMgr::Get()->AddDialogue(shout.viewPoint, shout.textID);
        Audio::Play("Collector_talk", Position());
        return;
    }
    // With timeout set, Step no longer calls this, and the clock rests at zero until SetStartUp.
    if (curTime > kTimeOut) {
        curTime = 0;
        timeout = true;
    }
}

void InTheGarbageField::OnCreate() {
    m_InTheField = {{kKyo, false}, {kDD, false}};
}

void InTheGarbageField::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    m_InTheField[body.id] = true;
    KYO_Character04& kyo = *KYO_Character04::Get();
    // On DD's head Kyo does not sink, so he keeps his pace and says nothing. The following
    // distance below changes for either hero.
    if (body.id == kKyo && !kyo.isOnHead) {
        SetPace(kyo, kInTheMarsh, "KYO_stay_scared", "KYO_stay_superslow");
        DialogueMgr::Get()->AddDialogue(kKyo, kSinkingLine);
        Audio::Play("KYO_talk", kyo.Position());
    }
    KeepKyoWithin(2, 4);
}

void InTheGarbageField::OnTriggerExit(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    m_InTheField[body.id] = false;
    if (body.id == kKyo) KyoLeavesTheMarsh();
    // Out of the marsh he stays where he is.
    constexpr float kNeverFollow = 1000;
    KeepKyoWithin(kNeverFollow, kNeverFollow);
}

void InTheGarbageField::Step() {
    const Ref<InputController> input = InputController::Get();
    const int hero = SceneController::Get().CurCharacterID();
    // Written anew each frame, so that the lock follows a change of hero at once. A hero whom the
    // map does not hold yet is added as being outside.
    if (input && SceneController::Get().curCharacter) input->lockJump = m_InTheField[hero];
}

void Well_Controller::OnTriggerEnter(Shape& other) {
    if (other.Owner().Name() != "garbage") return;
    canPickup = false;
    SceneController::Get().SetInteractiveFieldByID(Field::kWellCover, false);
}

void Well_Controller::OnTriggerExit(Shape& other) {
    if (other.Owner().Name() != "garbage") return;
    canPickup = true;
    SceneController::Get().SetInteractiveFieldByID(Field::kWellCover, true);
}
