/*
 * Checks the Bezier functions against results found another way: the closed forms against the
 * overload that takes a vector of points, the derivatives against differences between nearby
 * points, and the angles against known directions. Both the three-point and the four-point
 * overloads are covered. Only the angle test needs a world, because it passes an object whose
 * transform matters.
 */
#include "core/bezier_util.h"

#include "support/test_world.h"

using namespace BezierUtil;

namespace {

constexpr Vec3 a{0, 0, 0}, b{1, 3, 0}, c{4, 3, 1}, d{5, -1, 2};

TEST(Bezier, TheClosedFormsAgreeWithRepeatedInterpolationAndWithTheirSlopes) {
    // The slope is measured from t - h to t + h, so the ends are sampled at -0.01 and 1.01. The
    // curves must not clamp t, or the measured slope there would be about half the real one.
    constexpr float h = 0.01f;
    for (const float t : {0.f, 0.3f, 1.f}) {
        EXPECT_LT(glm::distance(BezierCurve(a, b, c, t), BezierCurve(std::vector{a, b, c}, t)), 1e-5f);
        EXPECT_LT(glm::distance(BezierCurve(a, b, c, d, t), BezierCurve(std::vector{a, b, c, d}, t)), 1e-5f);
        const Vec3 quadratic = (BezierCurve(a, b, c, t + h) - BezierCurve(a, b, c, t - h)) / (2 * h);
        const Vec3 cubic = (BezierCurve(a, b, c, d, t + h) - BezierCurve(a, b, c, d, t - h)) / (2 * h);
        EXPECT_LT(glm::distance(GetDerivative(a, b, c, t), quadratic), 0.01f);
        EXPECT_LT(glm::distance(GetDerivative(a, b, c, d, t), cubic), 0.01f);
    }
    // The cubic derivative, unlike the curve, does hold t at 1.
    EXPECT_EQ(GetDerivative(a, b, c, d, 1.5f), GetDerivative(a, b, c, d, 1));
}

TEST(Bezier, AnglesFollowTheTransformsTurnButNotItsPlace) {
    TestWorld world;
    Object& pipe = Object::Create("Pipe");
    pipe.SetPosition({7, 7, 7});
    const Vec3 right{1, 0, 0};
    // The same line along x reads 90 with three points and 0 with four. Turning the pipe by -30
    // lowers the first to 60 and raises the second to 30.
    EXPECT_NEAR(GetAngle(a, right, 2.f * right, 0.5f, pipe), 90, 0.1f);
    EXPECT_NEAR(GetAngle(a, right, 2.f * right, 3.f * right, 0.5f, pipe), 0, 0.1f);
    pipe.SetRotation({0, 0, -30});
    EXPECT_NEAR(GetAngle(a, right, 2.f * right, 0.5f, pipe), 60, 0.1f);
    EXPECT_NEAR(GetAngle(a, right, 2.f * right, 3.f * right, 0.5f, pipe), 30, 0.1f);
}

}  // namespace
