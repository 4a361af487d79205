/*
 * Turns tables of rows into behaviour: a chapter's constructor builds steps with the factories
 * below and files them by animation or event name. When the skeleton reports a start, end,
 * completion or event, the matching handler looks the name up and runs its steps in order. React
 * notes the track for as long as they run, and the completion handler the loop count, so steps
 * read both from members instead of taking arguments. The factories for sounds and dialogue also
 * record what they name, which lets Lint look it up without running a row.
 */
#include "chapters/common/reacting_listener.h"

#include <utility>

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "chapters/common/progress.h"
#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"

// Files a copy of the row's steps under each of its names, replacing the whole list that a name
// had before, not adding to it. The map holds views of the names, not copies, so they must live as
// long as the listener, as string literals do.
void Reactions::Set(Rows rows) {
    for (const Row& row : rows) {
        for (const char* name : row.names) m_ByName[name] = row.steps;
    }
}

void Reactions::Run(std::string_view name) const {
    const auto found = m_ByName.find(name);
    // Most animations need no row, so an unlisted name is no error.
    if (found == m_ByName.end()) return;
    // Walks the stored list itself, so a step must not list new rows for the name that is running.
    for (const Reaction& step : found->second) step();
}

void ReactingListener::React(const Reactions& reactions, std::string_view name, int trackIndex) {
    // A step that changes an animation is told of that before the next step runs.
    const int outerTrack = std::exchange(m_Track, trackIndex);
    reactions.Run(name);
    // Puts back the outer track, so that the remaining steps of an outer reaction still act on
    // their own one. If a step on track 0 sets off a reaction on track 1, Track() is 1 inside it
    // and 0 again afterwards.
    m_Track = outerTrack;
}

void ReactingListener::HandleStart(AnimationState& state, int trackIndex) {
    React(m_OnStart, state.Current(trackIndex), trackIndex);
}

void ReactingListener::HandleEnd(AnimationState& state, int trackIndex) {
    React(m_OnEnd, state.Current(trackIndex), trackIndex);
}

void ReactingListener::HandleComplete(AnimationState& state, int trackIndex, int loopCount) {
    AnimationStateListener::HandleComplete(state, trackIndex, loopCount);
    // Saved and restored like the track, since a step may lead to another completion before this
    // one is done.
    const int outerLoopCount = std::exchange(m_LoopCount, loopCount);
    React(m_OnComplete, state.Current(trackIndex), trackIndex);
    m_LoopCount = outerLoopCount;
}

void ReactingListener::HandleEvent(AnimationState& state, int trackIndex, const std::string& event) {
    AnimationStateListener::HandleEvent(state, trackIndex, event);
    // Looked up by the event's name, whichever animation it came from.
    React(m_OnEvent, event, trackIndex);
}

void ReactingListener::Lint() {
    AnimationStateListener::Lint();
    for (const char* sound : m_Sounds) Audio::Lint(sound);
    // The text itself is not used; the lookup is the test.
    for (const int text : m_Texts) GameController::Get().GetContentByID(text);
}

void ReactingListener::Names(const char* sound) {
    m_Sounds.push_back(sound);
}

void ReactingListener::Names(int textID) {
    m_Texts.push_back(textID);
}

Reaction ReactingListener::Then(const char* animation) {
    // The track is read when the step runs, not when the row is built, so one row serves whichever
    // track reports. The pointer is captured, not the text, so the name must outlive the row.
    return [=, this] { ChangeToState(animation, m_Track, false); };
}

Reaction ReactingListener::ThenLoop(const char* animation) {
    return [=, this] { ChangeToState(animation, m_Track, true); };
}

Reaction ReactingListener::Plays(int objectID, const char* animation) {
    return [=] { SceneController::Get().PlayAnimation(objectID, animation, false); };
}

Reaction ReactingListener::Loops(int objectID, const char* animation) {
    return [=] { SceneController::Get().PlayAnimation(objectID, animation, true); };
}

Reaction ReactingListener::SoundHere(const char* sound) {
    Names(sound);
    // The position is taken as the step runs, and the sound stays there if the object moves on.
    return [=, this] { Audio::Play(sound, Position()); };
}

Reaction ReactingListener::SoundAttached(const char* sound) {
    Names(sound);
    return [=, this] { Audio::Play(sound, Owner()); };
}

Reaction ReactingListener::KeepSounding(const char* sound) {
    Names(sound);
    return [=, this] {
        // Asks by the sound's name alone, so the same sound started by another object also counts
        // as playing.
        if (!Audio::IsPlaying(sound)) Audio::Play(sound, Owner());
    };
}

Reaction ReactingListener::SoundAt(const char* sound, Vec3 position) {
    Names(sound);
    return [=] { Audio::Play(sound, position); };
}

Reaction ReactingListener::SoundEverywhere(const char* sound) {
    Names(sound);
    return [=] { Audio::Play(sound); };
}

Reaction ReactingListener::Silence(const char* sound) {
    Names(sound);
    return [=] { Audio::Stop(sound); };
}

Reaction ReactingListener::Bubble(int speakerID, int textID) {
    Names(textID);
    return [=] { DialogueMgr::Get()->AddDialogue(speakerID, textID); };
}

Reaction ReactingListener::Subtitle(int speakerID, int textID) {
    Names(textID);
    return [=] { DialogueMgr::Get()->AddSubtitle(speakerID, textID); };
}

Reaction ReactingListener::Effect(int effectID) {
    return [=] { EffectMgr::Get()->AddEffect(effectID, Vec3(0)); };
}

Reaction ReactingListener::Shake(float amplitude, float waveLength) {
    return [=] { CameraController::Get()->StartShake(amplitude, waveLength); };
}

Reaction ReactingListener::FaceLeft() {
    return [this] { m_Animation->flipX = true; };
}

Reaction ReactingListener::FaceRight() {
    return [this] { m_Animation->flipX = false; };
}

Reaction ReactingListener::MoveBy(Vec3 distance) {
    return [=, this] { Owner().Translate(distance); };
}

Reaction ReactingListener::Activate(const char* path) {
    // Found anew each time the step runs, so the row can be built before the scene's objects are
    // there.
    return [=] { Find(path)->SetActive(true); };
}

Reaction ReactingListener::Deactivate(const char* path) {
    return [=] { Find(path)->SetActive(false); };
}

Reaction ReactingListener::Checkpoint(int savePoint) {
    return [=] { StoreCheckpoint(savePoint); };
}
