#pragma once

#include <cmath>

namespace marsline {

// The formulas were fitted with these rounded constants; the full-precision
// values would move results in their last digits, so they stay as they are.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kDegToRad = 0.0174532925199433;
inline constexpr double kRadToDeg = 57.2957795130823;

// Below this size x and 360 are both whole multiples of x's last place, so
// adding or taking away a turn is exact as long as the result does not pass
// zero: many turns can then be taken in one step with the same result. (The
// Moon's mean longitude lies hundreds of turns out.)
inline constexpr double kExactTurnsBelow = 0x1p52;

// Into 0..360 by whole turns; 360 itself stays 360.
inline double WrapDegrees(double x) {
    // All but the last two turns at once; the turn that may round is still added alone.
    if (x < -720 && x > -kExactTurnsBelow) x += 360 * (std::floor(-x / 360) - 1);
    while (x < 0) x += 360;
    if (x > 1080 && x < kExactTurnsBelow) x -= 360 * (std::floor(x / 360) - 2);
    while (x > 360) x -= 360;
    return x;
}

// Removes whole turns from above only, leaving x below 360; a negative x is kept.
inline double ReduceBelow360(double x) {
    if (x > 1080 && x < kExactTurnsBelow) x -= 360 * (std::floor(x / 360) - 2);
    while (x >= 360) x -= 360;
    return x;
}

// Direction of (x, y) in radians, -pi up to pi, from the arctangent alone.
inline double ArcTan2(double y, double x) {
    if (x > 0) return std::atan(y / x);
    if (x == 0) return y == 0 ? 0 : (y > 0 ? kPi / 2 : -kPi / 2);
    const double a = kPi - std::atan(std::fabs(y / x));
    return y >= 0 ? a : -a;
}

}  // namespace marsline
