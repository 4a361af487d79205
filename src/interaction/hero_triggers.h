#pragma once
/// Volumes that set something going the first time a hero walks in, and then switch themselves off.

#include <string>
#include <vector>

#include "core/ids.h"
#include "platform/scene/component.h"

class ClipPlayer;

/// Plays a clip for Kyo or DD.
class TriggerAnimation : public Component {
public:
    Ref<ClipPlayer> ani;
    std::string aniName;
    SETTINGS(Component, ani, aniName)
    void Lint() override;

private:
    void OnTriggerEnter(Shape& other) override;
};

/// Enables the behaviour tree beside it.
class TriggerBehavior : public Component {
public:
    /// The body triggers of the heroes it waits for.
    std::vector<int> ids{kKyoBodyTrigger};
    SETTINGS(Component, ids)
    void Lint() override;

private:
    void OnTriggerEnter(Shape& other) override;
};
