#pragma once
/// The workings of time. Game logic uses clock.h and `Component` instead.

#include <functional>
#include <list>

#include "platform/scene/component.h"
#include "platform/scene/service.h"

struct Clock : Service {
    std::int64_t frame = 0;
    double now = 0;
    float delta = Time::kFrame;
    float scale = 1;
    /// Game time that physics has still to catch up on, in steps.
    double physicsOwed = 0;
};

/// Every routine and delayed call that is waiting.
class Timers : public Service {
public:
    void Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void StopRoutinesOfInactiveObjects();

    /// A period of 0 calls once.
    void Schedule(Component& owner, float delay, float period, std::function<void()> call);
    void CancelCalls(const Component& owner);

    void Run(Phase phase) override;
    void OnSceneEnded() override;

private:
    // Stopping either kind only empties its owner, since it may be the one that is running.
    struct WaitingRoutine {
        Ref<Component> owner;
        Routine routine;
        Pause::Until until = Pause::Until::GameTime;
        double due = 0;
        std::int64_t waitingSince = 0;
    };
    struct WaitingCall {
        Ref<Component> owner;
        std::function<void()> call;
        double due = 0;
        float period = 0;
        std::int64_t waitingSince = 0;
    };

    static void Resume(WaitingRoutine& waiting);
    void MakeCalls();
    void ResumeDue();
    void ResumeAtEndOfFrame();

    std::list<WaitingRoutine> m_Routines;
    std::list<WaitingCall> m_Calls;
};
