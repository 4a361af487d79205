#pragma once
/// Sounds that a scene plays by itself: when a hero walks somewhere, or when a skeleton does something.

#include <string>
#include <vector>

#include "interaction/hero_triggers.h"
#include "platform/skeleton/animation_state.h"

class Skeleton;

enum class SoundKind { Effect, Music, Ambience };

enum class SoundPlacement {
    Global,
    Attached,  ///< it moves with the object
    Position,  ///< it stays where the object was
};

enum class TriggerSkeletonEvent { START, COMPLETE, END, EVENT };

/// An authored sound, and how to play it.
struct TriggerAudioItem {
    std::string audioID;
    SoundKind kind = SoundKind::Effect;
    SoundPlacement placement = SoundPlacement::Global;
    float volume = 1;
    RECORD(audioID, kind, placement, Within(volume, 0, 1))

    void Play(Object& object) const;
};

/// Whether the story is in one of these sound sections. An empty list means all of them.
bool InSoundSection(const std::vector<int>& sections);

/// A box that plays its sounds for the first hero to enter it.
class TriggerPlayAudio : public KyoOrDDTrigger {
public:
    std::vector<TriggerAudioItem> itemList;
    SETTINGS(KyoOrDDTrigger, itemList)

    void Lint() override;

private:
    void GoOff() override;
};

/// Plays sounds on cues from the skeleton beside it.
class PlayAudioBySkeleton : public Component, public AnimationObserver {
public:
    struct Item : TriggerAudioItem {
        TriggerSkeletonEvent eventType = TriggerSkeletonEvent::START;
        /// The name of the animation, or of the event.
        std::string animation;
        SETTINGS(TriggerAudioItem, eventType, animation)
    };

    std::vector<Item> itemList;
    std::vector<int> sections;
    SETTINGS(Component, itemList, sections)

    void Lint() override;

private:
    void OnStart() override;
    void HandleStart(AnimationState& state, int trackIndex) override;
    void HandleEnd(AnimationState& state, int trackIndex) override;
    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;
    void HandleEvent(AnimationState& state, int trackIndex, const std::string& event) override;
    void PlayFor(TriggerSkeletonEvent cue, const std::string& name);

    Ref<Skeleton> m_Animation;
};
