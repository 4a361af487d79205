#pragma once
/// The story sending one of the finale's two Jamies to a named place: the order is given once, the node waits until
/// she rests there, and may turn her to face a set way at the end.

#include <cstdint>
#include <string>

#include "heroes/character.h"
#include "platform/trees/node.h"

class MoveToPlace : public Node {
public:
    std::string positionName;
    bool checkFinalFlip = false;
    bool finalFlip = false;
    SETTINGS(Node, positionName, checkFinalFlip, finalFlip)

protected:
    /// Whom the order is for, if she is there.
    virtual Ref<Character> Walker() = 0;
    /// What the node answers while she is not.
    virtual Status WithoutWalker() const = 0;
    virtual bool Rests(const Character& walker) const = 0;
    /// The frame in which the order was given.
    std::int64_t OrderFrame() const { return m_OrderFrame; }

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
    std::int64_t m_OrderFrame = 0;
};
