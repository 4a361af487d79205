/*
 * Moves a walker one frame toward a target, with x alone deciding arrival.
 */
#include "chapters/ch09_10/finale/walk_to_point.h"

#include <cmath>

#include "platform/scene/clock.h"

namespace {

constexpr float kThere = 0.02f;

}  // namespace

bool StepTowards(Object& walker, Vec3 target, float speed) {
    const Vec3 from = walker.Position();
    const float dx = target.x - from.x;
    if (std::abs(dx) < kThere) return true;
    const float stride = speed * Time::Delta();
    Vec3 to = from + Vec3(dx < 0 ? -stride : stride, 0, 0) + Normalized(target - from) * stride;
    // The product turns negative once x passes the target: from 0.97 to 1.01 around 1 gives 0.03
    // times -0.01.
    if ((target.x - to.x) * dx <= 0) to.x = target.x;
    walker.SetPosition(to);
    return false;
}
