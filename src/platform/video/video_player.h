#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound_output.h"
#include "platform/render/drawable.h"
#include "platform/scene/signal.h"

class VideoFile;

/// Plays a video with its sound. It keeps time by counting frames, also while the game is paused, and decodes a picture
/// only to draw it. Being disabled stops it. A missing or damaged video is a content fault, and ends at once.
class VideoPlayer : public Drawable {
public:
    /// The name of a file in `videos/`, without its ".mp4".
    std::string clip;
    bool playOnEnable = true;
    /// A looping video never ends.
    bool loop = false;
    /// The size of the screen it plays on, around its object. Without one it takes its camera's whole view.
    Vec2 size{0};
    /// How far it hides what its camera drew before it.
    float targetCameraAlpha = 1;
    float volume = 1;
    SETTINGS(Drawable, clip, playOnEnable, loop, size, Within(targetCameraAlpha, 0, 1), Within(volume, 0, 1))
    METHODS(Drawable, Play, Pause, Stop)

    /// Once for each time it plays to its end. The last picture stays.
    Signal<> ended;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Stops, and lets go of the former clip.
    void SetClip(std::string name);
    /// Opens the clip, after which its present frame is drawn; or, while the video libraries are still loading, as soon
    /// as they are there. Playing and seeking do this themselves.
    void Prepare();
    bool IsPrepared() const { return m_Prepared; }

    /// From where it is, or from the beginning after its end.
    void Play();
    void Pause();
    /// Goes back to the beginning, and shows nothing.
    void Stop();
    void Seek(int frame);

    bool IsPlaying() const { return m_Playing; }
    int Frame() const;
    bool HasSound() const;

    void Draw(DrawList& list) override;
    bool HidesWhatIsBehind() const override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Lint() override;

private:
    void Step() override;
    Phase StepPhase() const override { return Phase::Media; }
    double Duration() const;
    void StartSound();

    std::unique_ptr<VideoFile> m_File;
    Voice m_Sound;
    double m_Seconds = 0;
    bool m_Prepared = false;
    /// Asked to prepare while its libraries were still loading.
    bool m_Waiting = false;
    bool m_Playing = false;
};
