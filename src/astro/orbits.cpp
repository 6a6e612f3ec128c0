/*
 * Computes geocentric ecliptic longitudes of the planets from mean orbital elements that change
 * linearly with Julian centuries from J2000. For a day number from DayNumber, OrbitalElements
 * gives a body's elements and TrueAnomaly solves Kepler's equation. The heliocentric position is
 * then projected onto the ecliptic, and the Earth's position from EarthHeliocentric is subtracted.
 * Rows are indexed by OrbitBody, so the table's order must match the enum.
 */
#include "astro/orbits.h"

#include <cmath>

#include "base/angles.h"

namespace marsline {

namespace {

struct ElementRow {
    double a0, a1, e0, e1, i0, i1, node0, node1, peri0, peri1, L0, L1;  // angle rates in arcsec/century
};

constexpr ElementRow kElements[6] = {
    {0.38709893, 0.00000066, 0.20563069, 0.00002527, 7.00487, -23.51, 48.33167, -446.30, 77.45645, 573.57,
     252.25084, 538101628.29},
    {0.72333199, 0.00000092, 0.00677323, -0.00004938, 3.39471, -2.86, 76.68069, -996.89, 131.53298, -108.80,
     181.97973, 210664136.06},
    {1.00000011, -0.00000005, 0.01671022, -0.00003804, 0.00005, -46.94, -11.26064, -18228.25, 102.94719,
     1198.28, 100.46435, 129597740.63},
    {1.52366231, -0.00007221, 0.09341233, 0.00011902, 1.85061, -25.47, 49.57854, -1020.19, 336.04084, 1560.78,
     355.45332, 68905103.78},
    {5.20336301, 0.00060737, 0.04839266, -0.00012880, 1.30530, -4.15, 100.55615, 1217.17, 14.75385, 839.93,
     34.40438, 10925078.35},
    {9.53707032, -0.00301530, 0.05415060, -0.00036762, 2.48446, 6.11, 113.71504, -1591.05, 92.43194, -1948.89,
     49.94432, 4401052.95},
};

// Degrees at the epoch plus a rate in arcseconds per century times T, in radians; a rate of 3600
// adds one degree for each century.
double Angle(double value0, double rate, double T) { return (value0 + rate * T / 3600) * kDegToRad; }

}  // namespace

double DayNumber(int year, int month, int day, int hour, int minute) {
    const double h = hour + minute / 60.0;
    const double y = year, m = month;
    // For 2000-01-01 12:00, 734000 - 3500 + 30 + 1 - 730531.5 + 0.5 gives 0, so noon of J2000 is
    // day zero.
    return 367 * y - std::floor(7 * (y + std::floor((m + 9) / 12)) / 4) + std::floor(275 * m / 9) + day -
           730531.5 + h / 24;
}

OrbitalElementSet OrbitalElements(int body, double d) {
    const ElementRow& row = kElements[body];
    const double T = d / 36525;
    return {row.a0 + row.a1 * T,           row.e0 + row.e1 * T,           Angle(row.i0, row.i1, T),
            Angle(row.node0, row.node1, T), Angle(row.peri0, row.peri1, T), Angle(row.L0, row.L1, T)};
}

double ReduceRadians(double x) {
    const double y = x / kTwoPi;
    const double f = std::trunc(y);
    // Keeps the fraction of a turn left after truncating toward zero, then lifts a negative
    // remainder by one turn: -π/2 gives 3π/2.
    double r = (y - f) * kTwoPi;
    if (r < 0) r += kTwoPi;
    return r;
}

double TrueAnomaly(double M, double e) {
    // Newton's method on E - e sin E = M starts from a second-order guess. The half-angle formula
    // below uses next, the last Newton step, whichever way the loop ends.
    double E = M + e * std::sin(M) * (1 + e * std::cos(M));
    double next = E;
    // The bound only guards against a cycle at the last bit; a few rounds converge.
    for (int round = 0; round < 100; ++round) {
        next = E - (E - e * std::sin(E) - M) / (1 - e * std::cos(E));
        if (std::fabs(E - next) <= kKeplerTolerance) break;
        E = next;
    }
    double v = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(next / 2));
    if (v < 0) v += kTwoPi;
    return v;
}

PlanePoint EarthHeliocentric(double d) {
    const OrbitalElementSet earth = OrbitalElements(kOrbitEarth, d);
    const double ME = ReduceRadians(earth.L - earth.Pi);
    const double vE = TrueAnomaly(ME, earth.e);
    const double rE = earth.a * (1 - earth.e * earth.e) / (1 + earth.e * std::cos(vE));
    return {rE * std::cos(earth.Pi + vE), rE * std::sin(earth.Pi + vE)};
}

double GeocentricLongitude(int body, double d, const PlanePoint& earth) {
    double x = 0, y = 0;
    // For the Earth, x and y stay at the Sun's place (0, 0), so the result is the Sun's geocentric
    // longitude.
    if (body != kOrbitEarth) {
        const OrbitalElementSet p = OrbitalElements(body, d);
        const double M = ReduceRadians(p.L - p.Pi);
        const double v = TrueAnomaly(M, p.e);
        const double rad = p.a * (1 - p.e * p.e) / (1 + p.e * std::cos(v));
        const double u = v + p.Pi - p.Omega;
        x = rad * (std::cos(p.Omega) * std::cos(u) - std::sin(u) * std::sin(p.Omega) * std::cos(p.i));
        y = rad * (std::sin(p.Omega) * std::cos(u) + std::sin(u) * std::cos(p.Omega) * std::cos(p.i));
    }
    return WrapDegrees(ArcTan2(y - earth.y, x - earth.x) * 180 / kPi);
}

double GeocentricLongitude(int body, double d) { return GeocentricLongitude(body, d, EarthHeliocentric(d)); }

}  // namespace marsline
