#include "base/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

// The definitions, one turn at a time.
double WrapByTurns(double x) {
    while (x < 0) x += 360;
    while (x > 360) x -= 360;
    return x;
}

double ReduceByTurns(double x) {
    while (x >= 360) x -= 360;
    return x;
}

TEST(WrapDegrees, ManyTurnsAtOnceGiveTheSameBitsAsOneByOne) {
    std::vector<double> values;
    // Either side of every whole turn out to thousands of turns, where rounding or an
    // off-by-one in the turns taken at once would show.
    for (int k = -3000; k <= 3000; ++k) {
        const double turn = 360.0 * k;
        for (double x : {turn, std::nextafter(turn, -1e9), std::nextafter(turn, 1e9), turn + 1e-9, turn - 1e-9,
                         turn + 180, turn + 359.9999999999})
            values.push_back(x);
    }
    // Spread over sizes, as the Moon's mean longitude and the sidereal time reach them.
    std::mt19937_64 random(14);
    std::uniform_real_distribution<double> exponent(-12, 6.5);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::pow(10.0, exponent(random));
        values.push_back(x);
        values.push_back(-x);
    }
    for (double x : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << x);
        EXPECT_EQ(std::signbit(WrapDegrees(x)), std::signbit(WrapByTurns(x)));
        EXPECT_EQ(WrapDegrees(x), WrapByTurns(x));
        EXPECT_EQ(ReduceBelow360(x), ReduceByTurns(x));
    }
    // Far out, where turning one at a time would take too long to compare: the remainder is exact.
    EXPECT_EQ(WrapDegrees(1e15 + 0.5), 280.5);
    EXPECT_EQ(WrapDegrees(-1e15 - 0.5), 79.5);
    EXPECT_EQ(ReduceBelow360(1e15 + 0.5), 280.5);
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
