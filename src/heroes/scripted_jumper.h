#pragma once

#include <string>

#include "platform/scene/maths.h"

/// What `DDJumpToTarget` needs of DD's listener, in the chapters where the story makes him jump.
class ScriptedJumper {
public:
    virtual void Jump() = 0;
    /// A leap that lands on `target`. Only the town has one; elsewhere it is a plain jump.
    virtual void JumpToTarget(Vec3 /*target*/, const std::string& /*seesawChangeState*/) { Jump(); }
    /// Whether the last jump has landed.
    virtual bool CompleteJump() const = 0;

protected:
    ~ScriptedJumper() = default;
};
