#include "vedic/planets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/ascendant.h"
#include "astro/moon.h"
#include "astro/orbits.h"
#include "entry/time_zones.h"

namespace marsline {
namespace {

BirthData Birth(int year, int month, int day, int hour, int zoneRow, bool east, bool dst = false) {
    BirthData b;
    b.Year = year;
    b.Month = month;
    b.Day = day;
    b.Hour = hour;
    ApplyZoneRow(zoneRow, b);
    b.LongitudeDegrees = 10;
    b.IsEast = east;
    b.IsDaylightSaving = dst;
    return b;
}

Reading Positions(const BirthData& b) {
    Reading r;
    CalcAscendant(b, r);
    CalcMoonPosition(b, r);
    CalcPlanetPositions(b, r);
    return r;
}

TEST(CalcPlanetPositions, TablesAreComplete) {
    BirthData delhi = Birth(1947, 8, 15, 0, 34, true);
    delhi.LongitudeDegrees = 77;
    delhi.LongitudeMinutes = 13;
    delhi.LatitudeDegrees = 28;
    delhi.LatitudeMinutes = 39;
    const Reading r = Positions(delhi);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(r.PlanetPosText[i].size(), 9u) << i;
        EXPECT_EQ(r.PlanetSanskritName[i], kSanskritBodyNames[i]);
    }
    EXPECT_EQ(r.PlanetPosText[11], "");
    EXPECT_EQ(r.PlanetPosText[kSun], "27 Can 59");
    EXPECT_EQ(r.PlanetPosText[kMoon], "03 Can 59");
    EXPECT_EQ(r.PlanetPosText[kAscendant], "07 Tau 45");
    EXPECT_EQ(r.PlanetPosText[kMidheaven], "21 Cap 27");
}

TEST(CalcPlanetPositions, KetuOppositeRahu) {
    for (int year : {1901, 1933, 1969, 2000, 2050}) {
        const Reading r = Positions(Birth(year, 3, 21, 6, 29, false));
        const double apart = std::fmod(r.Longitude[kKetu] - r.Longitude[kRahu] + 360, 360.0);
        EXPECT_NEAR(apart, 180, 1e-9) << year;
        EXPECT_EQ(r.PlanetPosText[kKetu].substr(0, 2), r.PlanetPosText[kRahu].substr(0, 2));
    }
}

TEST(CalcPlanetPositions, MeanNodeWithoutExtraDegree) {
    // At noon UT on 1 January 2000 the mean node is at 125.04 degrees of the equinox of date.
    const Reading r = Positions(Birth(2000, 1, 1, 12, 29, false));
    EXPECT_NEAR(r.Longitude[kRahu] + std::fabs(r.AyanamsaOffset), 125.04, 0.01);
}

TEST(CalcPlanetPositions, PlanetsAreBroughtToTheEquinoxOfDate) {
    // The Sun's sidereal place is its J2000 place plus precession minus the ayanamsa of the date.
    const BirthData b = Birth(1901, 6, 1, 12, 29, false);
    const Reading r = Positions(b);
    const CivilDateTime ut = UniversalDateTime(b);
    const double d = DayNumber(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute);
    const double expected =
        GeocentricLongitude(kOrbitEarth, d) + PrecessionSince2000(d / 36525) - std::fabs(r.AyanamsaOffset);
    EXPECT_DOUBLE_EQ(r.Longitude[kSun], expected);
    EXPECT_NEAR(PrecessionSince2000(-1), -(5028.796195 - 1.1054348) / 3600, 1e-12);
}

TEST(CalcPlanetPositions, PlanetsHonourDaylightSaving) {
    // The same instant entered with and without the saved hour gives the same planets.
    const Reading summer = Positions(Birth(1976, 7, 4, 10, 27, false, true));
    const Reading standard = Positions(Birth(1976, 7, 4, 9, 27, false));
    EXPECT_EQ(summer.PlanetPosText, standard.PlanetPosText);
}

}  // namespace
}  // namespace marsline
