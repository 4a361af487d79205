/*
 * Animation callbacks turn finished clips into story flags, while Step picks one behaviour a
 * frame: following a target, walking to a story point, or turning toward Kyo. Following comes
 * first unless preMoving holds it off. Two random distances form a dead band around the target:
 * StartFollow draws the distance at which she stops, StopFollow the one at which she next sets
 * off, and each draw is bounded by the other's last result.
 */
#include "chapters/ch09_10/finale/tommy.h"

#include <cmath>

#include "chapters/ch09_10/finale/finale_ids.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "platform/scene/clock.h"

namespace {

constexpr float kArrived = 0.05f;

}  // namespace

TommyAnimationStateListener::TommyAnimationStateListener() {
    OnAnimationStart({
        {"pleasedraw", SoundAttached("TommyPrayPaint")},
        {"pleasemusic", SoundAttached("TommyPrayMusic")},
        {"excited", SoundHere("TommyExcited"),
         [this] {
             // Made happy, she goes after Kyo.
             m_FollowTarget = &SceneController::Get().GetCharacterByID(kKyo)->Owner();
             m_StartFollow = false;
         }},
        {"interactwithKYO", [this] { Owner().SetLocalZ(-0.11f); }, SoundHere("TommyInteractKYO")},
        {"interactwithKYO2", [this] { Owner().SetLocalZ(-0.1f); }},
        {"dance", SoundHere("TommyDance")},
    });
    OnAnimationComplete({
        {{"talk02", "talk03", "talk04", "excited", "stay", "stay_eyeblink", "stay_random", "becareful", "toyplane",
          "interactwithKYO", "stay_unhappy"},
         [this] { Owner().SetLocalZ(0); },
         NextIdle()},
        {"interactwithKYO2",
         [this] {
             // With the target cleared, Step no longer follows Kyo, and the key's field opens only
             // once the clip has run through.
             preMoving = false;
             m_FollowTarget = nullptr;
             m_StartFollow = false;
             ChangeToState("stay_unhappy", 0, true);
             SceneController::Get().SetInteractiveFieldByID(Finale::Item::kBoxKey, true);
             handOverKey = true;
             Owner().SetLocalZ(0);
         }},
        {{"draw_yellow", "draw_orange", "draw_blue"},
         [this] {
             preMoving = false;
             ChangeToState(RandomIdleState(), Track(), true);
             SceneController::Get().SetInteractiveFieldByID(Finale::Zone::kDrawingBoard, false);
         }},
        {"dance",
         [this] {
             gramophonePlayed = true;
             preMoving = false;
             ChangeToState(RandomIdleState(), Track(), true);
         }},
        {"byebye", Then("stay_unhappy")},
        {"sad",
         [this] {
             // She stays unhappy for the rest of the visit.
             idleState = {"stay_unhappy"};
             // States and weights pair up by index, so both lists are replaced together; later
             // idle draws can then give only stay_unhappy.
             idleWeight = {10};
             ChangeToState(RandomIdleState(), Track(), true);
         }},
    });
    OnEvent({
        {"S_tommy_walk", SoundAttached("LittleGirlWalk")},
    });
}

void TommyAnimationStateListener::OnCreate() {
    ReactingListener::OnCreate();
    Sibling<SkeletonAnimation>()->flipX = true;
    // m_StopDistance is still 0 here, so the default settings draw the first following distance
    // from 2 to 3.
    StopFollow();
}

Reaction TommyAnimationStateListener::NextIdle() {
    return [this] { ForceChangeToState(RandomIdleState(), Track(), true); };
}

// Clearing the start flag makes her wait until the new target is farther off than
// m_FollowDistance. A null target ends the following.
void TommyAnimationStateListener::SetTarget(Ref<Object> target) {
    m_FollowTarget = target;
    m_StartFollow = false;
}

void TommyAnimationStateListener::StartFollow() {
    m_StopDistance = Random::Range(stopDistanceMin, std::min(m_FollowDistance, stopDistanceMax));
    m_StartFollow = true;
}

void TommyAnimationStateListener::StopFollow() {
    m_FollowDistance = Random::Range(std::max(m_StopDistance, followDistanceMin), followDistanceMax);
    m_StartFollow = false;
    if (m_Animation) ChangeToState(RandomIdleState(), 0, true);
}

void TommyAnimationStateListener::Step() {
    if (m_FollowTarget && !preMoving) return Follow();
    if (CheckMoving() && GetTargetPos()) return WalkToPoint();
    if (!m_KYO) m_KYO = SceneController::Get().GetCharacterByID(kKyo);
    if (m_KYO) m_Animation->flipX = m_KYO->Position().x < Position().x;
}

void TommyAnimationStateListener::Follow() {
    const float dx = m_FollowTarget->Position().x - Position().x;
    const float distance = std::abs(dx);
    // With a following distance of 2.5 and a stopping distance of 1.2, she stands until the gap
    // exceeds 2.5, then walks until it is 1.2 or less. A single distance for both would make her
    // flicker between walking and idling at its edge.
    if (distance > m_FollowDistance && !m_StartFollow) StartFollow();
    if (!m_StartFollow) {
        m_Animation->flipX = dx < 0;
        return;
    }
    if (distance <= m_StopDistance) return StopFollow();
    const float side = dx < 0 ? -1.0f : 1.0f;
    Owner().Translate(Owner().Rotate({side * walkSpeed * Time::Delta(), 0, 0}));
    m_Animation->flipX = side < 0;
    ChangeToState("walk", 0, true);
}

void TommyAnimationStateListener::WalkToPoint() {
    const float dx = GetTargetPos()->Position().x - Position().x;
    // Frame steps seldom land exactly on the point, so arrival is a window: at 2.5 a second, a
    // frame of 1/60 s moves her about 0.042. StopMove ends the order, and later frames go on to
    // facing Kyo.
    if (std::abs(dx) < kArrived) {
        StopMove();
        StopState(0);
        ChangeToState(RandomIdleState(), 0, true);
        return;
    }
    Owner().Translate({(dx < 0 ? -1.0f : 1.0f) * walkSpeed * Time::Delta(), 0, 0});
    ChangeToState("run", 0, true);
}
