/*
 * Runs delayed calls and coroutine routines for their owning components. The Timers phase makes
 * due calls and then resumes due routines; EndOfFrame resumes those waiting for it and removes the
 * entries whose owner is gone. Until then entries stay in their lists, so running code can stop
 * itself.
 */
#include "platform/scene/timers.h"

#include <vector>

namespace {

bool IsAlive(const Ref<Component>& owner) {
    return owner && !owner->IsDestroyed();
}

bool IsDue(std::int64_t waitingSince, double due, double now) {
    // The frame test holds even a wait of 0 seconds over to the next frame.
    return waitingSince < Time::FrameCount() && now + Time::kSlack >= due;
}

double NowBy(Pause::Until until) {
    return until == Pause::Until::RealTime ? Time::RealNow() : Time::Now();
}

}  // namespace

void Timers::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActiveInScene() || owner.IsDestroyed()) return;
    m_Routines.push_back({owner, std::move(routine)});
    // Runs the routine up to its first pause within this call.
    Resume(m_Routines.back());
}

void Timers::StopRoutines(const Component& owner) {
    for (WaitingRoutine& waiting : m_Routines) {
        if (waiting.owner == &owner) waiting.owner = nullptr;
    }
}

void Timers::StopRoutinesOfInactiveObjects() {
    for (WaitingRoutine& waiting : m_Routines) {
        if (waiting.owner && !waiting.owner->Owner().IsActiveInScene()) waiting.owner = nullptr;
    }
}

void Timers::Schedule(Component& owner, float delay, float period, std::function<void()> call) {
    m_Calls.push_back({owner, std::move(call), Time::Now() + delay, period, Time::FrameCount()});
}

void Timers::CancelCalls(const Component& owner) {
    for (WaitingCall& waiting : m_Calls) {
        if (waiting.owner == &owner) waiting.owner = nullptr;
    }
}

void Timers::Run(Phase phase) {
    if (phase == Phase::Timers) {
        MakeCalls();
        ResumeDue();
    } else if (phase == Phase::EndOfFrame) {
        ResumeAtEndOfFrame();
        m_Calls.remove_if([](const WaitingCall& waiting) { return !IsAlive(waiting.owner); });
        m_Routines.remove_if([](const WaitingRoutine& waiting) { return !IsAlive(waiting.owner); });
    }
}

void Timers::OnSceneEnded() {
    m_Routines.clear();
    m_Calls.clear();
}

void Timers::Resume(WaitingRoutine& waiting) {
    const Routine::Handle handle = waiting.routine.m_Handle;
    // Fails if the routine faults or the scene is already over; either way it is given up.
    const bool sound = RunCallback(*waiting.owner, [&] { handle.resume(); });
    if (!sound || handle.done()) {
        waiting.owner = nullptr;
        return;
    }
    const Pause pause = handle.promise().pause;
    waiting.until = pause.until;
    waiting.due = NowBy(pause.until) + pause.seconds;
    waiting.waitingSince = Time::FrameCount();
}

void Timers::MakeCalls() {
    // Calls scheduled during the loop join the end of the list and are reached too, but IsDue
    // turns them down for this frame.
    for (WaitingCall& waiting : m_Calls) {
        if (!IsAlive(waiting.owner) || !IsDue(waiting.waitingSince, waiting.due, Time::Now())) continue;
        RunCallback(*waiting.owner, waiting.call);
        // Counts from the due time, not from now, so lateness does not add up: due at 2.0 with a
        // period of 0.5 and called at 2.01, it is next due at 2.5.
        waiting.due += waiting.period;
        if (waiting.period == 0) waiting.owner = nullptr;
    }
}

void Timers::ResumeDue() {
    for (WaitingRoutine& waiting : m_Routines) {
        if (!IsAlive(waiting.owner) || waiting.until == Pause::Until::EndOfFrame) continue;
        if (IsDue(waiting.waitingSince, waiting.due, NowBy(waiting.until))) Resume(waiting);
    }
}

void Timers::ResumeAtEndOfFrame() {
    // Collected first, so a routine that one of these starts, and that waits for the end of the
    // frame, is left for the next one.
    std::vector<WaitingRoutine*> due;
    for (WaitingRoutine& waiting : m_Routines) {
        if (waiting.until == Pause::Until::EndOfFrame) due.push_back(&waiting);
    }
    for (WaitingRoutine* waiting : due) {
        if (IsAlive(waiting->owner)) Resume(*waiting);
    }
}
