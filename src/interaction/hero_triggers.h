#pragma once
/// Volumes that set something going the first time a hero walks in, and then switch themselves off.

#include <string>
#include <vector>

#include "core/ids.h"
#include "platform/scene/component.h"

class BoxShape;
class ClipPlayer;

/// What they all share. It switches off the `BoxShape` beside it.
class OnceTrigger : public Component {
public:
    void Lint() override;

protected:
    /// Whether it waits for the hero who has that body trigger.
    virtual bool Awaits(int bodyTrigger) const = 0;
    virtual void GoOff() = 0;

private:
    void OnCreate() final;
    void OnTriggerEnter(Shape& other) final;

    Ref<BoxShape> m_Collider;
    /// A frame number.
    std::int64_t m_WentOffIn = -1;
};

/// One for Kyo, for DD, or for whichever comes first.
class KyoOrDDTrigger : public OnceTrigger {
public:
    bool triggerKYO = true;
    bool triggerDD = true;
    SETTINGS(OnceTrigger, triggerKYO, triggerDD)

private:
    bool Awaits(int bodyTrigger) const final;
};

/// Plays a clip.
class TriggerAnimation : public KyoOrDDTrigger {
public:
    Ref<ClipPlayer> ani;
    std::string aniName;
    SETTINGS(KyoOrDDTrigger, ani, aniName)
    void Lint() override;

private:
    void GoOff() override;
};

/// Enables the behaviour tree beside it.
class TriggerBehavior : public OnceTrigger {
public:
    /// The body triggers of the heroes it waits for.
    std::vector<int> ids{kKyoBodyTrigger};
    SETTINGS(OnceTrigger, ids)
    void Lint() override;

private:
    bool Awaits(int bodyTrigger) const override;
    void GoOff() override;
};
