/*
 * Works out the Moon's tropical longitude from a short lunar series and shifts it into the
 * sidereal zodiac with a J2000-based offset. TropicalMoonLongitude adds the table's sine terms to
 * the mean longitude. SiderealMoonLongitude adds AyanamsaOffset2000 and lifts a negative result by
 * one turn.
 */
#include "astro/moon.h"

#include <cmath>

#include "base/angles.h"

namespace marsline {

namespace {

// Integer multipliers of the arguments D, M, M' and F, and the size of the term in degrees.
struct LunarTerm {
    int d, m, mp, f;
    double coefficient;
};

// The 25 largest terms of the longitude series; rows with an M multiplier are scaled by E.
constexpr LunarTerm kLunarTerms[] = {
    {0, 0, 1, 0, 6.288774},   {2, 0, -1, 0, 1.274027},  {2, 0, 0, 0, 0.658314},
    {0, 0, 2, 0, 0.213618},   {0, 1, 0, 0, -0.185116},  {0, 0, 0, 2, -0.114332},
    {2, 0, -2, 0, 0.058793},  {2, -1, -1, 0, 0.057066}, {2, 0, 1, 0, 0.053322},
    {2, -1, 0, 0, 0.045758},  {0, 1, -1, 0, -0.040923}, {1, 0, 0, 0, -0.034720},
    {0, 1, 1, 0, -0.030383},  {2, 0, 0, -2, 0.015327},  {0, 0, 1, 2, -0.012528},
    {0, 0, 1, -2, 0.010980},  {4, 0, -1, 0, 0.010675},  {0, 0, 3, 0, 0.010034},
    {4, 0, -2, 0, 0.008548},  {2, 1, -1, 0, -0.007888}, {2, 1, 0, 0, -0.006766},
    {1, 0, -1, 0, -0.005163}, {1, 1, 0, 0, 0.004987},   {2, -1, 1, 0, 0.004036},
    {2, 0, 2, 0, 0.003994},
};

}  // namespace

double TropicalMoonLongitude(double T) {
    const double Lp = 218.3164591 + 481267.88134236 * T;
    const double D = (297.8502042 + 445267.1115168 * T) * kDegToRad;
    const double M = (357.5291092 + 35999.0502909 * T) * kDegToRad;
    const double Mp = (134.9634114 + 477198.8676313 * T) * kDegToRad;
    const double F = (93.2720993 + 483202.0175273 * T) * kDegToRad;
    // E changes with T. Rows with a nonzero m are multiplied by E once, and the table holds only m
    // of 0 or ±1.
    const double E = 1 - 0.002516 * T - 0.0000074 * T * T;

    double sum = 0;
    for (const LunarTerm& t : kLunarTerms) {
        double term = t.coefficient * std::sin(t.d * D + t.m * M + t.mp * Mp + t.f * F);
        if (t.m != 0) term *= E;
        sum += term;
    }
    return WrapDegrees(Lp + sum);
}

double AyanamsaOffset2000(double T) {
    const double omega = 125.044555 - 1934.1361849 * T + 0.0020762 * T * T;
    const double L = 280.466449 + 36000.7698231 * T + 0.0003106 * T * T;
    const double N = 17.23 * std::sin(omega * kDegToRad) + 1.27 * std::sin(2 * L * kDegToRad);
    const double P = T * (5025.64 + 1.11 * T);
    return (N - P - 85886.27) / 3600;
}

double SiderealMoonLongitude(double T) {
    double lambda = TropicalMoonLongitude(T) + AyanamsaOffset2000(T);
    // Only a negative sum is lifted, and by a single turn; a sum of 360 or more is left as it is.
    if (lambda < 0) lambda += 360;
    return lambda;
}

}  // namespace marsline
