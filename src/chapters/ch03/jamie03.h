#pragma once
/// Jamie in chapter 03: found broken in the yard outside the lab and put together again from her parts, then off
/// with the heroes to the farm, where she spots the turtle and fetches the coat.

#include "chapters/common/jamie_listener.h"
#include "platform/scene/routine.h"
#include "platform/trees/node.h"

/// On Jamie herself. While she lacks her parts she calls for help; each part put back shows again.
class JamieoutController : public JamieListener {
public:
    JamieoutController();

    /// She lies in the yard with nothing left but her core.
    bool talkCantMove = false;

    void HideSomePart();
    /// Shows a part put back in place: 1 her body, 2 her hands and legs, 3 her fan.
    void Visible(int partID);
    /// She has seen the turtle, says so twice, and follows again.
    void FindTurtle();
    METHODS(JamieListener, HideSomePart, Visible, FindTurtle)

private:
    void Step() override;
    Routine FindTurtle_2();

    float m_TalkTime = 0;
};

/// Another Jamie of the chapter, whose waking, talking and falling apart the story plays.
class Jamie_AnimationStateListener : public ReactingListener {
public:
    Jamie_AnimationStateListener();
};

/// The parts skeleton at Jamie's side, which plays each fitting of what Kyo hands her: a part of hers is fitted for
/// good, anything else is handed back.
class DiyJamieController : public ReactingListener {
public:
    /// How many of her three parts are back.
    int process = 0;
    /// She has come to life again.
    bool hasRevive = false;

    DiyJamieController();

    /// Starts a fitting of what Kyo has just handed over.
    void PlayAnimation();
    bool Complete() const { return m_Complete; }

private:
    void OnStart() override;
    Routine Assemble();
    void Fit(int part, int trigger);
    void Count();
    void Refuse();

    bool m_Complete = false;
};

/// Kyo hands Jamie what he carries; it runs until the fitting is over.
class AssembleJamie : public Node {
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};
