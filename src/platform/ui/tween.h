#pragma once
/// Tweens carry an object's alpha, scale or position from one value to another, in the interface or in the world.

#include "platform/content/call.h"
#include "platform/scene/component.h"
#include "platform/scene/curve.h"
#include "platform/scene/signal.h"

/// A tween plays while it is enabled and disables itself at either end, so one that waits to be played is authored
/// with `enabled: false`.
class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    /// In seconds: an hour, longer than anything the story waits for.
    static constexpr float kLongest = 3600;

    float duration = 1;
    /// Waited out before each start from the beginning.
    float delay = 0;
    Curve curve = Curve::Linear();
    Style style = Style::Once;
    /// Whether it runs on while the game is paused.
    bool realTime = true;
    Calls onFinished;
    SETTINGS(Component, Within(duration, 0, kLongest), Within(delay, 0, kLongest), curve, style, realTime, onFinished)

    /// Like `onFinished`, at the end of a play in either direction.
    Signal<> finished;

    /// Both go on from wherever the tween is.
    void PlayForward() { Play(+1); }
    void PlayReverse() { Play(-1); }
    /// Plays forward from the beginning.
    void Restart();
    /// Goes back to the beginning without starting or stopping.
    void Rewind();
    /// Stops at the end, without notifying.
    void SkipToEnd();
    METHODS(Component, PlayForward, PlayReverse, Restart, Rewind, SkipToEnd)

    void Lint() override { onFinished.Lint(); }

private:
    /// `blend` is the curve's value, which may overshoot 0 and 1.
    virtual void Apply(float blend) = 0;

    void Play(int direction);
    void Sample();
    void OnStart() override { Sample(); }
    void Step() override;
    Phase StepPhase() const override { return Phase::Tweens; }

    double m_Progress = 0;
    float m_Waited = 0;
    int m_Direction = +1;
};

template <class T>
class TweenOf : public Tween {
public:
    T from, to;
    SETTINGS(Tween, from, to)

    /// Sets the ends, and optionally the timing, and restarts.
    void Play(T start, T end) {
        from = start;
        to = end;
        Restart();
    }
    void Play(T start, T end, float seconds, const Curve& easing) {
        duration = seconds;
        curve = easing;
        Play(start, end);
    }

protected:
    TweenOf(T start, T end) : from(start), to(end) {}
    T Blended(float blend) const { return blend == 1 ? to : from + (to - from) * blend; }
};

/// Fades whatever is drawn at or below its object.
class AlphaTween : public TweenOf<float> {
public:
    AlphaTween() : TweenOf(0, 1) {}
    /// The alpha that the object has now.
    float Value() const;

private:
    void Apply(float blend) override;
};

/// Of the local scale.
class ScaleTween : public TweenOf<Vec3> {
public:
    ScaleTween() : TweenOf(Vec3(1), Vec3(1)) {}

private:
    void Apply(float blend) override { Owner().SetLocalScale(Blended(blend)); }
};

class PositionTween : public TweenOf<Vec3> {
public:
    PositionTween() : TweenOf(Vec3(0), Vec3(0)) {}
    /// Whether the ends are places in the world rather than under the parent.
    bool worldSpace = false;
    SETTINGS(TweenOf, worldSpace)

private:
    void Apply(float blend) override;
};
