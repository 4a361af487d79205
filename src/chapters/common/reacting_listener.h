#pragma once
/// Listeners as tables. A constructor lists what happens when each animation starts, completes or ends, and at each
/// event; only a row with real logic needs a function.
///
///     OnAnimationStart({
///         {"KYO_pushtube", SoundAttached("KYO_cantpush")},
///         {{"KYO_talk1", "KYO_talk2"}, SoundHere("KYO_talk"), [this] { Nod(); }},
///     });

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interaction/animation_state_listener.h"

using Reaction = std::function<void()>;

/// What to do for each of some names.
class Reactions {
public:
    /// A name or several, then what happens, in order.
    struct Row {
        template <class... Steps>
        Row(const char* name, Steps... does) : names{name}, steps{Reaction(std::move(does))...} {}
        template <class... Steps>
        Row(std::initializer_list<const char*> all, Steps... does) : names(all), steps{Reaction(std::move(does))...} {}

        std::vector<const char*> names;
        std::vector<Reaction> steps;
    };
    using Rows = std::initializer_list<Row>;

    void Set(Rows rows);
    void Run(std::string_view name) const;

private:
    std::map<std::string_view, std::vector<Reaction>> m_ByName;
};

class ReactingListener : public AnimationStateListener {
public:
    void HandleStart(AnimationState& state, int trackIndex) override;
    void HandleEnd(AnimationState& state, int trackIndex) override;
    void HandleComplete(AnimationState& state, int trackIndex, int loopCount) override;
    void HandleEvent(AnimationState& state, int trackIndex, const std::string& event) override;
    /// Looks for every sound and text that its rows name, though no animation may ever call for them in a test.
    void Lint() override;

protected:
    // A row takes the place of any that a base class has for the same name.
    void OnAnimationStart(Reactions::Rows rows) { m_OnStart.Set(rows); }
    void OnAnimationComplete(Reactions::Rows rows) { m_OnComplete.Set(rows); }
    void OnAnimationEnd(Reactions::Rows rows) { m_OnEnd.Set(rows); }
    void OnEvent(Reactions::Rows rows) { m_OnEvent.Set(rows); }

    /// The track that the running reaction is about.
    int Track() const { return m_Track; }
    /// In a completion's reaction: how many times the animation has played through, counted from 1.
    int LoopCount() const { return m_LoopCount; }

    // What rows are made of. Each only describes a step; none does anything until its row runs.

    /// Goes on to another animation on the same track.
    Reaction Then(const char* animation);
    Reaction ThenLoop(const char* animation);
    /// Another skeleton starts an animation.
    static Reaction Plays(int objectID, const char* animation);
    static Reaction Loops(int objectID, const char* animation);

    /// From where the object is now.
    Reaction SoundHere(const char* sound);
    /// From the object, wherever it goes.
    Reaction SoundAttached(const char* sound);
    /// The same, unless it is playing already.
    Reaction KeepSounding(const char* sound);
    Reaction SoundAt(const char* sound, Vec3 position);
    Reaction SoundEverywhere(const char* sound);
    Reaction Silence(const char* sound);

    Reaction Bubble(int speakerID, int textID);
    Reaction Subtitle(int speakerID, int textID);
    /// At the effect's own place in the scene.
    static Reaction Effect(int effectID);
    static Reaction Shake(float amplitude, float waveLength);

    Reaction FaceLeft();
    Reaction FaceRight();
    /// Moves the object to where its animation has taken its bones.
    Reaction MoveBy(Vec3 distance);
    static Reaction Activate(const char* path);
    static Reaction Deactivate(const char* path);
    static Reaction Checkpoint(int savePoint);

private:
    void React(const Reactions& reactions, std::string_view name, int trackIndex);

    /// Says that a row names it.
    void Names(const char* sound);
    void Names(int textID);

    Reactions m_OnStart, m_OnComplete, m_OnEnd, m_OnEvent;
    int m_Track = 0;
    int m_LoopCount = 0;
    std::vector<const char*> m_Sounds;
    std::vector<int> m_Texts;
};
