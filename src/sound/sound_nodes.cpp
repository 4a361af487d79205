/*
 * Story steps that start or stop sounds, or store the sound section and the indoor flag in the
 * scene controller, where other sound code reads them. Each does its work within one tick and does
 * not wait for a sound to finish.
 */
#include "sound/sound_nodes.h"

#include "core/scene_controller.h"
#include "interaction/lint.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"

namespace {

SoundPlace PlaceOf(const PlayMusic::SoundData& sound) {
    // An ID of 0 means no skeleton, and the authored position is used.
    if (sound.objectID == 0) return sound.position;
    Object& object = SceneController::Get().GetSkeletonAnimationByID(sound.objectID)->Owner();
    // Both arms are converted explicitly so that the conditional has a single type.
    return sound.useObjectPos ? SoundPlace(object.Position()) : SoundPlace(object);
}

}  // namespace

Status PlayMusic::Tick() {
    Audio::PlayMusic(music);
    Audio::PlayAmbience(ambient);
    for (const SoundData& sound : soundList) Audio::Play(sound.soundName, PlaceOf(sound));
    return Status::Success;
}

void PlayMusic::Lint() {
    Audio::Lint(music);
    Audio::Lint(ambient);
    for (const SoundData& sound : soundList) {
        Audio::Lint(sound.soundName);
        if (sound.objectID != 0) LintSkeleton(sound.objectID);
    }
}

Status StopMusic::Tick() {
    if (music) Audio::StopMusic(musicFadeOut);
    if (ambient) Audio::StopAmbience(ambientFadeOut);
    for (const SoundData& sound : soundList) Audio::Stop(sound.soundName, sound.fadeOut);
    return Status::Success;
}

void StopMusic::Lint() {
    for (const SoundData& sound : soundList) Audio::Lint(sound.soundName);
}

Status SetSoundSection::Tick() {
    SceneController::Get().soundSection = section;
    return Status::Success;
}

Status AudioReverb::Tick() {
    SceneController::Get().inTheRoom = open;
    return Status::Success;
}
