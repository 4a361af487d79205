/*
 * Numbers layer names in order of first use and turns a number back into its name.
 */
#include "platform/scene/layer.h"

#include <algorithm>
#include <deque>
#include <string>

#include "platform/scene/fault.h"

namespace {

/// Shared by every world, so that a mask can be a constant.
std::deque<std::string>& Names() {
    // First, so that a default `Layer`, whose index is 0, has this name.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    std::deque<std::string>& names = Names();
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // Indexes stop at 63, the last bit of a mask; a known name still resolves when the list is
    // full.
    if (index == kLimit) ThrowFault("there is no room for layer \"{}\": the limit is {}", name, kLimit);
    if (index == std::ssize(names)) names.emplace_back(name);
    m_Index = static_cast<std::uint8_t>(index);
}

std::string_view Layer::Name() const {
    return Names()[m_Index];
}
