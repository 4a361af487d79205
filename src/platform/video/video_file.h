#pragma once
/// Reading MP4 files: their pictures, and their sound.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/sound_output.h"
#include "platform/scene/maths.h"

class Image;
class StreamReader;
struct SwsContext;

class VideoFile {
public:
    /// Reads only the file's index. Null if that is damaged.
    static std::unique_ptr<VideoFile> Open(const std::string& path);
    ~VideoFile();

    const std::string& Path() const { return m_Path; }
    int FrameCount() const { return m_FrameCount; }
    double FrameRate() const { return m_FrameRate; }
    Vec2 Size() const;
    bool HasSound() const;

    /// Decodes as far as that frame. Damage on the way is a content fault, and the last good picture stays.
    std::shared_ptr<const Image> Picture(int frame);

private:
    VideoFile(std::string path, std::unique_ptr<StreamReader> reader);
    bool DecodeTo(int frame);
    bool Convert();

    std::string m_Path;
    std::unique_ptr<StreamReader> m_Reader;
    std::shared_ptr<Image> m_Picture;
    SwsContext* m_Converter = nullptr;
    int m_FrameCount;
    double m_FrameRate;
    int m_Decoded = -1;
    bool m_Damaged = false;
};

/// A video's whole sound track; nothing if it is damaged.
std::optional<Samples> DecodeSoundTrack(const std::string& path);

/// Loads the video libraries on a thread of their own, after doing `first` there, so that a game which opens with a
/// video does not wait for them on its first frame. The thread ends with its handle.
std::jthread LoadVideoLibrariesAhead(std::function<void()> first = [] {});
/// Whether a video can be opened now without waiting for its libraries: only while they load ahead can it not.
bool VideoLibrariesReady();
