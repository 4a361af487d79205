#pragma once

#include "platform/skeleton/bone_mirror.h"

/// Keeps a wheeled robot's body square to the line between its wheels. The body's bone points up, at 90°, when level.
class SkeletonUtilityBodyConstraint : public BoneConstraint {
public:
    float smoothTime = 0;
    Ref<BoneMirror> leftWheel, rightWheel;
    SETTINGS(BoneConstraint, smoothTime, leftWheel, rightWheel)

private:
    void OnEnable() override { m_Velocity = 0; }
    float Constrain(float angle) override;

    float m_Velocity = 0;
};
