/*
 * Formats a message and passes the finished text to `Write`; the formatting is done even for a
 * line that the level then drops.
 */
#pragma once
/// The game's log, on standard error.

#include <fmt/core.h>

#include <string_view>

namespace Log {

// `Silent` serves as a threshold for `SetLevel`: none of the other three gets through it.
enum class Level { Info, Warning, Error, Silent };

void Write(Level level, std::string_view line);
/// Drops the lines below `level`.
void SetLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
