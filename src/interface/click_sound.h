#pragma once

#include <string>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

/// The sound of a button being tapped.
class ClickSound : public Component {
public:
    std::string sound;
    SETTINGS(Component, sound)

    void Lint() override { Audio::Lint(sound); }

private:
    void OnClick() override { Audio::PlayInterface(sound); }
};
