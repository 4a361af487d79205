#pragma once
/// The collector, the great garbage machine of the marsh: its arm that snatches the sky turtle, its looming first
/// appearance, its shots and its lines. Its fights are run by its controllers; this is what its animations lead to.

#include "chapters/common/reacting_listener.h"
#include "platform/scene/routine.h"

class Collector_Controller2;

class Collector_AnimationStateListener : public ReactingListener {
public:
    Collector_AnimationStateListener();

private:
    Collector_Controller2& LaterFight();
    /// The sky turtle is snatched: Kyo and Jamie tumble off it, and it goes down with DD still aboard.
    void SnatchTheTurtle();
    /// The walking collector steps out of the machine.
    void SendOutTheWalker();
    /// The heroes hear it behind them a moment after it speaks.
    Routine Turnaround();
};

/// The collector's little pilot, who steps out of the great machine at the end and sweeps up after it.
class RealCollector_AnimationStateListener : public ReactingListener {
public:
    RealCollector_AnimationStateListener();

private:
    /// It stays hidden until the collector lets it out.
    void OnStart() override;
};
