#pragma once
/// The end of the chapter: the scripted arrival in the collector's hall, the walk of the three friends out into the
/// evening, and two sounds that the scene's clips ask for.

#include "platform/scene/component.h"

class ClipPlayer;

/// Carries the ending's point, with the heroes on it, along its own x.
class EndpointController : public Component {
public:
    float mult = 1;
    SETTINGS(Component, mult)

    bool startMove = false;
    /// The first walk is over, and the point no longer stops.
    bool stopMove = false;

private:
    void Step() override;
};

/// Plays the two clips of the arrival in the hall, which report their ends.
class Scene04Part6InitAni : public Component {
public:
    static Ref<Scene04Part6InitAni> Get() { return m_Instance; }

    void PlayAnimation(const std::string& aniName);
    /// Called by the clips at their ends: 1 or 2.
    void SetComplete(int aniID);
    bool CompleteAni_1() const { return m_CompleteAni_1; }
    bool CompleteAni_2() const { return m_CompleteAni_2; }
    METHODS(Component, PlayAnimation, SetComplete)

private:
    void OnCreate() override;

    static inline Ref<Scene04Part6InitAni> m_Instance;
    Ref<ClipPlayer> m_Ani;
    bool m_CompleteAni_1 = false;
    bool m_CompleteAni_2 = false;
};

class Scene04_Listener : public Component {
public:
    void PlayGarbageFallDown();
    void PlayWellCoverPlace();
    METHODS(Component, PlayGarbageFallDown, PlayWellCoverPlace)
};
