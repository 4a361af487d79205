/*
 * Starts sounds as scene objects and keeps a list of them. `Play` looks up the item, makes room if
 * its limit is reached, then spawns, arranges and starts a source. The list is swept whenever
 * `Sounds` is called, and its order, oldest first, decides which source gives way.
 */
#include "platform/audio/audio_manager.h"

#include "platform/render/camera.h"

Ref<SoundSource> AudioManager::Play(std::string_view id, const SoundPlace& place, float volume, float fadeIn) {
    SoundItem* item = library.Item(id);
    if (!item || SceneIsOver()) return {};
    if (place.parent && (!place.parent->IsActiveInScene() || place.parent->IsDestroyed())) return {};

    const auto arrange = [&](SoundSource& source) {
        source.sound = id;
        source.volume = volume;
        source.everywhere = place.everywhere;
        source.Owner().SetPosition(place.position);
    };

    if (const Ref<SoundSource> oldest = OldestAtLimit(*item)) {
        if (item->loop && oldest->Owner().Parent() == place.parent) {
            arrange(*oldest);
            // A loop that carries on has its echo chosen afresh, as if it started now.
            oldest->m_Echo = EchoFor(*item);
            return oldest;
        }
        oldest->Stop();
    }
    const SoundFile& file = item->NextFile();
    SoundSource& source = Spawn(*item, place.parent, file);
    arrange(source);
    source.Start(*item, file, fadeIn);
    return source;
}

Ref<SoundSource> AudioManager::OldestAtLimit(const SoundItem& item) {
    Ref<SoundSource> oldest;
    int count = 0;
    for (const Ref<SoundSource>& source : Sounds()) {
        // `count` rises only for playing instances of this item, so the first one met is the
        // oldest. With a limit of 4, three playing give null; four give the oldest, whose end
        // leaves room for one.
        if (source->m_Item == &item && source->IsPlaying() && count++ == 0) oldest = source;
    }
    return count >= item.limit ? oldest : nullptr;
}

SoundSource& AudioManager::Spawn(const SoundItem& item, Ref<Object> parent, const SoundFile& file) {
    Object& object = Object::Create("AudioObject:" + (item.clip.empty() ? file.name : item.clip), parent);
    if (item.highPass > 0) object.Add<HighPassFilter>().cutoff = item.highPass;
    SoundSource& source = object.Add<SoundSource>();
    source.m_Disposable = true;
    // Appending is what keeps the list oldest first.
    m_Sounds.push_back(source);
    return source;
}

const std::vector<Ref<SoundSource>>& AudioManager::Sounds() {
    std::erase_if(m_Sounds, [](const Ref<SoundSource>& source) { return !source || !source->IsRunning(); });
    return m_Sounds;
}

float AudioManager::PickPitch(const SoundItem& item) {
    // Pitch 1 with `vary` 0.1 gives 0.9 to 1.1. The library refuses a `vary` of 1 or more, so the
    // pitch stays above 0.
    return item.pitch * (1 + item.vary * std::uniform_real_distribution<float>(-1, 1)(m_Dice));
}

Vec3 AudioManager::ListenerPosition() const {
    if (listener && listener->IsRunning()) return listener->Position();
    const Ref<Camera> camera = Camera::Main();
    // The camera's depth is dropped, which puts the listener in the plane z = 0.
    return camera ? Vec3(Vec2(camera->Position()), 0) : Vec3(0);
}

void AudioManager::Run(Phase phase) {
    if (phase == Phase::Media) m_Output->Update();
}
