#pragma once
/// FFmpeg's libraries, loaded when the first video is opened. Linked in the usual way, they and the hundred others that
/// they need would add some 50 ms to every launch, and their memory to every run, video or no video.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/storage/late_library.h"

class FFmpeg {
    /// The function's address, in whichever library has it.
    void* Find(const char* name);

    bool m_Complete = true;

public:
    static const FFmpeg& Get();
    /// None of the functions may be called unless this holds.
    bool IsComplete() const { return m_Complete; }

    LATE_FUNCTION(av_channel_layout_default);
    LATE_FUNCTION(av_find_best_stream);
    LATE_FUNCTION(av_find_input_format);
    LATE_FUNCTION(av_frame_alloc);
    LATE_FUNCTION(av_frame_free);
    LATE_FUNCTION(av_frame_unref);
    LATE_FUNCTION(av_log_set_level);
    LATE_FUNCTION(av_packet_alloc);
    LATE_FUNCTION(av_packet_free);
    LATE_FUNCTION(av_packet_unref);
    LATE_FUNCTION(av_read_frame);
    LATE_FUNCTION(av_seek_frame);
    LATE_FUNCTION(avcodec_alloc_context3);
    LATE_FUNCTION(avcodec_find_decoder);
    LATE_FUNCTION(avcodec_flush_buffers);
    LATE_FUNCTION(avcodec_free_context);
    LATE_FUNCTION(avcodec_open2);
    LATE_FUNCTION(avcodec_parameters_to_context);
    LATE_FUNCTION(avcodec_receive_frame);
    LATE_FUNCTION(avcodec_send_packet);
    LATE_FUNCTION(avformat_close_input);
    LATE_FUNCTION(avformat_open_input);
    LATE_FUNCTION(swr_alloc);
    LATE_FUNCTION(swr_convert_frame);
    LATE_FUNCTION(swr_free);
    LATE_FUNCTION(sws_freeContext);
    LATE_FUNCTION(sws_getCachedContext);
    LATE_FUNCTION(sws_scale);
};
