#pragma once
/// Content faults: mistakes in what was authored. Each is logged once, with whose callback met it, and the game
/// carries on; `playtest` fails on the first.

#include <fmt/core.h>

#include <cstddef>
#include <stdexcept>
#include <string>

/// A place in a content file.
struct Origin {
    const char* file = nullptr;
    int line = 0;

    /// "file:line: ", or nothing for what was made in code.
    std::string Prefix() const;
};

class ContentFault : public std::runtime_error {
public:
    ContentFault(Origin where, const std::string& what) : std::runtime_error(what), origin(where) {}
    Origin origin;
};

/// Logs the fault and returns. One without an origin is blamed on the running callback.
void ReportFault(const ContentFault& fault);

template <class... Args>
void ReportFault(fmt::format_string<Args...> format, Args&&... args) {
    ReportFault(ContentFault({}, fmt::format(format, std::forward<Args>(args)...)));
}

/// Abandons the running callback; the platform reports the fault at its edge.
template <class... Args>
[[noreturn]] void ThrowFault(fmt::format_string<Args...> format, Args&&... args) {
    throw ContentFault({}, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`, and reports a fault that it throws instead of passing it on.
template <class Function>
void ReportingFaults(const Function& action) {
    try {
        action();
    } catch (const ContentFault& fault) {
        ReportFault(fault);
    }
}

/// `list[index]`, or a content fault when the index is out of range.
template <class List>
decltype(auto) At(List&& list, std::ptrdiff_t index) {
    if (index < 0 || index >= std::ssize(list)) ThrowFault("index {} is outside a list of {}", index, list.size());
    return list[index];
}
