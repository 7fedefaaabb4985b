/*
 * Checks easing functions, the names they are parsed from, and keyed animation curves. Single
 * values are compared through a table of points, while a loop over the enum covers the two ends
 * and the name round trip. The curve test covers values at the keys, between them and outside
 * their range.
 */
#include <gtest/gtest.h>

#include "platform/AnimationCurve.h"
#include "platform/Ease.h"

namespace {
struct Point {
    Ease ease;
    float t;
    float want;
};

class EaseAt : public ::testing::TestWithParam<Point> {};

TEST_P(EaseAt, KnownValue) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().want, 1e-4f);
}

// The Back kinds leave the range 0 to 1: OutBack is above 1 at half time and InBack mirrors it
// below 0, so results must not be clamped.
INSTANTIATE_TEST_SUITE_P(
    Points, EaseAt,
    ::testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                      Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::InOutQuad, 0.25f, 0.125f},
                      Point{Ease::InOutQuad, 0.75f, 0.875f}, Point{Ease::InQuart, 0.5f, 0.0625f},
                      Point{Ease::OutQuart, 0.5f, 0.9375f}, Point{Ease::OutCubic, 0.5f, 0.875f},
                      Point{Ease::OutBack, 0.5f, 1.0876975f}, Point{Ease::InBack, 0.5f, -0.0876975f},
                      Point{Ease::OutBounce, 0.5f, 0.765625f}, Point{Ease::InOutSine, 0.5f, 0.5f}));

// Every kind starts at 0 and ends at 1, whatever it does between.
TEST(Ease, EveryKindEndsAtZeroAndOne) {
    // Relies on the enum running from 0 without gaps and on InOutBounce being its last value; a
    // kind added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << EaseName(e);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f) << EaseName(e);
        Ease parsed{};
        EXPECT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
    Ease untouched = Ease::OutBack;
    // A failed parse must leave the caller's value alone, so a default set beforehand survives.
    EXPECT_FALSE(ParseEase("Sideways", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(AnimationCurve, KeysAreInterpolatedAndHeldOutside) {
    // Unsorted on purpose: the curve sorts its keys.
    AnimationCurve c({{1, 2, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 2, 2}});
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(c.Evaluate(3), 2);
    EXPECT_NEAR(AnimationCurve::Linear().Evaluate(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(AnimationCurve::EaseInOut().Evaluate(0.5f), 0.5f, 1e-6f);
    // The curve starts slowly, so early on it lies below the straight line.
    EXPECT_LT(AnimationCurve::EaseInOut().Evaluate(0.1f), 0.1f);
}
}  // namespace
