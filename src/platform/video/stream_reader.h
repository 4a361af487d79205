#pragma once

#include <memory>
#include <string>

#include "platform/video/ffmpeg.h"

/// Decodes the pictures or the sound of an MP4 file, a frame at a time.
class StreamReader {
public:
    enum class Result { Frame, End, Damaged };

    /// Null if the file is damaged or has no such stream.
    static std::unique_ptr<StreamReader> Open(const std::string& path, AVMediaType type);
    ~StreamReader();

    const AVStream& Stream() const { return *m_Format->streams[m_Index]; }
    bool FileHas(AVMediaType type) const { return FindStream(type) >= 0; }

    Result Next();
    /// What `Next` last decoded, and when in the stream it belongs.
    const AVFrame& Frame() const { return *m_Frame; }
    double FrameSeconds() const;
    /// Goes to the last frame at or before that time from which decoding can begin.
    bool SeekBefore(double seconds);

private:
    StreamReader() = default;
    int FindStream(AVMediaType type) const;
    bool OpenDecoder();
    bool Feed();

    const FFmpeg& m_Av = FFmpeg::Get();
    AVFormatContext* m_Format = nullptr;
    AVCodecContext* m_Decoder = nullptr;
    AVPacket* m_Packet = m_Av.av_packet_alloc();
    AVFrame* m_Frame = m_Av.av_frame_alloc();
    int m_Index = -1;
};
