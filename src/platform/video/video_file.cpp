/*
 * Decodes an MP4's pictures into one reused image, a requested frame at a time, and its sound
 * track in one go into a sample buffer. Opening checks the stream's size and timing first, because
 * later code divides by the frame rate and allocates by the size. A request for a picture decodes
 * up to that frame, reading on or seeking, and then converts it to RGBA. The first failure
 * latches, and no more decoding is tried after it. Sound has a reader of its own, so it does not
 * disturb the pictures' place.
 */
#include "platform/video/video_file.h"

#include <cmath>

#include "platform/render/image.h"
#include "platform/scene/fault.h"
#include "platform/video/stream_reader.h"

namespace {

constexpr int kLargestSide = 8192;
/// To get further ahead than this, seeking is quicker than decoding every frame on the way.
constexpr int kLongestStride = 60;

/// Turns sound of any kind into the mixer's.
class Resampler {
public:
    ~Resampler() {
        m_Av.av_frame_free(&m_Out);
        m_Av.swr_free(&m_Context);
    }

    // The unref also clears the frame's fields, so layout, format and rate are set anew for each
    // call; the conversion then allocates the output itself.
    bool Append(const AVFrame& frame, Samples& samples) {
        m_Av.av_frame_unref(m_Out);
        m_Av.av_channel_layout_default(&m_Out->ch_layout, 2);
        m_Out->format = AV_SAMPLE_FMT_S16;
        m_Out->sample_rate = kSampleRate;
        if (m_Av.swr_convert_frame(m_Context, m_Out, &frame) < 0) return false;
        const auto* first = reinterpret_cast<const std::int16_t*>(m_Out->data[0]);
        // Packed 16-bit stereo keeps both channels in the first plane, and nb_samples counts per
        // channel: 1024 samples append 2048 values.
        samples.insert(samples.end(), first, first + 2 * m_Out->nb_samples);
        return true;
    }

private:
    const FFmpeg& m_Av = FFmpeg::Get();
    SwrContext* m_Context = m_Av.swr_alloc();
    AVFrame* m_Out = m_Av.av_frame_alloc();
};

}  // namespace

std::unique_ptr<VideoFile> VideoFile::Open(const std::string& path) {
    std::unique_ptr<StreamReader> reader = StreamReader::Open(path, AVMEDIA_TYPE_VIDEO);
    if (!reader) return {};
    const AVStream& stream = reader->Stream();
    const auto sane = [](int side) { return side > 0 && side <= kLargestSide; };
    // The upper limit lets the count fit the int that holds it.
    const bool timed = stream.nb_frames > 0 && stream.nb_frames <= INT_MAX && stream.avg_frame_rate.num > 0 &&
                       stream.avg_frame_rate.den > 0;
    if (!timed || !sane(stream.codecpar->width) || !sane(stream.codecpar->height)) return {};
    return std::unique_ptr<VideoFile>(new VideoFile(path, std::move(reader)));
}

// The reader member is declared before the count and the rate, so it is already set when they read
// from it; the parameter is empty by then.
VideoFile::VideoFile(std::string path, std::unique_ptr<StreamReader> reader)
    : m_Path(std::move(path)),
      m_Reader(std::move(reader)),
      m_FrameCount(m_Reader->Stream().nb_frames),
      m_FrameRate(av_q2d(m_Reader->Stream().avg_frame_rate)) {}

VideoFile::~VideoFile() {
    FFmpeg::Get().sws_freeContext(m_Converter);
}

Vec2 VideoFile::Size() const {
    return {m_Reader->Stream().codecpar->width, m_Reader->Stream().codecpar->height};
}

bool VideoFile::HasSound() const {
    return m_Reader->FileHas(AVMEDIA_TYPE_AUDIO);
}

std::shared_ptr<const Image> VideoFile::Picture(int frame) {
    if (!m_Picture) m_Picture = std::make_shared<Image>(Size().x, Size().y, Pixel{0, 0, 0, 255});
    // A repeated request for the same frame decodes nothing, and the latch also keeps the fault
    // from being reported again.
    if (frame != m_Decoded && !m_Damaged) {
        m_Damaged = !DecodeTo(frame) || !Convert();
        if (m_Damaged) ReportFault("the video {} is damaged", m_Path);
    }
    return m_Picture;
}

bool VideoFile::DecodeTo(int frame) {
    // With frame 10 decoded, 11 to 70 are reached by reading on, while 71 or 5 needs a seek. The
    // initial -1 lets frames 0 to 59 start without one.
    const bool onTheWay = frame > m_Decoded && frame <= m_Decoded + kLongestStride;
    if (!onTheWay && !m_Reader->SeekBefore(frame / m_FrameRate)) return false;
    // A seek may land early, so frames are dropped until the time rounds to the wanted number: at
    // 25 frames a second, 1.96 s is frame 49 and 2.0 s is frame 50. Running out of frames counts
    // as failure.
    do {
        if (m_Reader->Next() != StreamReader::Result::Frame) return false;
    } while (std::round(m_Reader->FrameSeconds() * m_FrameRate) < frame);
    m_Decoded = frame;
    return true;
}

bool VideoFile::Convert() {
    const FFmpeg& av = FFmpeg::Get();
    const AVFrame& frame = m_Reader->Frame();
    // The call returns the old context if the formats and sizes still match and otherwise frees
    // it, so the result must replace the member.
    m_Converter =
        av.sws_getCachedContext(m_Converter, frame.width, frame.height, AVPixelFormat(frame.format), m_Picture->Width(),
                                m_Picture->Height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_Converter) return false;
    std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(m_Picture->Edit().data())};
    const int strides[4] = {m_Picture->Width() * int(sizeof(Pixel))};
    return av.sws_scale(m_Converter, frame.data, frame.linesize, 0, frame.height, planes, strides) > 0;
}

std::optional<Samples> DecodeSoundTrack(const std::string& path) {
    const std::unique_ptr<StreamReader> reader = StreamReader::Open(path, AVMEDIA_TYPE_AUDIO);
    if (!reader) return {};
    Resampler resampler;
    Samples samples;
    while (true) {
        const StreamReader::Result result = reader->Next();
        if (result == StreamReader::Result::End) return samples;
        if (result == StreamReader::Result::Damaged || !resampler.Append(reader->Frame(), samples)) return {};
    }
}
