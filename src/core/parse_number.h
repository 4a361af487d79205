#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// A decimal number with an optional sign and spaces around it; nothing if the text is anything else.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || stop != text.end()) return {};
    return value;
}
