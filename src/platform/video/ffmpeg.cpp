/*
 * Finds FFmpeg's functions by name in libraries opened at run time, either on first use or ahead
 * of it on a background thread.
 */
#include "platform/video/ffmpeg.h"

#include <array>
#include <atomic>

#include "platform/storage/late_library.h"
#include "platform/video/video_file.h"

void* FFmpeg::Find(const char* name) {
    // The versions are those of the headers. A search in libavformat reaches libavcodec and libavutil too.
    static const std::array libraries{
        LateLibrary("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), "Videos cannot be played"),
        LateLibrary("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR), "Videos cannot be played"),
        LateLibrary("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), "Videos cannot be played"),
    };
    for (const LateLibrary& library : libraries) {
        if (void* function = library.Find(name)) return function;
    }
    // One missing function marks the whole set unusable.
    m_Complete = false;
    return nullptr;
}

const FFmpeg& FFmpeg::Get() {
    // Built once: a second thread that arrives meanwhile waits for it to finish.
    static const FFmpeg loaded;
    return loaded;
}

namespace {

std::atomic<int> g_LoadingAhead = 0;

}  // namespace

std::jthread LoadVideoLibrariesAhead(std::function<void()> first) {
    // Counted before the thread starts, so VideoLibrariesReady() cannot answer too early. The
    // caller must keep the returned thread, whose destructor joins.
    ++g_LoadingAhead;
    return std::jthread([first = std::move(first)] {
        first();
        FFmpeg::Get();
        --g_LoadingAhead;
    });
}

bool VideoLibrariesReady() {
    return g_LoadingAhead == 0;
}
