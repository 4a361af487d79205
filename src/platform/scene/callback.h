#pragma once
/// The edge between the platform and game logic. Whenever the platform calls logic, it does so through `RunCallback`.

#include "platform/scene/ref.h"

/// A borrowed `void()` function, for passing a lambda down without a copy.
class Action {
public:
    template <class Function>
    Action(const Function& function)
        : m_Function(&function), m_Call([](const void* f) { (*static_cast<const Function*>(f))(); }) {}
    void operator()() const { m_Call(m_Function); }

private:
    const void* m_Function;
    void (*m_Call)(const void*);
};

/// Runs `action` on behalf of `owner`. A content fault abandons it and is reported in the owner's name; components
/// that it activated or spawned start when it returns. Once a callback has requested a scene, no other runs.
/// Returns whether the action ran to its end.
bool RunCallback(const Referable& owner, Action action);

/// Whether the scene has been told to end, so that nothing more of it may run.
bool SceneIsOver();
