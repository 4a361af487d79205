/*
 * Plays a sound when an object hits a ground layer, provided the current sound section is one it
 * listens to.
 */
#include "chapters/ch00_02/town/impact_sounds.h"

#include <algorithm>
#include <cmath>

#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"

namespace {

bool IsHeard(const Collision& collision, LayerMask grounds, const std::vector<int>& sections) {
    const bool inSection = sections.empty() || std::ranges::count(sections, SceneController::Get().soundSection) > 0;
    return inSection && grounds.Contains(collision.other.Owner().layer);
}

}  // namespace

void FloorCollider::OnCollision(const Collision& collision) {
    if (!IsHeard(collision, {"Floor", "Platform", "Platform2", "Platform3", "Platform4"}, sections)) return;
    Audio::Play(audioSound, Position());
}

void FloorCollider::Lint() {
    Audio::Lint(audioSound);
}

void CollisionSound::OnCollision(const Collision& collision) {
    if (!IsHeard(collision, {"Floor", "Platform", "Platform2", "Item"}, sections)) return;
    const float fall = std::abs(collision.relativeVelocity.y);
    // Takes the first stage whose speed is above the fall, so the order of the list matters. With
    // stages 2 and 5, a fall of 3 takes the second, while a fall of exactly 5 gets the default.
    const auto stage = std::ranges::find_if(stageList, [&](const StageItem& item) { return item.speed > fall; });
    Audio::Play(stage == stageList.end() ? defaultAudioId : stage->audioID, Position());
}

void CollisionSound::Lint() {
    Audio::Lint(defaultAudioId);
    for (const StageItem& stage : stageList) Audio::Lint(stage.audioID);
}
