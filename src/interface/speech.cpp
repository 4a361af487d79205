/*
 * Works out where a speaker's words appear and how long they stay, from the skeleton of the object
 * and the language of the scene.
 */
#include "interface/speech.h"

#include "core/language_lines.h"
#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "platform/ui/text_layout.h"

namespace {

constexpr float kShortestReading = 0.75f;
constexpr float kSecondsPerSyllable = 0.08f;

}  // namespace

std::string_view SpeakingBone(int objectID, std::string_view asked) {
    if (objectID == kKyo) return "KYObone";
    return objectID == kDD && asked.empty() ? "DD" : asked;
}

std::optional<Vec3> SpeakingPoint(int objectID, std::string_view asked) {
    const Ref<SkeletonAnimation> skeleton = SceneController::Get().GetSkeletonAnimationByID(objectID);
    if (!skeleton) return std::nullopt;
    const std::string_view bone = SpeakingBone(objectID, asked);
    // A missing bone, or an empty name that matches none, falls back to the skeleton's position.
    return skeleton->HasBone(bone) ? skeleton->BoneInWorld(bone) : skeleton->Position();
}

float ReadingTime(std::string_view text, float secondsPerLetter) {
    const bool eastAsian = IsEastAsian(SceneController::Get().language());
    // Ten letters at 0.03 take 1.05 seconds; ten East Asian characters take 1.55.
    return TextLength(text) * (eastAsian ? kSecondsPerSyllable : secondsPerLetter) + kShortestReading;
}
