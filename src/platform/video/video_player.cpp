#include "platform/video/video_player.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/video/video_file.h"

namespace {

/// Keeps rounding from showing a frame late.
constexpr double kNudge = 1e-4;

std::unique_ptr<VideoFile> OpenClip(const std::string& clip) {
    const std::string path = Content::FindFile("videos", clip, {".mp4"});
    if (path.empty()) {
        ReportFault("unknown video \"{}\"", clip);
        return {};
    }
    std::unique_ptr<VideoFile> file = VideoFile::Open(path);
    if (!file) ReportFault("the video {} is damaged", path);
    return file;
}

/// The largest part of a view, in fractions, that has the picture's shape.
Rect Fitted(Vec2 picture, Vec2 view) {
    const Vec2 share = picture / view;
    return Rect::Centered({0.5f, 0.5f}, share / std::max(share.x, share.y));
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::string name) {
    Stop();
    clip = std::move(name);
}

void VideoPlayer::Prepare() {
    // While the libraries are still loading, the film keeps its place and its sound waits with it; the first frame in
    // which they are there prepares it, and it starts from where it was.
    m_Waiting = !m_Prepared && !VideoLibrariesReady();
    if (!m_Waiting && !std::exchange(m_Prepared, true)) m_File = OpenClip(clip);
}

void VideoPlayer::Play() {
    if (m_Playing) return;
    Prepare();
    if (m_Seconds >= Duration()) m_Seconds = 0;
    m_Playing = true;
    StartSound();
}

void VideoPlayer::Pause() {
    m_Playing = false;
    m_Sound.Stop();
}

void VideoPlayer::Stop() {
    Pause();
    m_File.reset();
    m_Prepared = m_Waiting = false;
    m_Seconds = 0;
}

void VideoPlayer::Seek(int frame) {
    Prepare();
    if (!m_File) return;
    m_Seconds = std::clamp(frame, 0, m_File->FrameCount() - 1) / m_File->FrameRate();
    StartSound();
}

int VideoPlayer::Frame() const {
    return m_File ? std::min<int>(m_Seconds * m_File->FrameRate() + kNudge, m_File->FrameCount() - 1) : 0;
}

bool VideoPlayer::HasSound() const {
    return m_File && m_File->HasSound();
}

double VideoPlayer::Duration() const {
    return m_File ? m_File->FrameCount() / m_File->FrameRate() : 0;
}

void VideoPlayer::StartSound() {
    if (!m_Playing || !IsRunning() || !HasSound()) return;
    m_Sound.Start({.path = m_File->Path(), .from = m_Seconds, .decode = DecodeSoundTrack}, {.gain = volume});
}

void VideoPlayer::Step() {
    if (m_Waiting) {
        Prepare();
        if (m_Waiting) return;
        StartSound();
    }
    if (!m_Playing) return;
    m_Seconds += Time::kFrame;
    m_Sound.Adjust({.gain = volume});
    if (m_Seconds < Duration()) return;
    if (loop && m_File) {
        Seek(0);
    } else {
        Pause();
        ended.Emit();
    }
}

void VideoPlayer::Draw(DrawList& list) {
    if ((!m_File && !m_Waiting) || targetCameraAlpha <= 0) return;
    Color color{1, 1, 1, targetCameraAlpha};
    Rect area = Rect::Centered({0, 0}, size);
    if (area.Empty()) {
        list.BeginOverlay();
        color *= tint;
        list.AddFill(Rect::Unit(), {0, 0, 0, color.a});
        // A film that waits for its libraries shows its black screen alone, as it would a moment before it began.
        if (!m_File) return;
        area = Fitted(m_File->Size(), list.Viewport().Size());
    } else if (!m_File || !list.InSight(area)) {
        return;
    }
    list.AddImage(m_File->Picture(Frame()), area, color);
}

bool VideoPlayer::HidesWhatIsBehind() const {
    // Without a size it plays on the whole view, on black.
    return (m_File || m_Waiting) && Rect::Centered({0, 0}, size).Empty() && targetCameraAlpha * tint.a >= 1;
}

void VideoPlayer::OnEnable() {
    if (m_Playing) {
        StartSound();
    } else if (playOnEnable && !clip.empty()) {
        Play();
    }
}

void VideoPlayer::Lint() {
    if (!clip.empty()) OpenClip(clip);
}
