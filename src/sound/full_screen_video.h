#pragma once
/// A film that takes over the screen, and the step of a story that waits for it.

#include <string>

#include "platform/scene/component.h"
#include "platform/trees/node.h"

class SoundSource;
class VideoPlayer;

class FullScreenVideoContrller : public Component {
public:
    Ref<VideoPlayer> mediaSource;
    /// A separate sound track, for a video that has none of its own.
    Ref<SoundSource> audioSource;
    /// What is shown along with the picture.
    Ref<Object> video;
    SETTINGS(Component, mediaSource, audioSource, video)
    METHODS(Component, Play)

    /// The video has played to its end. Whoever waits for that clears it first.
    bool end = false;

    void Play();

private:
    void OnStart() override;
    void EndPlay() { end = true; }
};

/// Plays a full-screen video and runs until its end. It plays it only once, however often it is run.
class PlayVideo : public Node {
public:
    /// The object that has the `FullScreenVideoContrller`.
    std::string path;
    /// That object is hidden afterwards.
    bool endDisable = true;
    SETTINGS(Node, path, endDisable)

    void Lint() override { FindController(); }

private:
    Status Tick() override;
    Ref<FullScreenVideoContrller> FindController() const;

    bool m_Execute = false;
    Ref<FullScreenVideoContrller> m_Ctrl;
    Ref<Object> m_Target;
};
