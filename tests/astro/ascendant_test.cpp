/*
 * Checks the ascendant and midheaven calculation against three worked births: the sidereal angles
 * with their ayanamsa and printed positions, and the tropical angles taken straight from a given
 * RAMC, obliquity and latitude. It also checks fixed points at the quarter turns of the meridian
 * and finite output at the pole.
 */
#include "astro/ascendant.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/time_zones.h"
#include "vedic/zodiac.h"
#include "support/births.h"

namespace marsline {
namespace {

struct AscendantCase {
    const char* what;
    BirthData birth;
    double ayanamsa, ramc, tropicalMc, tropicalAsc, siderealAsc, siderealMc;
    const char* ascText;
    const char* mcText;
};

SiderealAngles AnglesOf(const BirthData& b) {
    const Instant t = BirthInstant(b);
    // Takes centuries from 1900 and universal hours from the birth instant, with longitude and
    // latitude signed from the birth data.
    return AscendantAndMidheaven(t.CenturiesFrom1900, t.UniversalHours, SignedLongitude(b), SignedLatitude(b));
}

TEST(AscendantAndMidheaven, WorkedBirths) {
    const AscendantCase cases[] = {
        {"2000 at Greenwich", test::Greenwich2000(), -23.8539909, 280.4608710, 279.6144767,
         24.2979219, 0.4439310, 255.7604858, "0\xC2\xB0 26' 38\" Ari", "15\xC2\xB0 45' 37\" Sag"},
        {"1947 in India", test::Delhi1947(), -23.1225524, 317.0534154, 314.5864938,
         60.8845812, 37.7620288, 291.4639415, "7\xC2\xB0 45' 43\" Tau", "21\xC2\xB0 27' 50\" Cap"},
        {"1976 in New York", test::NewYork1976(), -23.5328784, 58.7029278,
         60.8489365, 155.2405869, 131.7077085, 37.3160581, "11\xC2\xB0 42' 27\" Leo", "7\xC2\xB0 18' 57\" Tau"},
    };
    for (const AscendantCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SiderealAngles a = AnglesOf(c.birth);
        // Sidereal angles are the tropical ones plus this offset: for the first birth, 24.2979219
        // − 23.8539909 = 0.4439310, which truncates to 0° 26' 38" Ari. The texts are compared
        // exactly, so each longitude must land on the right side of every truncation.
        EXPECT_NEAR(a.AyanamsaOffset, c.ayanamsa, 5e-8);
        EXPECT_EQ(FormatSignPosition(a.Ascendant), c.ascText);
        EXPECT_EQ(FormatSignPosition(a.Midheaven), c.mcText);
        EXPECT_NEAR(a.Ascendant, c.siderealAsc, 5e-7);
        EXPECT_NEAR(a.Midheaven, c.siderealMc, 5e-7);
    }
}

TEST(MidheavenAndAscendant, TropicalAnglesOfTheWorkedBirths) {
    struct Row {
        double T, ramc, latitude, mc, asc;
    };
    const Row rows[] = {
        {1.0, 280.4608710, 51.5, 279.6144767, 24.2979219},
        {0.4761744, 317.0534154, 28.65, 314.5864938, 60.8845812},
        {0.7650673, 58.7029278, 40 + 43 / 60.0, 60.8489365, 155.2405869},
    };
    for (const Row& row : rows) {
        // The obliquity falls from 23.452294° by 0.0130125° per century. The rows repeat the RAMC
        // and tropical angles of the worked births, with T counted in centuries from 1900, so T is
        // 1.0 for 2000.
        const TropicalAngles a = MidheavenAndAscendant(row.ramc, 23.452294 - 0.0130125 * row.T, row.latitude);
        EXPECT_NEAR(a.Midheaven, row.mc, 2e-6);
        EXPECT_NEAR(a.Ascendant, row.asc, 2e-6);
    }
}

TEST(MidheavenAndAscendant, QuarterTurnsOfTheMeridian) {
    const double eps = 23.45;
    // When the RAMC sits on a quarter turn, the midheaven equals it whatever the obliquity.
    EXPECT_NEAR(MidheavenAndAscendant(90, eps, 30).Midheaven, 90, 1e-9);
    EXPECT_NEAR(MidheavenAndAscendant(270, eps, 30).Midheaven, 270, 1e-9);
    EXPECT_NEAR(MidheavenAndAscendant(0, eps, 30).Midheaven, 0, 1e-9);
    EXPECT_NEAR(MidheavenAndAscendant(180, eps, 30).Midheaven, 180, 1e-9);
    // Forty-eight RAMC steps at a southern latitude check that the ascendant always comes back
    // within 0..360.
    for (double ramc = 0; ramc < 360; ramc += 7.5) {
        const double asc = MidheavenAndAscendant(ramc, eps, -33.9).Ascendant;
        EXPECT_GE(asc, 0);
        EXPECT_LT(asc, 360);
    }
}

TEST(AscendantAndMidheaven, LatitudeOfNinetyStaysFinite) {
    // At the pole, the ascendant must still be a finite number that falls in a sign.
    const SiderealAngles a = AnglesOf(test::MakeBirth({.Year = 1980, .Month = 6, .Day = 1, .Hour = 12, .LatDeg = 90}));
    EXPECT_TRUE(std::isfinite(a.Ascendant));
    EXPECT_TRUE(ToSignPosition(a.Ascendant).HasSign());
}

}  // namespace
}  // namespace marsline
