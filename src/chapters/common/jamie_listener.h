#pragma once
/// Jamie's skeleton listeners. Jamie flies after the heroes under `JamieFollowController`; these add what her own
/// animations lead to. `JamieListener` is what she does in every chapter, `TalkativeJamieListener` adds the lines
/// that her animations say, and `ChattyJamieListener` her tries at a closed door and her two-line talk. Each
/// chapter's Jamie derives from one of them and lists only its own rows.

#include "chapters/common/reacting_listener.h"

class JamieFollowController;

/// The flapping tail while she flies, her talk sounds, the steps that put her object where a one-shot animation has
/// carried her, and her return to following after a fall.
class JamieListener : public ReactingListener {
public:
    JamieListener();

    /// Says the line over her head, and plays the animation once while it shows.
    void Talk(const std::string& animation, int dialogueID);
    METHODS(ReactingListener, Talk)

    /// A talk is waiting for its line to end.
    bool m_Talk = false;
    int m_CurGenID = 0;
    int m_CurDialogueID = 0;

protected:
    void OnCreate() override;

    /// Her tail flaps on a track of its own.
    Reaction FlapTail();
    /// A line over her head, and her voice.
    Reaction Says(int textID);
    /// Asleep in the hand of the Kyo who has picked her up.
    void RestInKyosHand(bool followRotation, Vec3 offset);

    Ref<JamieFollowController> m_FollowCtrl;
};

/// The lines that her animations' events say, and the sounds of opening a door and setting off.
class TalkativeJamieListener : public JamieListener {
public:
    TalkativeJamieListener();
};

/// Her tries at a closed door, a line each time, and a talk of two lines that ends with her seated on DD's head or
/// following again.
class ChattyJamieListener : public TalkativeJamieListener {
public:
    /// Seconds between two tries at the door.
    float blahInterval = 0;
    SETTINGS(TalkativeJamieListener, blahInterval)

    /// True on every third call, so that a scene gives only every third tip.
    bool AddSceneTips();

    ChattyJamieListener();

    bool m_Blah = false;
    int m_SceneTipCount = 0;
    float m_CurTime = 0;

protected:
    void Step() override;

private:
    void TryTheDoor();
    void FollowTheTalk();
};

/// Chapter 04's Jamie; chapter 06's is the same. She rides off on Kyo in the finale and leaves by the end point.
class Jamie_AnimationStateListener04 : public ChattyJamieListener {
public:
    Jamie_AnimationStateListener04();
};

/// The one of chapter 06, which its story finds by type.
class Jamie_AnimationStateListener06 : public Jamie_AnimationStateListener04 {};

/// Chapter 07's Jamie: she falls asleep, sleeps kicking now and then, and is rescued into Kyo's hand.
class Jamie_AnimationStateListener07 : public ChattyJamieListener {
public:
    Jamie_AnimationStateListener07();
};

/// Chapter 08's Jamie: the office and the drinks machine, and straight flights to a point.
class Jamie_AnimationStateListener08 : public TalkativeJamieListener {
public:
    /// Looped while she flies to a point, and on arrival.
    std::string walkState;
    std::string idleState;
    float speed = 1;
    SETTINGS(TalkativeJamieListener, walkState, idleState, speed)

    Jamie_AnimationStateListener08();

protected:
    void Step() override;
};
