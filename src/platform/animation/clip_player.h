#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/data.h"
#include "platform/scene/component.h"

class Clip;

/// Plays keyframe clips, one at a time, on its object and those below it. Events call methods by name.
class ClipPlayer : public Component {
public:
    /// The default clip.
    std::string clip;
    /// Plays the default clip whenever the player is enabled, unless another is under way.
    bool autoPlay = false;
    /// Which clip a name means to this player: `{name: clip}`.
    Data aliases;
    SETTINGS(Component, clip, autoPlay, aliases)

    /// Plays from the start; one that is already playing carries on. An unknown name is reported.
    void Play(std::string_view name);
    void PlayDefault() { Play(clip); }
    /// Leaves everything where it is.
    void Stop();
    /// How fast a clip runs, whenever it plays, by its name or alias: 0 holds it where it is and 1 is as authored. A
    /// speed below 0 counts as 0.
    void SetSpeed(const std::string& name, float speed);
    float Speed(std::string_view name) const;
    METHODS(Component, PlayDefault, Stop, SetSpeed)

    /// Moves the objects now, without waiting for the frame to.
    void Sample();

    bool IsPlaying() const { return m_Playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && m_Name == name; }
    bool HasClip(std::string_view name) const { return bool(FindClip(name)); }

    void OnEnable() override;
    void Lint() override;
    void LintClip(std::string_view name) const;

private:
    void Step() override;
    Phase StepPhase() const override { return Phase::Clips; }

    /// The clip's own name, for a name that may be an alias.
    std::string_view ClipName(std::string_view name) const;
    Data FindClip(std::string_view name) const;
    std::shared_ptr<Clip> Load(std::string_view name) const;

    std::shared_ptr<Clip> m_Playing;
    std::string m_Name;
    double m_Time = 0;
    std::size_t m_NextEvent = 0;
    std::map<std::string, float, std::less<>> m_Speeds;
};
