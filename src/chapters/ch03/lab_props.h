#pragma once
/// The lab's small animated props: the screens of Jamie's pictures, a help screen and a television, the cabin and its
/// lock, the machines, the armour and the mechanical arm, a handle, the lift's button panel and the alarm that sets
/// off the lab's end.

#include "chapters/common/reacting_listener.h"

/// Shows Jamie's three pictures in turn as Kyo works its control; he remarks on the first two, once.
class JamieScreen_AnimationStateListener : public ReactingListener {
public:
    int stage = 0;
    bool talkDialogue1 = false, talkDialogue2 = false;

    JamieScreen_AnimationStateListener();
    void ChangeStage();
};

/// The control's own screen, which turns its pictures with the other.
class JamieScreenController_AnimationStateListener : public ReactingListener {
public:
    int stage = 0;

    JamieScreenController_AnimationStateListener();
    void ChangeStage();
};

/// Hidden until something is shown on it.
class Screen_AnimationStateListener : public ReactingListener {
public:
    Screen_AnimationStateListener();

private:
    void OnStart() override;
};

class HelpScreen_AnimationStateListener : public ReactingListener {
public:
    HelpScreen_AnimationStateListener();
};

class TV03_AnimationStateListener : public ReactingListener {
public:
    TV03_AnimationStateListener();
};

/// The cabin in which Jamie lies, and its lock.
class Shield_AnimationStateListener : public ReactingListener {
public:
    Shield_AnimationStateListener();
};

class Machine_AnimationStateListener : public ReactingListener {
public:
    Machine_AnimationStateListener();
};

/// The device whose alarm begins the lab's end.
class destroy_AnimationStateListener : public ReactingListener {
public:
    destroy_AnimationStateListener();
};

class lab04_AnimationStateListener : public ReactingListener {
public:
    lab04_AnimationStateListener();
};

class lab04_kjdb_AnimationStateListener : public ReactingListener {
public:
    lab04_kjdb_AnimationStateListener();
};

class superarmor_AnimationStateListener : public ReactingListener {
public:
    superarmor_AnimationStateListener();
};

class Ptczg_AnimationStateListener : public ReactingListener {
public:
    Ptczg_AnimationStateListener();
};
