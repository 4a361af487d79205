#pragma once

#include "platform/ui/label.h"

class AlphaTween;

/// The one line of text along the bottom of the screen, for speakers who have no place for a bubble.
class SubtitleController : public Component {
public:
    Ref<AlphaTween> m_Tween;
    SETTINGS(Component, m_Tween)

    int genID = 0;
    int _contentID = 0;

    /// Replaces whatever line is showing.
    void SetContent(int objectID, int contentID, Label::Overflow overflow);

private:
    void OnCreate() override { m_ContentLbl = Sibling<Label>(); }
    Routine Complete();

    Ref<Label> m_ContentLbl;
    float m_WaitTime = 0;
};
