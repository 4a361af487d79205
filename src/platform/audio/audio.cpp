/*
 * Turns requests by sound id into work for the one `AudioManager`, which holds all the state.
 * Ordinary sounds go straight to its `Play`; music and ambience go through `PlayOn`, which
 * cross-fades from the source held in their channel to the new one. Interface sounds bypass
 * sources and go to the output, so the functions that stop or look for sounds never meet them.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_manager.h"
#include "platform/content/content.h"

namespace {

constexpr float kCrossFade = 1.2f;

AudioManager& Manager() {
    return Use<AudioManager>();
}

std::string PlayingOn(Ref<SoundSource> channel) {
    return channel && channel->IsRunning() && channel->IsPlaying() ? channel->sound : "";
}

void PlayOn(Ref<SoundSource>& channel, std::string_view id, const SoundPlace& place, float volume) {
    // Must be asked before `Play`, which may stop the channel's own source to keep to a limit. A
    // tune that follows silence starts without a fade.
    const float fadeIn = PlayingOn(channel).empty() ? 0 : kCrossFade;
    const Ref<SoundSource> next = Manager().Play(id, place, volume, fadeIn);
    // A tune that cannot start leaves the old one playing. A loop asked for again comes back as
    // the same source, which must not be faded out.
    if (!next || next == channel) return;
    if (channel) channel->FadeOut(kCrossFade);
    channel = next;
}

}  // namespace

void Audio::Play(std::string_view id, const SoundPlace& place, float volume) {
    Manager().Play(id, place, volume, 0);
}

void Audio::PlayMusic(std::string_view id, const SoundPlace& place, float volume) {
    PlayOn(Manager().music, id, place, volume);
}

void Audio::PlayAmbience(std::string_view id, const SoundPlace& place, float volume) {
    PlayOn(Manager().ambience, id, place, volume);
}

void Audio::PlayInterface(std::string_view id, float volume, float pitch) {
    SoundItem* item = Manager().library.Item(id);
    if (!item) return;
    // The pitches multiply: 2 asked of an item with pitch 1 and `vary` 0.1 gives 1.8 to 2.2.
    Manager().Output().Start({item->NextFile().path},
                             {.gain = volume * item->Gain(), .pitch = pitch * Manager().PickPitch(*item)});
}

void Audio::Stop(std::string_view id, float fadeOut) {
    for (const Ref<SoundSource>& source : Manager().Sounds()) {
        if (source->sound == id) source->FadeOut(fadeOut);
    }
}

void Audio::StopMusic(float fadeOut) {
    if (Manager().music) Manager().music->FadeOut(fadeOut);
}

void Audio::StopAmbience(float fadeOut) {
    if (Manager().ambience) Manager().ambience->FadeOut(fadeOut);
}

void Audio::StopAll(float fadeOut) {
    for (const Ref<SoundSource>& source : Manager().Sounds()) source->FadeOut(fadeOut);
}

bool Audio::IsPlaying(std::string_view id) {
    return std::ranges::any_of(Manager().Sounds(),
                               [&](Ref<SoundSource> source) { return source->sound == id && source->IsPlaying(); });
}

std::string Audio::CurrentMusic() {
    return PlayingOn(Manager().music);
}

std::string Audio::CurrentAmbience() {
    return PlayingOn(Manager().ambience);
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    if (SoundCategory* found = Manager().library.Category(category)) {
        found->sceneVolume = volume;
    } else {
        ReportFault("unknown sound category \"{}\"", category);
    }
}

void Audio::RouteThroughRoomWhen(std::function<bool()> inRoom) {
    Manager().inRoom = std::move(inRoom);
}

void Audio::Lint(std::string_view id) {
    // The lookup itself reports the faults. An entry found broken is remembered, so it is reported
    // once.
    Manager().library.Item(id);
}

void Audio::LintAll() {
    for (const auto& [id, entry] : Content::All("sounds")) Lint(id.Text());
}
