#include "base/angles.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

TEST(WrapDegrees, IntoOneTurnKeepingThreeSixty) {
    EXPECT_DOUBLE_EQ(WrapDegrees(-3.5), 356.5);
    EXPECT_DOUBLE_EQ(WrapDegrees(360), 360);
    EXPECT_DOUBLE_EQ(WrapDegrees(361), 1);
    EXPECT_DOUBLE_EQ(WrapDegrees(-400), 320);
    EXPECT_DOUBLE_EQ(WrapDegrees(1085), 5);
}

TEST(ReduceBelow360, FromAboveOnly) {
    EXPECT_DOUBLE_EQ(ReduceBelow360(360), 0);
    EXPECT_DOUBLE_EQ(ReduceBelow360(725), 5);
    EXPECT_DOUBLE_EQ(ReduceBelow360(-10), -10);
}

TEST(ArcTan2, QuadrantsAndAxesAgreeWithTheLibrary) {
    const double points[][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, -1}, {2, 0}, {-2, 0}, {0, 0}, {0.3, -7}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p[0] << ", " << p[1]);
        EXPECT_NEAR(ArcTan2(p[0], p[1]), std::atan2(p[0], p[1]), 1e-13);
    }
}

TEST(AngleConstants, CloseToTheExactValues) {
    EXPECT_NEAR(kPi, M_PI, 1e-14);
    EXPECT_NEAR(kDegToRad * 180, M_PI, 1e-13);
    EXPECT_NEAR(kRadToDeg * M_PI, 180, 1e-11);
}

}  // namespace
}  // namespace marsline
