#pragma once
/// FFmpeg's libraries, loaded when the first video is opened. Linked in the usual way, they and the hundred others that
/// they need would add some 50 ms to every launch, and their memory to every run, video or no video.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

class FFmpeg {
    /// The function's address, in whichever library has it.
    void* Find(const char* name);

    bool m_Complete = true;

public:
    static const FFmpeg& Get();
    /// None of the functions may be called unless this holds.
    bool IsComplete() const { return m_Complete; }

#define FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(Find(#name))
    FUNCTION(av_channel_layout_default);
    FUNCTION(av_find_best_stream);
    FUNCTION(av_find_input_format);
    FUNCTION(av_frame_alloc);
    FUNCTION(av_frame_free);
    FUNCTION(av_frame_unref);
    FUNCTION(av_log_set_level);
    FUNCTION(av_packet_alloc);
    FUNCTION(av_packet_free);
    FUNCTION(av_packet_unref);
    FUNCTION(av_read_frame);
    FUNCTION(av_seek_frame);
    FUNCTION(avcodec_alloc_context3);
    FUNCTION(avcodec_find_decoder);
    FUNCTION(avcodec_flush_buffers);
    FUNCTION(avcodec_free_context);
    FUNCTION(avcodec_open2);
    FUNCTION(avcodec_parameters_to_context);
    FUNCTION(avcodec_receive_frame);
    FUNCTION(avcodec_send_packet);
    FUNCTION(avformat_close_input);
    FUNCTION(avformat_open_input);
    FUNCTION(swr_alloc);
    FUNCTION(swr_convert_frame);
    FUNCTION(swr_free);
    FUNCTION(sws_freeContext);
    FUNCTION(sws_getCachedContext);
    FUNCTION(sws_scale);
#undef FUNCTION
};
