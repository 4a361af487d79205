/*
 * Reads the decoded frames of one stream of an MP4 file. Open() picks the stream, but the decoder
 * is made at the first Next(), which then feeds packets until a frame, the end or an error comes
 * out. The reader owns the FFmpeg objects it frees in its destructor, and FrameSeconds() describes
 * the frame that Next() last left in `m_Frame`.
 */
#include "platform/video/stream_reader.h"

std::unique_ptr<StreamReader> StreamReader::Open(const std::string& path, AVMediaType type) {
    const FFmpeg& av = FFmpeg::Get();
    // Checked before a reader exists, since even its destructor calls FFmpeg.
    if (!av.IsComplete()) return {};
    av.av_log_set_level(AV_LOG_QUIET);

    // The protocol and format are named, so that no file can pass itself off as a playlist or an address.
    std::unique_ptr<StreamReader> reader(new StreamReader);
    const std::string address = "file:" + path;
    if (av.avformat_open_input(&reader->m_Format, address.c_str(), av.av_find_input_format("mp4"), nullptr) < 0)
        return {};
    reader->m_Index = reader->FindStream(type);
    return reader->m_Index >= 0 ? std::move(reader) : nullptr;
}

StreamReader::~StreamReader() {
    m_Av.av_frame_free(&m_Frame);
    m_Av.av_packet_free(&m_Packet);
    m_Av.avcodec_free_context(&m_Decoder);
    m_Av.avformat_close_input(&m_Format);
}

int StreamReader::FindStream(AVMediaType type) const {
    return m_Av.av_find_best_stream(m_Format, type, -1, -1, nullptr, 0);
}

StreamReader::Result StreamReader::Next() {
    if (!m_Decoder && !OpenDecoder()) return Result::Damaged;
    while (true) {
        // Asked before feeding, as one packet may yield several frames. EAGAIN means that the
        // decoder needs more input.
        const int status = m_Av.avcodec_receive_frame(m_Decoder, m_Frame);
        if (status == 0) return Result::Frame;
        if (status == AVERROR_EOF) return Result::End;
        if (status != AVERROR(EAGAIN) || !Feed()) return Result::Damaged;
    }
}

double StreamReader::FrameSeconds() const {
    // Timestamps count units of the time base: 25600 at 1/12800 is 2 seconds.
    return m_Frame->best_effort_timestamp * av_q2d(Stream().time_base);
}

bool StreamReader::SeekBefore(double seconds) {
    // Drops frames from the old position, and lets a decoder that had reached the end take packets
    // again.
    if (m_Decoder) m_Av.avcodec_flush_buffers(m_Decoder);
    // Lands on a key frame at or before the time, so the caller must read on to reach it.
    return m_Av.av_seek_frame(m_Format, m_Index, seconds / av_q2d(Stream().time_base), AVSEEK_FLAG_BACKWARD) >= 0;
}

bool StreamReader::OpenDecoder() {
    const AVCodec* codec = m_Av.avcodec_find_decoder(Stream().codecpar->codec_id);
    m_Decoder = codec ? m_Av.avcodec_alloc_context3(codec) : nullptr;
    if (!m_Decoder || m_Av.avcodec_parameters_to_context(m_Decoder, Stream().codecpar) < 0) return false;
    m_Decoder->pkt_timebase = Stream().time_base;
    return m_Av.avcodec_open2(m_Decoder, codec, nullptr) == 0;
}

/// Gives the decoder the stream's next packet, or tells it that there are no more.
bool StreamReader::Feed() {
    int status = 0;
    do {
        // Releases the previous packet's data, which the next read would otherwise leak.
        m_Av.av_packet_unref(m_Packet);
        status = m_Av.av_read_frame(m_Format, m_Packet);
    } while (status == 0 && m_Packet->stream_index != m_Index);
    if (status < 0 && status != AVERROR_EOF) return false;
    // A null packet starts draining: the decoder gives out the frames it still holds, and then
    // Next() returns End.
    return m_Av.avcodec_send_packet(m_Decoder, status == 0 ? m_Packet : nullptr) == 0;
}
