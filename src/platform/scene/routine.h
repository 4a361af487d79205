#pragma once
/// Timed steps, written as coroutines and run by `Component::StartRoutine`. A routine takes its arguments by value,
/// and is a member function, never a lambda with captures: both must outlast the call that starts it.

#include <coroutine>
#include <utility>

/// What a routine is waiting for.
struct Pause {
    enum class Until { GameTime, RealTime, EndOfFrame };
    Until until = Until::GameTime;
    float seconds = 0;
};

/// Never resumes in the frame it began, however short.
inline Pause Seconds(float seconds) {
    return {Pause::Until::GameTime, seconds};
}
/// Runs on while the game is paused.
inline Pause RealSeconds(float seconds) {
    return {Pause::Until::RealTime, seconds};
}
inline Pause NextFrame() {
    return Seconds(0);
}
/// After this frame has been drawn.
inline Pause EndOfFrame() {
    return {Pause::Until::EndOfFrame};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Pause pause;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Pause next) {
            pause = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine() {
        if (m_Handle) m_Handle.destroy();
    }

private:
    friend class Timers;
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};
