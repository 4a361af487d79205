#pragma once

#include "platform/ui/tween.h"

/// How a prompt, or a button like one, comes, swells when tapped, and goes, by the two tweens on its object.
class PromptMotion {
public:
    static constexpr float kFadeSeconds = 0.1f;

    explicit PromptMotion(const Object& prompt)
        : m_Scale(prompt.Get<ScaleTween>()), m_Alpha(prompt.Get<AlphaTween>()) {}

    void Appear(const Curve& curve, float seconds = kFadeSeconds) const { Play(kGone, kResting, seconds, curve); }
    void Swell(const Curve& curve) const { Play(kResting, kPressed, 0.3f, curve); }
    void Disappear(const Curve& curve) const { Play(kResting, kGone, kFadeSeconds, curve); }

private:
    struct Look {
        float scale;
        float alpha;
    };
    static constexpr Look kGone{0.8f, 0};
    static constexpr Look kResting{1, 0.8f};
    static constexpr Look kPressed{1.2f, 1};

    void Play(Look from, Look to, float seconds, const Curve& curve) const {
        m_Scale->Play({from.scale, from.scale, 1}, {to.scale, to.scale, 1}, seconds, curve);
        m_Alpha->Play(from.alpha, to.alpha, seconds, curve);
    }

    Ref<ScaleTween> m_Scale;
    Ref<AlphaTween> m_Alpha;
};
