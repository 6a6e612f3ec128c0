/*
 * Tests the lunar chain: Julian day numbers, the tropical Moon series and the ayanamsa at given
 * centuries from 2000, and their range for T from -1 to 0.5. It also checks the sidereal Moon of
 * three worked births together with its printed position, nakshatra and rashi.
 */
#include "astro/moon.h"

#include <gtest/gtest.h>

#include "astro/julian_day.h"
#include "model/time_zones.h"
#include "vedic/nakshatra.h"
#include "vedic/zodiac.h"
#include "support/births.h"

namespace marsline {
namespace {

TEST(JulianDayNumber, CheckValues) {
    EXPECT_EQ(JulianDayNumber(1, 1, 2000), 2451545);
    // 15 and 4 October 1582 get consecutive numbers, since that is the point where the Gregorian
    // calendar follows the Julian one.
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
    // Takes about 110 samples from T = -1 to 0.5; both ends of 0..360 are allowed.
    for (double T = -1.0; T <= 0.5; T += 0.0137) {
        const double lambda = TropicalMoonLongitude(T);
        EXPECT_GE(lambda, 0);
        EXPECT_LE(lambda, 360);
    }
}

struct MoonCase {
    const char* what;
    BirthData birth;
    double lambda;
    const char* text;
    const char* nakshatra;
    const char* rashi;
};

TEST(SiderealMoonLongitude, WorkedBirths) {
    const MoonCase cases[] = {
        {"2000 noon at Greenwich", test::Greenwich2000(), 199.4626,
         "19\xC2\xB0 27' 45\" Lib", "Swati", "Thula"},
        {"1947 midnight in India", test::Delhi1947(), 93.9873,
         "3\xC2\xB0 59' 14\" Can", "Pushya", "Kataka"},
        {"1976 with daylight saving", test::NewYork1976(), 167.2574,
         "17\xC2\xB0 15' 26\" Vir", "Hasta", "Kanya"},
    };
    for (const MoonCase& c : cases) {
        SCOPED_TRACE(c.what);
        const double lambda = SiderealMoonLongitude(BirthInstant(c.birth).CenturiesFrom2000);
        EXPECT_NEAR(lambda, c.lambda, 5e-5);
        EXPECT_EQ(FormatSignPosition(lambda), c.text);
        // NakshatraOf gives the index into NakshatraNames: 93.9873° is 5639.24', and 5639.24 / 800
        // floors to 7, Pushya.
        EXPECT_EQ(NakshatraNames[NakshatraOf(lambda)], c.nakshatra);
        EXPECT_EQ(SanskritSignName(ToSignPosition(lambda).Sign), c.rashi);
    }
}

TEST(SiderealMoonLongitude, HourTwentyFourIsMidnightOfTheNextDay) {
    const Instant at24 = BirthInstant(test::MakeBirth({.Year = 1999, .Month = 12, .Day = 31, .Hour = 24, .ZoneRow = 34}));
    const Instant next = BirthInstant(test::MakeBirth({.Year = 2000, .Month = 1, .Day = 1, .Hour = 0, .ZoneRow = 34}));
    // Uses exact equality, so hour 24 must give the very same instant as hour 0 of the next day,
    // not just a close one.
    EXPECT_EQ(SiderealMoonLongitude(at24.CenturiesFrom2000), SiderealMoonLongitude(next.CenturiesFrom2000));
}

}  // namespace
}  // namespace marsline
