#pragma once
/// The marsh's smaller machines and robots: the injured robot under the junk, the garbage boxes, the trash that
/// shifts as the heroes pass, the buttons, the talking robot, the microphone, the heavy gate, the falling wreck, the
/// sky turtle's fall and the little mail robot.

#include <vector>

#include "chapters/common/reacting_listener.h"

/// A robot pinned under the junk of the upper yard. It trembles and calls for help until it is rescued.
class InjuredRobot_AnimationStateListener : public ReactingListener {
public:
    /// The part of it that trembles.
    Ref<Object> wiggleBone;
    /// Seconds between two of its calls.
    float helpDialogueTime = 8;
    SETTINGS(ReactingListener, wiggleBone, helpDialogueTime)

    /// It has been pulled free, or has vanished: either way the story goes on.
    bool rescued = false;
    bool m_Wiggle = true;
    int m_Count = 0;
    float m_WiggleCurTime = 0;
    float m_HelpCurTime = 0;

    InjuredRobot_AnimationStateListener();

private:
    void Step() override;
    void LateStep() override;

    void CallForHelp();
};

/// A box that drops what it holds when it opens: a random piece of junk, or, over the well, the bag that weighs the
/// well's cover down.
class GarbageBox_AnimationStateListener : public ReactingListener {
public:
    /// The bag that it drops over the well.
    Ref<Object> garbagePlate;
    std::vector<Ref<Object>> GarbageList;
    /// It holds the bag rather than junk.
    bool wellCover = false;
    float gravity = 20;
    SETTINGS(ReactingListener, garbagePlate, GarbageList, wellCover, gravity)

    Ref<Object> m_CurGarbage;
    float m_CurSpeed = 0;

    GarbageBox_AnimationStateListener();

    void DropGarbage();
    /// Whether what it dropped has come down: at once for junk, and for the bag once it is down in the well's pit.
    bool WaitGarbageFall();
    METHODS(ReactingListener, DropGarbage)

private:
    void Step() override;
};

/// A heap of trash that tips one way or the other as someone walks into it.
class Trash_Trigger : public ReactingListener {
public:
    std::string leftToRightAni;
    std::string rightToLeftAni;
    SETTINGS(ReactingListener, leftToRightAni, rightToLeftAni)

    Trash_Trigger();

private:
    void OnTriggerEnter(Shape& other) override;
};

class GarbageButton_AnimationStateListener : public ReactingListener {
public:
    GarbageButton_AnimationStateListener();
};

/// The robot in the lower yard who talks and talks.
class Idiotrobot_AnimationStateListener : public ReactingListener {
public:
    Idiotrobot_AnimationStateListener();
};

/// The microphone crackles the first time only.
class mic_AnimationStateListener : public ReactingListener {
public:
    mic_AnimationStateListener();
};

class heavygate_AnimationStateListener : public ReactingListener {
public:
    heavygate_AnimationStateListener();
};

/// The wreck that the collector's blows knock about.
class sjz05_AnimationStateListener : public ReactingListener {
public:
    sjz05_AnimationStateListener();
};

class Turtle04_AnimationStateListener : public ReactingListener {
public:
    Turtle04_AnimationStateListener();
};

/// A mail robot whose legs run under whatever else it does.
class Mailbotchap_AnimationStateListener : public ReactingListener {
private:
    void OnStart() override;
};
