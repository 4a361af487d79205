#pragma once

#include "platform/scene/component.h"

/// Lets the player drag `content` up and down within this object's clipping panel, as far as it has more to show.
/// Any click area on or below the object gives a grip.
class ScrollView : public Component {
public:
    Ref<Object> content;
    SETTINGS(Component, content)

    /// Upward, in canvas units.
    void ScrollBy(float distance);
    /// Puts the content back where it was authored.
    void ResetPosition() { ScrollTo(0); }
    METHODS(Component, ResetPosition)

private:
    void ScrollTo(float offset);

    float m_Offset = 0;
};
