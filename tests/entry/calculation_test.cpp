/*
 * Checks RunCalculation end to end on fixed births from the test support. Each worked case must
 * give its expected ayanamsa text, ascendant, Moon sign, nakshatra and lord, and the derived
 * fields of the Reading must agree with each other. A Reading used twice must match one filled
 * from scratch, and the chart cells must hold each body exactly once.
 */
#include "entry/calculation.h"

#include <gtest/gtest.h>

#include "support/births.h"

namespace marsline {
namespace {

// One worked birth and the labels RunCalculation should put in the Reading; what only names the
// case when a check fails.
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
        // All three cases run inside one test, so the trace marks which case a failure came from.
        SCOPED_TRACE(c.what);
        Reading r;
        RunCalculation(c.birth, r);
        EXPECT_EQ(r.AyanamsaText, c.ayanamsa);
        EXPECT_EQ(r.AscendantText, c.lagna);
        EXPECT_EQ(r.MoonRashiName, c.rashi);
        EXPECT_EQ(r.MoonNakshatraName, c.nakshatra);
        EXPECT_EQ(r.NakshatraLord, c.lord);
        // Both fields must come from one sign. This assumes AscendantPosText is at least three
        // characters long and ends in a three-letter sign abbreviation.
        EXPECT_EQ(r.LagnaSignAbbreviation, r.AscendantPosText.substr(r.AscendantPosText.size() - 3));
        // The source text is the ayanamsa text with a leading minus, so both must be filled from
        // one value.
        EXPECT_EQ(r.AyanamsaSourceText, "-" + r.AyanamsaText);
    }
}

TEST(RunCalculation, SecondReadingReplacesTheFirst) {
    Reading r;
    RunCalculation(test::Greenwich2000(), r);
    // Copies the first result so it can still be compared after r is overwritten.
    const Reading first = r;
    RunCalculation(test::NewYork1976(), r);
    EXPECT_NE(r.AscendantText, first.AscendantText);
    EXPECT_EQ(r.AscendantText, "Simha");
    // A Reading that never held a result gives the baseline; any field that RunCalculation appends
    // to instead of resetting would differ from it.
    Reading fresh;
    RunCalculation(test::NewYork1976(), fresh);
    EXPECT_EQ(r.ChartCells, fresh.ChartCells);
    EXPECT_EQ(r.ManglikLines, fresh.ManglikLines);
    EXPECT_EQ(r.PlanetSanskritName, fresh.PlanetSanskritName);  // retrograde marks never pile up
}

TEST(RunCalculation, EveryBodyAppearsInTheChartOnce) {
    Reading r;
    RunCalculation(test::MakeBirth({.Year = 1985, .Month = 11, .Day = 3, .Hour = 17, .ZoneRow = 20, .LonDeg = 13, .LonMin = 24, .East = true, .LatDeg = 52, .LatMin = 31}), r);
    int lines = 0, asc = 0;
    for (const std::string& cell : r.ChartCells) {
        if (cell.empty()) continue;
        // A cell with k bodies has k-1 CRLF separators, so adding one per non-empty cell below
        // gives the number of entries.
        for (size_t at = 0; (at = cell.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        ++lines;
        // An rfind at position 0 is a prefix test, so each cell that starts with Asc counts once.
        asc += cell.rfind("Asc", 0) == 0;
    }
    EXPECT_EQ(lines, 10);  // nine bodies and the ascendant marker
    EXPECT_EQ(asc, 1);
}

}  // namespace
}  // namespace marsline
