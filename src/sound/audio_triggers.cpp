/*
 * Plays authored sounds when a hero sets off a trigger or a skeleton's animation reaches a cue.
 * Both ways end in the item's own Play, which picks the place and the audio channel. The
 * skeleton's callbacks reduce to a cue and a name, which are matched against the item list if the
 * story is in a fitting section.
 */
#include "sound/audio_triggers.h"

#include <algorithm>

#include "core/scene_controller.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/animation.h"
#include "platform/skeleton/rig.h"
#include "platform/skeleton/skeleton.h"

void TriggerAudioItem::Play(Object& object) const {
    SoundPlace place;
    // A global item leaves the place as constructed, tied to no object.
    if (placement == SoundPlacement::Attached) place = object;
    if (placement == SoundPlacement::Position) place = object.Position();

    switch (kind) {
        case SoundKind::Effect: return Audio::Play(audioID, place, volume);
        case SoundKind::Music: return Audio::PlayMusic(audioID, place, volume);
        case SoundKind::Ambience: return Audio::PlayAmbience(audioID, place, volume);
    }
}

bool InSoundSection(const std::vector<int>& sections) {
    // With sections 2 and 3 listed, section 3 passes and section 4 does not.
    return sections.empty() || std::ranges::count(sections, SceneController::Get().soundSection) > 0;
}

void TriggerPlayAudio::GoOff() {
    for (const TriggerAudioItem& item : itemList) item.Play(Owner());
}

void TriggerPlayAudio::Lint() {
    OnceTrigger::Lint();
    for (const TriggerAudioItem& item : itemList) Audio::Lint(item.audioID);
}

void PlayAudioBySkeleton::OnStart() {
    m_Animation = Sibling<Skeleton>();
    // From here on the skeleton's state calls the Handle methods below.
    m_Animation->State().Subscribe(*this);
}

void PlayAudioBySkeleton::HandleStart(AnimationState& state, int trackIndex) {
    PlayFor(TriggerSkeletonEvent::START, state.Current(trackIndex));
}

void PlayAudioBySkeleton::HandleEnd(AnimationState& state, int trackIndex) {
    PlayFor(TriggerSkeletonEvent::END, state.Current(trackIndex));
}

void PlayAudioBySkeleton::HandleComplete(AnimationState& state, int trackIndex, int) {
    PlayFor(TriggerSkeletonEvent::COMPLETE, state.Current(trackIndex));
}

void PlayAudioBySkeleton::HandleEvent(AnimationState&, int, const std::string& event) {
    // Here the name is the event's, not the animation's, so an item's animation field must hold
    // the event name.
    PlayFor(TriggerSkeletonEvent::EVENT, event);
}

void PlayAudioBySkeleton::PlayFor(TriggerSkeletonEvent cue, const std::string& name) {
    // An item's animation is empty by default, so an empty name would match items left blank.
    if (name.empty() || !InSoundSection(sections)) return;
    for (const Item& item : itemList) {
        // The search goes on after a match, so several items on one cue all play.
        if (item.eventType == cue && item.animation == name) item.Play(Owner());
    }
}

namespace {

/// Whether any animation of the rig fires the event.
bool FiresEvent(const Rig& rig, std::string_view event) {
    // Authored names for which the rig finds no animation are passed over.
    return std::ranges::any_of(rig.AuthoredAnimations().Entries(), [&](const Data::Entry& authored) {
        const Animation* animation = rig.FindAnimation(authored.key.Text());
        return animation &&
               std::ranges::find(animation->events, event, &Animation::Event::name) != animation->events.end();
    });
}

}  // namespace

void PlayAudioBySkeleton::Lint() {
    const Ref<Skeleton> skeleton = Sibling<Skeleton>();
    for (const Item& item : itemList) {
        Audio::Lint(item.audioID);
        // Start, complete and end cues are checked against the skeleton's animations, event cues
        // against the events inside them.
        if (item.eventType != TriggerSkeletonEvent::EVENT && !skeleton->HasAnimation(item.animation)) {
            ReportFault("unknown animation \"{}\"", item.animation);
        }
        // Otherwise the sound would wait for an event that never comes.
        if (item.eventType == TriggerSkeletonEvent::EVENT && !FiresEvent(Rig::Named(skeleton->rig), item.animation)) {
            ReportFault("no animation of rig \"{}\" has the event \"{}\"", skeleton->rig, item.animation);
        }
    }
}
