/*
 * Tests RunCalculation, which fills a Reading from a BirthData, using the worked births from the
 * test support helpers. The tests check the labels the calculation writes for each birth. They
 * also check that a Reading reused for a second birth ends up equal to a fresh one in every text,
 * cell and fact, and that the chart cells hold each body in its own sign. Two further tests call
 * LookupNakshatraLordPada with no lagna sign, and check the Manglik lines and facts that each
 * reference gets.
 */
#include "model/calculation.h"

#include <gtest/gtest.h>

#include "support/births.h"

namespace marsline {
namespace {

// The expected labels of one worked birth, compared directly with the text fields of the Reading.
struct DriverCase {
    const char* what;
    BirthData birth;
    const char* ayanamsa;
    const char* lagna;
    const char* rashi;
    const char* nakshatra;
    const char* lord;
};

TEST(RunCalculation, WorkedBirthsGiveTheirLabels) {
    const DriverCase cases[] = {
        {"2000 at Greenwich", test::Greenwich2000(), "23\xC2\xB0 51' 14\"", "Mesha",
         "Thula", "Swati", "Rahu"},
        {"1947 in India", test::Delhi1947(), "23\xC2\xB0 7' 21\"", "Vrishabha",
         "Kataka", "Pushya", "Saturn"},
        {"1976 in New York", test::NewYork1976(), "23\xC2\xB0 31' 58\"", "Simha",
         "Kanya", "Hasta", "Moon"},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reading r;
        RunCalculation(c.birth, r);
        EXPECT_EQ(r.AyanamsaText, c.ayanamsa);
        EXPECT_EQ(r.AscendantText, c.lagna);
        EXPECT_EQ(r.MoonRashiName, c.rashi);
        EXPECT_EQ(r.MoonNakshatraName, c.nakshatra);
        EXPECT_EQ(r.NakshatraLord, c.lord);
        // The ascendant position text ends in the three-letter abbreviation of the lagna sign, so
        // its last three characters must match SignAbbreviation of LagnaSign.
        EXPECT_EQ(SignAbbreviation(r.LagnaSign), r.AscendantPosText.substr(r.AscendantPosText.size() - 3));
        // The source text is the ayanamsa text with a minus sign in front.
        EXPECT_EQ(r.AyanamsaSourceText, "-" + r.AyanamsaText);
    }
}

TEST(RunCalculation, SecondReadingReplacesTheFirst) {
    Reading r;
    RunCalculation(test::Greenwich2000(), r);
    // A copy of the first result is kept, because the same Reading is then overwritten.
    const Reading first = r;
    RunCalculation(test::NewYork1976(), r);
    EXPECT_NE(r.AscendantText, first.AscendantText);
    EXPECT_EQ(r.AscendantText, "Simha");
    Reading fresh;
    RunCalculation(test::NewYork1976(), fresh);
    // Matching a fresh Reading shows that no cell entry, line or fact from the first birth
    // survives in the reused one.
    EXPECT_EQ(r.ChartCells, fresh.ChartCells);
    EXPECT_EQ(r.ManglikLines, fresh.ManglikLines);
    EXPECT_EQ(r.RetrogradeFlag, fresh.RetrogradeFlag);
    EXPECT_EQ(r.VenusManglikLines, fresh.VenusManglikLines);
    EXPECT_EQ(r.Dosha, fresh.Dosha);
}

TEST(RunCalculation, AKeptReadingWritesEveryTextAFreshOneDoes) {
    // The texts are written over the strings and cells of the reading in place; a longer
    // text or a fuller cell from the birth before must leave nothing behind.
    const BirthData births[] = {test::Greenwich2000(), test::Delhi1947(), test::NewYork1976()};
    // All nine ordered pairs are tried, including the same birth twice, so each birth is written
    // over each of the others.
    for (const BirthData& before : births) {
        for (const BirthData& after : births) {
            SCOPED_TRACE(std::to_string(before.Year) + " then " + std::to_string(after.Year));
            Reading kept, fresh;
            RunCalculation(before, kept);
            RunCalculation(after, kept);
            RunCalculation(after, fresh);
            EXPECT_EQ(kept.PlanetPosText, fresh.PlanetPosText);
            EXPECT_EQ(kept.AyanamsaSourceText, fresh.AyanamsaSourceText);
            EXPECT_EQ(kept.AyanamsaText, fresh.AyanamsaText);
            EXPECT_EQ(kept.AscendantPosText, fresh.AscendantPosText);
            EXPECT_EQ(kept.MidheavenPosText, fresh.MidheavenPosText);
            EXPECT_EQ(kept.MoonPosText, fresh.MoonPosText);
            EXPECT_EQ(kept.NakshatraPada, fresh.NakshatraPada);
            EXPECT_EQ(kept.ChartCells, fresh.ChartCells);
            EXPECT_EQ(kept.ManglikLines, fresh.ManglikLines);
            EXPECT_EQ(kept.VenusManglikLines, fresh.VenusManglikLines);
            EXPECT_EQ(kept.Dosha, fresh.Dosha);
        }
    }
}

TEST(RunCalculation, EveryBodyAppearsInTheChartOnce) {
    Reading r;
    RunCalculation(test::MakeBirth({.Year = 1985, .Month = 11, .Day = 3, .Hour = 17, .ZoneRow = 20, .LonDeg = 13,
                                    .LonMin = 24, .East = true, .LatDeg = 52, .LatMin = 31}),
                   r);
    // Counts, for each slot, how many chart cells hold it.
    std::array<int, kBodyCount> seen{};
    for (int sign = 0; sign < 12; ++sign)
        for (int slot : r.ChartCells[sign]) {
            ++seen[slot];
            // The ascendant slot belongs in the cell of the lagna sign; every other slot belongs
            // in the cell of its own Position sign.
            EXPECT_EQ(sign, slot == kAscendant ? r.LagnaSign : r.Position[slot].Sign) << slot;
        }
    // The midheaven is never placed in the chart, and every other body appears exactly once.
    for (int slot = 0; slot < kBodyCount; ++slot) EXPECT_EQ(seen[slot], slot == kMidheaven ? 0 : 1) << slot;
}

TEST(LookupNakshatraLordPada, NoLagnaSignKeepsThePreviousLord) {
    Reading r;
    r.MoonNakshatra = 9;  // Magha
    r.LagnaSign = 0;
    // With a lagna sign of 0 the lord is looked up, giving Ketu for Magha.
    LookupNakshatraLordPada(r);
    EXPECT_EQ(r.NakshatraLord, "Ketu");
    r.MoonNakshatra = 26;  // Revati
    r.LagnaSign = -1;
    // A lagna sign of -1 skips the lookup, so the lord stays Ketu even though the nakshatra has
    // changed to Revati.
    LookupNakshatraLordPada(r);
    EXPECT_EQ(r.NakshatraLord, "Ketu");
    r.LagnaSign = 11;
    LookupNakshatraLordPada(r);
    // Once a lagna sign is set again, the lookup runs and gives Mercury for Revati.
    EXPECT_EQ(r.NakshatraLord, "Mercury");
}

TEST(CheckManglik, EachReferenceWritesItsOwnLinesAndFacts) {
    Reading r;
    RunCalculation(test::Delhi1947(), r);
    // Mars in Gemini: 2nd from the Taurus Lagna, 12th from the Cancer Moon, 12th from Venus in Cancer.
    EXPECT_EQ(r.ManglikLines[0], "Position of Mars from Lagna is 2");
    // The Moon's line is at index 3 of ManglikLines, while the Venus line is kept in its own
    // array.
    EXPECT_EQ(r.ManglikLines[3], "Position of Mars from Chandra is 12");
    EXPECT_EQ(r.VenusManglikLines[0], "Position of Mars from Shukra is 12");
    // Each entry of Dosha holds the facts for one reference: Lagna first, then the Moon (house 12,
    // matching the line above), then Venus.
    EXPECT_EQ(r.Dosha[0].Reference, DoshaReference::Lagna);
    EXPECT_EQ(r.Dosha[0].House, 2);
    EXPECT_EQ(r.Dosha[0].SignExceptionRow, 1);  // Gemini in the 2nd
    EXPECT_EQ(r.Dosha[1].House, 12);
    EXPECT_EQ(r.Dosha[2].Reference, DoshaReference::Venus);
    EXPECT_EQ(r.Dosha[2].House, 12);
}

}  // namespace
}  // namespace marsline
