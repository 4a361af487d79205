#pragma once
/// The story's way of keeping the player's hands off while something plays out, and of always giving them back.

#include "platform/trees/branches.h"

/// Runs its children in turn with tap-to-walk barred and no prompt showing, and succeeds however they end. Then, or if
/// it is aborted, the player may walk again and the prompts come back. Several may overlap; the last to end gives back.
class Busy : public Sequence {
    Status Tick() override;
    void OnAbort() override { Release(); }
    void Hold();
    void Release();

    bool m_Holding = false;
    bool m_ChildrenEnded = false;
};

/// Succeeds unless a `Busy` is running, or the heroes are being switched.
class PlayerIsFree : public Node {
public:
    static bool Now();

private:
    Status Tick() override;
};

/// Runs until the press of a prompt is wholly over. One tap raises E twice, so whatever must happen once for each tap
/// ends with this wait; `Busy` has it built in.
class WaitPromptReleased : public Node {
    Status Tick() override;
};
