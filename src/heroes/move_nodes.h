#pragma once
/// The story's steps that send a hero or Jamie somewhere, and wait for them to get there.

#include <string>

#include "platform/scene/maths.h"
#include "platform/trees/node.h"

class Character;

/// Walks a hero to a named point, or puts any other skeleton there. If the hero has a `curInteractive`, the point is
/// one of that object's.
class MoveToPosition : public Node {
public:
    struct Data {
        int objectID = 0;
        std::string positionName;
        float time = 0;
        /// The hero ends up facing left if `moveFlip`; at a `curInteractive`, the way it faces if `moveFlip`.
        bool checkMoveFlip = false;
        bool moveFlip = false;
        bool resetCameraTargetPoint = false;
        /// The hero keeps his own height and depth.
        bool moveHorizontal = false;
        /// Unless absolute, the offset is for coming from the left; it is mirrored for coming from the right, and the
        /// hero ends up facing the point.
        bool absolutelyOffset = false;
        Vec3 offset{0};
        /// At walking speed, whatever `time` says.
        bool useSpeed = false;
        bool dontNeedWait = false;
        bool useGravity = false;
        RECORD(objectID, positionName, time, checkMoveFlip, moveFlip, resetCameraTargetPoint, moveHorizontal,
               absolutelyOffset, offset, useSpeed, dontNeedWait, useGravity)
    };
    Data data;

    /// Content writes the members of `data` directly.
    template <class Visitor>
    void VisitSettings(Visitor& visitor) {
        data.VisitSettings(visitor);
    }
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;
    Status PlaceSkeleton() const;
    void Send(Character& hero) const;

    bool m_Execute = false;
};

/// Flies Jamie to a named point, or puts her there.
class JamieMoveToPosition : public Node {
public:
    std::string positionName;
    bool checkFinalFlip = false;
    bool finalFlip = false;
    bool useSpeed = false;
    bool followWhenComplete = false;
    float speedMult = 1;
    bool dontNeedWait = false;
    bool forceJamiePos = false;
    bool forceFollow = false;
    SETTINGS(Node, positionName, checkFinalFlip, finalFlip, useSpeed, followWhenComplete, speedMult, dontNeedWait,
             forceJamiePos, forceFollow)
    void Lint() override;

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};

/// Has DD jump, and waits until he has landed. His listener must be a `ScriptedJumper`.
class DDJumpToTarget : public Node {
public:
    /// Where he lands; zero for a plain jump.
    Vec3 target{0};
    /// What the seesaw plays when he does.
    std::string SeesawChangeState;
    /// 0 in the town, the only place where `target` counts.
    int scene = 0;
    SETTINGS(Node, target, SeesawChangeState, scene)

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    bool m_Execute = false;
};
