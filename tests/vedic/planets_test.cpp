/*
 * Checks that planet placement fills a Reading's longitude, sign-position and short-text tables
 * consistently, using known charts and fixed dates. A helper runs the calculation steps on one
 * Reading in a fixed order. The tests cover table completeness, Ketu lying opposite Rahu, the mean
 * node with no added degree, precession from J2000 to the date, and daylight saving.
 */
#include "vedic/planets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/orbits.h"
#include "model/calculation.h"
#include "model/time_zones.h"
#include "support/births.h"

namespace marsline {
namespace {

// Sets r.Birth before any calculation runs, then fills the ascendant, the Moon and the planets in
// that order on the same Reading, so each test sees every slot filled.
Reading Positions(const BirthData& b) {
    Reading r;
    r.Birth = BirthInstant(b);
    CalcAscendant(b, r);
    CalcMoonPosition(r);
    CalcPlanetPositions(r);
    return r;
}

TEST(CalcPlanetPositions, TablesAreComplete) {
    const Reading r = Positions(test::Delhi1947());
    // Slots 0 to 10 are the bodies; each short text is nine characters, as in "27 Can 59" (two
    // digits, space, three letters, space, two digits).
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(r.PlanetPosText[i].size(), 9u) << i;
        EXPECT_EQ(r.Position[i], ToSignPosition(r.Longitude[i])) << i;
    }
    // The slot after the last body must stay empty.
    EXPECT_EQ(r.PlanetPosText[11], "");
    EXPECT_EQ(r.PlanetPosText[kSun], "27 Can 59");
    EXPECT_EQ(r.PlanetPosText[kMoon], "03 Can 59");
    EXPECT_EQ(r.PlanetPosText[kAscendant], "07 Tau 45");
    EXPECT_EQ(r.PlanetPosText[kMidheaven], "21 Cap 27");
}

TEST(CalcPlanetPositions, KetuOppositeRahu) {
    for (int year : {1901, 1933, 1969, 2000, 2050}) {
        const Reading r = Positions(test::MakeBirth({.Year = year, .Month = 3, .Day = 21, .Hour = 6}));
        // Adding 360 before fmod keeps the difference non-negative; for example, with Rahu at 350
        // and Ketu at 170, 170 - 350 + 360 gives 180.
        const double apart = std::fmod(r.Longitude[kKetu] - r.Longitude[kRahu] + 360, 360.0);
        EXPECT_NEAR(apart, 180, 1e-9) << year;
        // 180 degrees is six whole signs, so both nodes show the same degree within their signs.
        EXPECT_EQ(r.PlanetPosText[kKetu].substr(0, 2), r.PlanetPosText[kRahu].substr(0, 2));
    }
}

TEST(CalcPlanetPositions, MeanNodeWithoutExtraDegree) {
    // At noon UT on 1 January 2000 the mean node is at 125.04 degrees of the equinox of date.
    const Reading r = Positions(test::MakeBirth({.Year = 2000, .Month = 1, .Day = 1, .Hour = 12}));
    // Adding the magnitude of the ayanamsa turns the sidereal node back into a tropical one,
    // whichever sign AyanamsaOffset carries.
    EXPECT_NEAR(r.Longitude[kRahu] + std::fabs(r.AyanamsaOffset), 125.04, 0.01);
}

TEST(CalcPlanetPositions, PlanetsAreBroughtToTheEquinoxOfDate) {
    // The Sun's sidereal place is its J2000 place plus precession minus the ayanamsa of the date.
    const BirthData b = test::MakeBirth({.Year = 1901, .Month = 6, .Day = 1, .Hour = 12});
    const Reading r = Positions(b);
    const CivilDateTime ut = BirthInstant(b).UniversalCivil;
    const double d = DayNumber(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute);
    const double expected =
        GeocentricLongitude(kOrbitEarth, d) + PrecessionSince2000(d / 36525) - std::fabs(r.AyanamsaOffset);
    EXPECT_DOUBLE_EQ(r.Longitude[kSun], expected);
    // At T = -1 the linear term gives -5028.796195 arcseconds and the squared term +1.1054348;
    // their sum divided by 3600 is in degrees.
    EXPECT_NEAR(PrecessionSince2000(-1), -(5028.796195 - 1.1054348) / 3600, 1e-12);
}

TEST(CalcPlanetPositions, PlanetsHonourDaylightSaving) {
    // The same instant entered with and without the saved hour gives the same planets.
    const Reading summer = Positions(test::NewYork1976());
    // The same birth entered as standard time, without the saved hour; all eleven texts must match
    // the summer entry exactly.
    const Reading standard = Positions(test::MakeBirth({.Year = 1976, .Month = 7, .Day = 4, .Hour = 9, .ZoneRow = 27, .LonDeg = 74, .LatDeg = 40, .LatMin = 43}));
    EXPECT_EQ(summer.PlanetPosText, standard.PlanetPosText);
}

}  // namespace
}  // namespace marsline
