#pragma once

#include <map>
#include <optional>

#include "platform/ui/input.h"

/// Tells which arrow key a stroke of a finger stands for. A stroke counts once, as soon as it is long enough.
class Swipes : public Referable {
public:
    void Listen(Input& input);
    /// The first swipe since the last call, if there was one.
    std::optional<Key> Take();

private:
    void OnTouched(const Touch& touch);
    void OnMoved(const Touch& touch);

    /// Where each finger came down, until it has swiped.
    std::map<int, Vec2> m_Origins;
    std::optional<Key> m_Swiped;
};
