/*
 * Sends finished lines to one shared spdlog logger, translating the game's levels into the
 * library's.
 */
#include "platform/scene/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

spdlog::logger& Logger() {
    // Built once, on first use: spdlog refuses a second logger registered under the same name.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("cogmates");
        made->set_pattern("%^%l:%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum Translate(Log::Level level) {
    switch (level) {
        case Log::Level::Info: return spdlog::level::info;
        case Log::Level::Warning: return spdlog::level::warn;
        case Log::Level::Error: return spdlog::level::err;
        // `Silent` lands here, and as a threshold it drops everything.
        default: return spdlog::level::off;
    }
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    // The line is not a format string, so braces in it are printed as they stand.
    Logger().log(Translate(level), line);
}

void Log::SetLevel(Level level) {
    Logger().set_level(Translate(level));
}
