#pragma once
/// The farm's and the villa's props: the walking coat that DD wears and Jamie takes, the hat that ends up on Kyo, and
/// a bird, a cactus and wind chimes that answer a touch.

#include "chapters/common/reacting_listener.h"

class Character;
class RigidBody;

/// The coat walks as its wearer does.
class Coat_AnimationStateListener : public ReactingListener {
public:
    bool onDD = false;
    bool onJamie = false;

    Coat_AnimationStateListener();

private:
    void Step() override;
    void PutOnDD();

    Ref<Character> m_DD;
    Ref<RigidBody> m_JamieRigid;
};

class Hat_AnimationsStateListener : public ReactingListener {
public:
    bool onKYO = false;

    Hat_AnimationsStateListener();

    static Hat_AnimationsStateListener& Get();

private:
    void PutOnKyo();
};

class bird_AnimationStateListener : public ReactingListener {
public:
    bird_AnimationStateListener();
};

/// A prop that sways away from whoever brushes past it, the way they came.
class BrushedProp : public ReactingListener {
protected:
    BrushedProp(const char* fromTheRight, const char* fromTheLeft, const char* sound, const char* rest, bool restLoops);

private:
    void OnTriggerEnter(Shape& other) override;

    const char* m_FromTheRight;
    const char* m_FromTheLeft;
    const char* m_Sound;
};

class Cactus_AnimationStateListener : public BrushedProp {
public:
    Cactus_AnimationStateListener();
};

class Chimes_AnimationStateListener : public BrushedProp {
public:
    Chimes_AnimationStateListener();
};
