#pragma once
/// The audio manager: plays the items of `sounds.yaml` by id.
///
///     Audio::Play("light_on");                 // heard alike everywhere
///     Audio::Play("DD_move", Position());      // at a point
///     Audio::Play("KYO_move", Owner());        // attached to an object
///
/// Each sound is a scene object named "AudioObject:<clip>", and ends with its scene. An unknown id is a content fault
/// that plays nothing; an empty id is no sound at all.

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.h"

/// Where a sound is heard from.
struct SoundPlace {
    SoundPlace() = default;
    SoundPlace(Vec3 point) : position(point), everywhere(false) {}
    SoundPlace(Object& object) : parent(object), position(object.Position()), everywhere(false) {}
    SoundPlace(Ref<Object> object) : SoundPlace(*object) {}

    Ref<Object> parent;
    Vec3 position{0};
    bool everywhere = true;
};

namespace Audio {

/// At its item's limit the oldest instance gives way, but a loop that is asked for again just carries on.
void Play(std::string_view id, const SoundPlace& place = {}, float volume = 1);
/// There is one music and one ambience at a time; a new one fades in over the old.
void PlayMusic(std::string_view id, const SoundPlace& place = {}, float volume = 1);
void PlayAmbience(std::string_view id, const SoundPlace& place = {}, float volume = 1);
/// A click or a blip: it has no object, cannot be stopped, and rings on into the next scene.
void PlayInterface(std::string_view id, float volume = 1, float pitch = 1);

/// Fades are in seconds. A sound no longer counts as playing once it has been told to stop.
void Stop(std::string_view id, float fadeOut = 0);
void StopMusic(float fadeOut = 0);
void StopAmbience(float fadeOut = 0);
void StopAll(float fadeOut = 0);

bool IsPlaying(std::string_view id);
/// The id, or "" when there is none.
std::string CurrentMusic();
std::string CurrentAmbience();

/// Holds until the scene ends.
void SetCategoryVolume(std::string_view category, float volume);

/// Sounds that start while `inRoom()` holds go through their category's room echo for as long as they play.
void RouteThroughRoomWhen(std::function<bool()> inRoom);

/// Reports an id that names no item, or whose files are missing or damaged.
void Lint(std::string_view id);
void LintAll();

}  // namespace Audio
