#pragma once

#include <optional>
#include <string_view>

/// The value of a sum such as "(3 - 0.5) / -2". Empty if it is malformed or has no finite value.
std::optional<double> Calculate(std::string_view sum);
