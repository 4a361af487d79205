/*
 * Drives two sorts of bridge. Trigger volumes write a hero's weight into a floating tile, and the
 * tile moves by its velocity in every step. The glass bridge is a chain of timers: a finished
 * "Scan" calls Build(0), each call raises one piece and schedules the next index, and the first
 * index past the list schedules the end of the shaking.
 */
#include "chapters/ch07_08/city/sky_bridge.h"

#include <utility>

#include "camera/screen_effects.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "core/ids.h"
#include "interaction/body.h"

namespace {

constexpr float kNextPieceSeconds = 0.5f;
constexpr const char* kGlassBridge = "Scene/Puzzles/Puzzle-1/Interactions/GlassBridge";

}  // namespace

void SkyBridgeTile::Step() {
    // Paused, it hangs still, though the air still slows it.
    const float dt = Time::Delta();
    Sink(dt);
    LoseSpeedUnderWater();
    Owner().Translate(Owner().Rotate(velocity * dt));
}

void CheckOnSkyBridge::Weigh(const Shape& other, float weight) {
    // One flag picks both the body to listen for and the field to write. The weight is assigned,
    // not added, so a repeated enter does not count twice and a single exit clears it.
    if (TriggerIDOf(other) != (isKyo ? kKyoBodyTrigger : kDDBodyTrigger)) return;
    (isKyo ? bridgeTile->kyoGravity : bridgeTile->ddGravity) = weight;
}

void SkyBridgeListener::OnEnable() {
    // A piece enabled again after its rise must not take the raised height for its origin.
    if (std::exchange(m_HasOrigin, true)) return;
    m_OriPos = Position();
}

void SkyBridgeListener::Move(const Curve& curve, float duration, float y) {
    m_Curve = curve;
    m_Duration = duration;
    m_Y = y;
}

void SkyBridgeListener::Step() {
    if (!m_Curve) return;
    m_Time += Time::Delta();
    // A duration of 0 counts as finished at once, which avoids the division. With a duration of 2
    // and 0.5 seconds gone, done is 0.25, and a linear curve puts the piece a quarter of the way
    // up from its origin.
    const float done = m_Duration > 0 ? m_Time / m_Duration : 1;
    Owner().SetPosition(m_OriPos + Vec3(0, m_Curve->Evaluate(done) * (m_Y - m_OriPos.y), 0));
    if (m_Time > m_Duration) m_Curve.reset();
}

void GlassBridgeTile::Build(int i) {
    if (i == 0) Sibling<ShakeCamera>()->StartShake();
    m_index = i;
    // With three pieces and a duration of 2, they start at 0, 0.5 and 1 seconds. Build(3) comes at
    // 1.5 and stops the shake at 3.5, half a second after the last piece has arrived. An empty
    // list comes here straight from Build(0).
    if (i >= std::ssize(tiles)) {
        StartRoutine(After(duration, &GlassBridgeTile::SoptShake));
        return;
    }
    Object& piece = *At(tiles, i);
    piece.SetActive(true);
    piece.Get<SkyBridgeListener>()->Move(curve, duration, kTop);
    StartRoutine(After(kNextPieceSeconds, &GlassBridgeTile::BuildNext));
}

void GlassBridgeTile::SoptShake() {
    Sibling<ShakeCamera>()->StopShake();
}

Routine GlassBridgeTile::After(float seconds, void (GlassBridgeTile::*step)()) {
    co_await Seconds(seconds);
    (this->*step)();
}

BridgeConsoleAnimationStateListener::BridgeConsoleAnimationStateListener() {
    OnAnimationStart({
        {"Scan", SoundHere("BridgeMachineLunch")},
    });
    OnAnimationComplete({
        {"Scan", [] { Find(kGlassBridge)->Get<GlassBridgeTile>()->Build(0); }, SoundHere("BridgeRiseUp")},
    });
}

void InSkyBridgeAreaForDD::Mark(const Shape& other, bool on) {
    if (TriggerIDOf(other) != kDDBodyTrigger) return;
    if (!m_Cha) m_Cha = DD_Character08::Get();
    if (m_Cha) m_Cha->onSkyBridge = on;
}
