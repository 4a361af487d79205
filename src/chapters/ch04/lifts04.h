#pragma once
/// The two lifts of the marsh. DD leaps onto the first, floor by floor, while Kyo and Jamie wait on its deck and say
/// what to do; the second carries everyone up from the lower yard until the collector smashes it and it falls.

#include "chapters/common/reacting_listener.h"

class Lift04_AnimationStateListener : public ReactingListener {
public:
    /// Seconds between two tips while the heroes wait on the deck.
    float tipsInterval = 10;
    SETTINGS(ReactingListener, tipsInterval)

    /// How many of its floors DD has reached: 1, 2 and 3 after each leap.
    int curLiftFloor = 0;
    bool hasTipOnce = false;
    bool m_StartTips = false;
    float m_CurTime = 0;
    /// Jamie's tip that Kyo's follows, while it shows.
    int m_DialogueGenID = -1;

    Lift04_AnimationStateListener();

    /// The listener of the first lift, if the scene has one.
    static Ref<Lift04_AnimationStateListener> Get();

private:
    void Step() override;

    void TakeDDAboard();
    void ReachFloor(int floor);
    void GiveTip();
};

class Lift0402_AnimationStateListener : public ReactingListener {
public:
    /// Its fall is over.
    bool completeAni = false;
    /// Rocks fall from the cave's roof every ten seconds.
    bool startShake = false;
    float m_CurTime = 10;

    Lift0402_AnimationStateListener();

    /// The collector rams it.
    void HitLift();
    /// Jamie is thrown clear as it falls...
    void PlayJamieAni();
    /// ...and flies off to the yard's bottom.
    void JamieFlyOff();
    void CompleteAni() { completeAni = true; }
    METHODS(ReactingListener, HitLift, PlayJamieAni, JamieFlyOff, CompleteAni)

private:
    void Step() override;

    void CarryEveryoneUp();
    void Fall();
};
