#include "platform/video/ffmpeg.h"

#include <dlfcn.h>

#include <array>

#include "platform/scene/log.h"
#include "platform/video/video_file.h"

namespace {

void* Load(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY);
    if (!handle) Log::Error("Videos cannot be played: {}", dlerror());
    return handle;
}

}  // namespace

void* FFmpeg::Find(const char* name) {
    // The versions are those of the headers. A search in libavformat reaches libavcodec and libavutil too.
    static const std::array libraries{
        Load("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)),
        Load("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)),
        Load("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)),
    };
    for (void* library : libraries) {
        if (void* function = library ? dlsym(library, name) : nullptr) return function;
    }
    m_Complete = false;
    return nullptr;
}

const FFmpeg& FFmpeg::Get() {
    static const FFmpeg loaded;
    return loaded;
}

std::jthread LoadVideoLibrariesAhead() {
    return std::jthread([] { FFmpeg::Get(); });
}
