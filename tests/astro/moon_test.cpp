#include "astro/moon.h"

#include <gtest/gtest.h>

#include "astro/julian_day.h"
#include "entry/time_zones.h"

namespace marsline {
namespace {

TEST(JulianDayNumber, CheckValues) {
    EXPECT_EQ(JulianDayNumber(1, 1, 2000), 2451545);
    EXPECT_EQ(JulianDayNumber(10, 15, 1582), 2299161);
    EXPECT_EQ(JulianDayNumber(10, 4, 1582), 2299160);
}

struct SeriesRow {
    double T, moon, ayanamsa;
};

TEST(LunarSeries, WorkedValues) {
    const SeriesRow rows[] = {
        {0, 223.3161029, -23.8535048},
        {-0.5238255760894365, 117.1096557, -23.1223893},
        {-0.234932694501483, 190.7898896, -23.5325372},
        {0.5, 18.6613975, -24.5595681},
        {-1.0, 265.2936205, -22.4664127},
    };
    for (const SeriesRow& row : rows) {
        SCOPED_TRACE(row.T);
        EXPECT_NEAR(TropicalMoonLongitude(row.T), row.moon, 5e-8);
        EXPECT_NEAR(AyanamsaOffset2000(row.T), row.ayanamsa, 5e-8);
    }
}

TEST(LunarSeries, StaysWithinOneTurn) {
    for (double T = -1.0; T <= 0.5; T += 0.0137) {
        const double lambda = TropicalMoonLongitude(T);
        EXPECT_GE(lambda, 0);
        EXPECT_LE(lambda, 360);
    }
}

BirthData Birth(int year, int month, int day, int hour, int minute, int zoneRow, int lonDeg, int lonMin, bool east,
                bool dst = false) {
    BirthData b;
    b.Year = year;
    b.Month = month;
    b.Day = day;
    b.Hour = hour;
    b.Minute = minute;
    ApplyZoneRow(zoneRow, b);
    b.LongitudeDegrees = lonDeg;
    b.LongitudeMinutes = lonMin;
    b.IsEast = east;
    b.IsDaylightSaving = dst;
    return b;
}

struct MoonCase {
    const char* what;
    BirthData birth;
    double lambda;
    const char* text;
    const char* nakshatra;
    const char* rashi;
};

TEST(CalcMoonPosition, WorkedBirths) {
    const MoonCase cases[] = {
        {"2000 noon at Greenwich", Birth(2000, 1, 1, 12, 0, 29, 0, 0, false), 199.4626,
         "19\xC2\xB0 27' 45\" Lib", "Swati", "Thula"},
        {"1947 midnight in India", Birth(1947, 8, 15, 0, 0, 34, 77, 13, true), 93.9873,
         "3\xC2\xB0 59' 14\" Can", "Pushya", "Kataka"},
        {"1976 with daylight saving", Birth(1976, 7, 4, 10, 0, 27, 74, 0, false, true), 167.2574,
         "17\xC2\xB0 15' 26\" Vir", "Hasta", "Kanya"},
    };
    for (const MoonCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reading r;
        CalcMoonPosition(c.birth, r);
        EXPECT_NEAR(r.Longitude[kMoon], c.lambda, 5e-5);
        EXPECT_EQ(r.MoonPosText, c.text);
        EXPECT_EQ(r.MoonNakshatra, c.nakshatra);
        EXPECT_EQ(r.MoonRashi, c.rashi);
    }
}

TEST(CalcMoonPosition, HourTwentyFourIsMidnightOfTheNextDay) {
    Reading at24, next;
    CalcMoonPosition(Birth(1999, 12, 31, 24, 0, 34, 77, 13, true), at24);
    CalcMoonPosition(Birth(2000, 1, 1, 0, 0, 34, 77, 13, true), next);
    EXPECT_EQ(at24.Longitude[kMoon], next.Longitude[kMoon]);
    EXPECT_EQ(at24.MoonPosText, next.MoonPosText);
}

}  // namespace
}  // namespace marsline
