#include "astro/orbits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/angles.h"

namespace marsline {
namespace {

TEST(DayNumber, CountsFromNoonOfTheFirstOf2000) {
    EXPECT_DOUBLE_EQ(DayNumber(2000, 1, 1, 12, 0), 0);
    EXPECT_DOUBLE_EQ(DayNumber(2000, 1, 1, 0, 0), -0.5);
    EXPECT_DOUBLE_EQ(DayNumber(2000, 3, 1, 12, 0), 60);  // through a leap February
    EXPECT_DOUBLE_EQ(DayNumber(1999, 12, 31, 18, 0), -0.75);
}

TEST(OrbitalElements, DistancesAgreeWithAFullModel) {
    // Heliocentric distances in AU at 2000 January 1, 12h UT, from the elements, against
    // astronomy-engine 2.1.19 (HelioVector, the full VSOP87 model).
    struct Row {
        int body;
        double au;
    };
    for (const Row& row : {Row{kOrbitMercury, 0.46648}, Row{kOrbitVenus, 0.72021}, Row{kOrbitEarth, 0.98331},
                           Row{kOrbitMars, 1.39120}, Row{kOrbitJupiter, 4.96549}, Row{kOrbitSaturn, 9.18364}}) {
        const OrbitalElementSet p = OrbitalElements(row.body, 0);
        const double v = TrueAnomaly(ReduceRadians(p.L - p.Pi), p.e);
        // Mean elements leave out the pull of Jupiter on Saturn, worth about 0.014 AU here.
        EXPECT_NEAR(p.a * (1 - p.e * p.e) / (1 + p.e * std::cos(v)), row.au, 0.02) << row.body;
    }
}

TEST(ReduceRadians, IntoOneTurn) {
    EXPECT_NEAR(ReduceRadians(-0.5), 5.78318530717958, 1e-14);
    EXPECT_NEAR(ReduceRadians(1.0), 1.0, 1e-15);
    EXPECT_NEAR(ReduceRadians(3 * kTwoPi + 0.25), 0.25, 1e-12);
}

TEST(TrueAnomaly, CircularOrbitGivesTheMeanAnomaly) {
    for (double M : {0.1, 1.0, 2.5, 4.0, 6.0}) EXPECT_NEAR(TrueAnomaly(M, 0), M, 1e-12);
    // Kepler's equation holds for the eccentric anomaly behind the result.
    const double e = 0.2, M = 1.3;
    const double v = TrueAnomaly(M, e);
    const double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(v / 2));
    EXPECT_NEAR(E - e * std::sin(E), M, 1e-12);
}

TEST(GeocentricLongitude, SunIsOppositeTheEarthsHeliocentricPlace) {
    for (double d : {-30000.0, -1234.5, 0.0, 8000.25}) {
        const OrbitalElementSet earth = OrbitalElements(kOrbitEarth, d);
        const double v = TrueAnomaly(ReduceRadians(earth.L - earth.Pi), earth.e);
        double helio = std::fmod((earth.Pi + v) * 180 / kPi, 360.0);
        if (helio < 0) helio += 360;
        const double sun = GeocentricLongitude(kOrbitEarth, d);
        EXPECT_NEAR(std::fmod(sun - helio + 360, 360.0), 180, 1e-9);
    }
}

TEST(GeocentricLongitude, NearAPreciseEphemerisAtJ2000) {
    // Mean equinox of J2000; the model stays within a few tenths of a degree here.
    EXPECT_NEAR(GeocentricLongitude(kOrbitEarth, 0), 280.37, 0.05);
    EXPECT_NEAR(GeocentricLongitude(kOrbitMars, 0), 327.96, 0.1);
    EXPECT_NEAR(GeocentricLongitude(kOrbitJupiter, 0), 25.25, 0.3);
    EXPECT_NEAR(GeocentricLongitude(kOrbitSaturn, 0), 40.40, 0.3);
}

}  // namespace
}  // namespace marsline
