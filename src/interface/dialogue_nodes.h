#pragma once
/// The story's nodes for speaking lines and showing hint icons.

#include "interface/dialogue_mgr.h"
#include "platform/trees/node.h"
#include "platform/trees/shared.h"

/// Shows a line, and waits until it is done.
class PlayDialogue : public Node {
public:
    struct Line : BubbleOptions {
        Shared<int> objectID;
        int dialogueID = 0;
        bool dontNeedWait = false;
        bool subtitle = false;
        /// The bubble stands at `viewPos` on the screen, rather than at a speaker.
        bool useViewPos = false;
        Vec3 viewPos{0};
        SETTINGS(BubbleOptions, objectID, dialogueID, dontNeedWait, subtitle, useViewPos, viewPos)
    } dialogue;

    /// Content writes the line's members as the node's own.
    template <class Visitor>
    void VisitSettings(Visitor& visitor) {
        dialogue.VisitSettings(visitor);
    }
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;
    int Show() const;

    bool m_Execute = false;
    int m_GenID = DialogueMgr::kNoLine;
};

/// Waits until the newest bubble, or the subtitle, has shown this text to its end.
class WaitDialogue : public Node {
public:
    int dialogueID = 0;
    bool waitSubtitle = false;
    SETTINGS(Node, dialogueID, waitSubtitle)
    void Lint() override;

private:
    Status Tick() override;
};

/// Waits until the player has closed the bubble that asks for a press.
class ClickDialogue : public Node {
    Status Tick() override;
};

/// Has the first bubble laid out at the scene's start, where the delay does not show.
class Optimize : public Node {
    Status Tick() override;
};

class PlayHint : public Node {
public:
    struct Hint {
        int objectID = 0;
        std::string hintName;
        float time = 0;
        bool needWait = false;
        RECORD(objectID, hintName, time, needWait)
    } hint;

    /// Content writes the hint's members as the node's own.
    template <class Visitor>
    void VisitSettings(Visitor& visitor) {
        hint.VisitSettings(visitor);
    }
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};
