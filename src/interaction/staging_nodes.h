#pragma once
/// The story's steps that turn, move and size its figures, and its tests of how they stand.

#include <string>
#include <vector>

#include "platform/scene/maths.h"
#include "platform/trees/node.h"

/// Turns a skeleton to face the first target that is given, or else to `flip`.
class SkeletonFlip : public Node {
public:
    int objectID = 0;
    bool flip = false;
    float targetX = 0;
    int targetObjectID = 0;
    /// Turns it the other way instead.
    bool opposite = false;
    int targetTriggerID = 0;
    SETTINGS(Node, objectID, flip, targetX, targetObjectID, opposite, targetTriggerID)
    void Lint() override;

private:
    Status Tick() override;
    bool FacesLeftFrom(float x) const;
};

/// Whether a skeleton faces left.
class CheckSkeletonFlip : public Node {
public:
    int objectID = 0;
    SETTINGS(Node, objectID)
    void Lint() override;

private:
    Status Tick() override;
};

/// Whether a skeleton is above one height, below another, or both.
class CheckSkeletonHeight : public Node {
public:
    int id = 0;
    bool checkMore = false;
    float moreNum = 0;
    bool checkLess = false;
    float lessNum = 0;
    SETTINGS(Node, id, checkMore, moreNum, checkLess, lessNum)
    void Lint() override;

private:
    Status Tick() override;
};

/// Asks a skeleton's listener to walk to a point. With `dontNeedWait` it does so only the first time it runs.
class SkeletonMoveTo : public Node {
public:
    struct Data {
        int objectID = 0;
        std::string positionName;
        bool finalFlipx = false;
        bool dontNeedWait = false;
        bool instantaneous = false;
        bool opposite = false;
        RECORD(objectID, positionName, finalFlipx, dontNeedWait, instantaneous, opposite)
    };

    Data data;
    SETTINGS(Node, data)
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};

/// Lets a hero's wheels or feet move apart from what the rest of the body plays, or joins them again.
class SplitBody : public Node {
public:
    struct Data {
        int objectID = 0;
        bool split = false;
        RECORD(objectID, split)
    };

    std::vector<Data> dataList;
    SETTINGS(Node, dataList)
    void Lint() override;

private:
    Status Tick() override;
};

class SetScale : public Node {
public:
    std::string targetParentName;
    std::string targetName;
    Vec3 localScale{1};
    SETTINGS(Node, targetParentName, targetName, localScale)
    void Lint() override;

private:
    Status Tick() override;
};
