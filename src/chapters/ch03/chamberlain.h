#pragma once
/// The lab's chamberlain: a talking robot head that the heroes may also carry about. It glides off when the scanner
/// lets them on, and greets Kyo, and answers him, as he comes by.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/routine.h"

class ClipPlayer;

class RobotHeadController : public ReactingListener {
public:
    RobotHeadController();

    /// Glides off along its path once the scanner has let the heroes on.
    void Move();
    /// Down the tube, and along its second path.
    void Move_Extra1();
    /// It wakes, and drops.
    void Move_Extra2();
    /// A line is showing whose end the talk waits for, and which step of the talk comes after it.
    void SetDialogue(bool needWaitDialogue, int genID, int count);
    METHODS(ReactingListener, Move, Move_Extra1, Move_Extra2)

    static RobotHeadController& Get();

private:
    void OnCreate() override;
    void Step() override;
    void GoOnTalking();

    Ref<ClipPlayer> ani;
    bool m_NeedWaitDialogue = false;
    int m_GenID = 0;
    /// 0: Kyo answers next; 1: the chamberlain's last word; 2: its reply to being picked up.
    int m_Count = 0;
};

/// The gate between the lab's rooms, which lets the heroes on only when shown the camera the right way round.
class Scanning_AnimationStateListener : public ReactingListener {
public:
    /// How many scans have failed.
    int interactNum = 0;

    Scanning_AnimationStateListener();

    void ChangeCharacter();
    Routine PlayFactoryNoise();
    METHODS(ReactingListener, ChangeCharacter)

private:
    void OpenTheRoom();
};
