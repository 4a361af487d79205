#pragma once

#include <vector>

#include "platform/scene/component.h"

class AlphaTween;
class Label;
class VideoPlayer;

struct SubtitleItem {
    /// The frame of the video at which the line appears.
    int frame = 0;
    int dialogID = 0;
    /// Seconds until it fades.
    float duration = 0;
    RECORD(frame, dialogID, duration)
};

/// The lines spoken in the video beside it. They are shown on its first playing only.
class VideoPlayerSubtitle : public Component {
public:
    /// Has an `AlphaTween` that fades it in.
    Ref<Label> content;
    /// In the order they are spoken.
    std::vector<SubtitleItem> subtitles;
    /// The video's object is hidden when it ends.
    bool finishedToDisable = true;
    SETTINGS(Component, content, subtitles, finishedToDisable)

    void Lint() override;

private:
    void OnStart() override;
    void Step() override;

    void SetContent(const SubtitleItem& item);
    Routine Complete(SubtitleItem item);
    void EndReached();
    Routine removeAfterDelay();

    Ref<VideoPlayer> player;
    Ref<AlphaTween> tween;
    std::size_t index = 0;
};
