/*
 * Advances a tween's progress step by step, turns it into a blend through the curve and hands that
 * to Apply(), which sets alpha or position. Playing, rewinding and skipping change the same
 * progress and sample at once, so the object shows the new state before the next step.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/widget.h"

namespace {

/// So that a tween of 0.1 s ends on its sixth frame, however the sixths round.
constexpr double kNearlyThere = 1e-6;

void FadeAll(const Object& object, float alpha) {
    for (const Ref<Drawable>& drawable : object.GetAll<Drawable>()) drawable->tint.a = alpha;
    // A widget's alpha already fades the widgets below it; going on would fade them twice.
    if (object.Get<Widget>()) return;
    for (const Object* child : object.Children()) FadeAll(*child, alpha);
}

}  // namespace

void Tween::Restart() {
    Rewind();
    PlayForward();
}

void Tween::Rewind() {
    m_Progress = 0;
    m_Waited = 0;
    Sample();
}

void Tween::SkipToEnd() {
    m_Progress = 1;
    SetEnabled(false);
    Sample();
}

void Tween::Play(int direction) {
    m_Direction = direction;
    SetEnabled(true);
    Sample();
}

void Tween::Sample() {
    const double along = style == Style::Once ? m_Progress : std::fmod(m_Progress, style == Style::Loop ? 1 : 2);
    // Folds the way back onto the curve: at a progress of 1.25, a ping-pong samples 0.75, while a
    // loop has wrapped to 0.25.
    Apply(curve.Evaluate(1 - std::abs(1 - along)));
}

void Tween::Step() {
    const float elapsed = realTime ? Time::kFrame : Time::Delta();
    // A tween that resumes midway or plays in reverse does not wait.
    if (m_Direction > 0 && m_Progress == 0 && m_Waited < delay) {
        m_Waited += elapsed;
        return;
    }
    m_Progress += m_Direction * static_cast<double>(Progress(elapsed, duration));
    const bool ended =
        m_Direction < 0 ? m_Progress < kNearlyThere : style == Style::Once && m_Progress > 1 - kNearlyThere;
    // The comparison lands it exactly on 1 going forward, or 0 in reverse.
    if (ended) m_Progress = m_Direction > 0;
    Sample();
    if (!ended) return;
    m_Waited = 0;
    // Comes before the notifications, so that a listener can play the tween again without being
    // overruled.
    SetEnabled(false);
    finished.Emit();
    onFinished();
}

float AlphaTween::Value() const {
    const Ref<Drawable> drawable = Owner().GetInChildren<Drawable>();
    return drawable ? drawable->tint.a : 1;
}

void AlphaTween::Apply(float blend) {
    FadeAll(Owner(), std::clamp(Blended(blend), 0.f, 1.f));
}

void PositionTween::Apply(float blend) {
    worldSpace ? Owner().SetPosition(Blended(blend)) : Owner().SetLocalPosition(Blended(blend));
}
