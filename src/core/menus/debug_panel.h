#pragma once
/// The testers' panel, which shows only when the host says so (`--debug`).

#include <string>

#include "platform/scene/component.h"

class Label;

/// Puts the debug button at the left edge of the scene's interface.
class Test : public Component {
    void OnStart() override;
};

class DebugButton : public Component {
public:
    void OnDebug();
    METHODS(Component, OnDebug)
};

/// The frame rate and the version, the game's speed, and a way into every section of every chapter.
class DebugPanel : public Component {
public:
    Ref<Label> mFPSLabel;
    SETTINGS(Component, mFPSLabel)

    void Quick() { Time::SetScale(5); }
    void Normal() { Time::SetScale(1); }
    void Slow() { Time::SetScale(0.2f); }
    /// Forgets every preference, and with them all progress.
    void ClearCache();
    void Close() { Owner().SetActive(false); }
    /// `title` is the chapter, the checkpoint and the scene's index, as in "2-3-3".
    void SelecSection(const std::string& title);
    METHODS(Component, Quick, Normal, Slow, ClearCache, Close, SelecSection)

private:
    void OnEnable() override;
    void Step() override;

    float mFrameTime = 0;
    int mFrameCount = 0;
};

/// A cursor that the arrow keys or a remote control move over the canvas.
class AppleTVController : public Component {
public:
    static inline Ref<AppleTVController> Instance;

    /// Canvas units a second.
    float mult = 1;
    SETTINGS(Component, mult)

    Vec3 screenPos{0};

private:
    void OnCreate() override { Instance = this; }
    void Step() override;
};
