#pragma once
/// How the heroes' stunts and tumbles chain, and how each rejoins the run. During one, only the bones fly: the hero
/// waits upright where it began, and is moved to where it ends.

#include "chapters/common/reacting_listener.h"

class SlidingHero;

class SlidingListener : public ReactingListener {
protected:
    Reaction Straighten(float seconds);
    Reaction Halt();
    Reaction RunOn();
    /// He comes down this far from where he took off, and runs on.
    Reaction Land(Vec2 distance);
    Reaction Lean(float degrees);

private:
    void OnCreate() override;

    Ref<SlidingHero> m_Cha;
};

class KYO_AnimationStateLisener02_01 : public SlidingListener {
public:
    KYO_AnimationStateLisener02_01();

private:
    void Resume();
    void CoastOn();
};

class DD_AnimationStateLisener02_01 : public SlidingListener {
public:
    DD_AnimationStateLisener02_01();

    /// Ends the chapter.
    static void ChangeScene();
};
