/*
 * Hands a component's requests on, to the scene for enabling and destruction and to the timers for
 * routines and delayed calls, naming the component as their owner.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/timers.h"

std::string Component::Describe() const {
    // A component may be linted on its own, before any object holds it.
    return m_Owner ? Referable::Describe() + " on " + m_Owner->Path() : Referable::Describe();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    // Before creation only the flag changes; `Object::Add` reads it and passes it on to `Mount`.
    if (m_Created) Use<Scene>().Refresh(*this);
}

void Component::Destroy() {
    Use<Scene>().Doom(*this);
}

void Component::StartRoutine(Routine routine) {
    Use<Timers>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    Use<Timers>().StopRoutines(*this);
}

void Component::After(float seconds, std::function<void()> call) {
    Use<Timers>().Schedule(*this, seconds, 0, std::move(call));
}

void Component::Every(float firstDelay, float period, std::function<void()> call) {
    // `After` passes 0 here, so a repeating call is held to one frame or more: 0.001 becomes 1/60.
    Use<Timers>().Schedule(*this, firstDelay, glm::max(period, Time::kFrame), std::move(call));
}

void Component::CancelCalls() {
    Use<Timers>().CancelCalls(*this);
}
