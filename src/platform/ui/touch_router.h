#pragma once

#include <map>
#include <vector>

#include "platform/ui/click_area.h"
#include "platform/ui/input.h"

/// Hands each touch to the click area on which it began.
class TouchRouter : public Service {
public:
    TouchRouter();

    /// Those that are running, in the order they were enabled.
    std::vector<Ref<ClickArea>> areas;

private:
    struct Grip {
        Ref<ClickArea> area;
        Vec2 start{0}, last{0};
        bool dragged = false, strayed = false;
    };

    void Press(const Touch& touch);
    void Drag(const Touch& touch);
    void Lift(const Touch& touch);

    std::map<int, Grip> m_Grips;
};
