/*
 * Makes the skeleton, bone follower and bone mirror available as content types in one call.
 */
#include "platform/skeleton/register.h"

#include "platform/content/types.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/bone_mirror.h"
#include "platform/skeleton/skeleton.h"

void RegisterSkeleton(Types& types) {
    types.Add<Skeleton, BoneFollower, BoneMirror>();
}
