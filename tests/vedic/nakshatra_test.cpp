/*
 * Checks the nakshatra helpers. Each of the 27 nakshatras spans 13°20′ of longitude and its lord
 * follows a nine-lord cycle. The pada is the quarter within the nakshatra, and every name must
 * have a row in NakshatraRows.
 */
#include "vedic/nakshatra.h"

#include <gtest/gtest.h>


namespace marsline {
namespace {

TEST(NakshatraLord, EveryNakshatraFollowsTheNineLordCycle) {
    // The lords run Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury, three times round.
    const char* cycle[] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
    for (int k = 0; k < kNakshatraCount; ++k) EXPECT_EQ(NakshatraLord(k), cycle[k % 9]) << NakshatraNames[k];
    // Indices outside 0..26 give an empty lord.
    EXPECT_EQ(NakshatraLord(-1), "");
    EXPECT_EQ(NakshatraLord(27), "");
}

TEST(NakshatraOf, ThirteenDegreesTwentyEach) {
    for (int k = 0; k < kNakshatraCount; ++k) {
        // Offsets of 1e-9 probe just inside each end of a span. Values of 360 and below zero yield
        // -1.
        EXPECT_EQ(NakshatraOf(k * 40.0 / 3 + 1e-9), k);
        EXPECT_EQ(NakshatraOf((k + 1) * 40.0 / 3 - 1e-9), k);
    }
    EXPECT_EQ(NakshatraOf(360.0), -1);
    EXPECT_EQ(NakshatraOf(-0.5), -1);
}

TEST(NakshatraPadaOf, QuarterOfTheMoonsOwnNakshatra) {
    struct Row {
        double lambda;
        const char* pada;
    };
    // Each pada is 10/3 degrees wide. So 3.3 is still pada 1, 13.3 is pada 4, and 30 lies exactly
    // 10/3 into the third nakshatra, where its pada 2 begins.
    const Row rows[] = {
        {0.0, "1"},       {3.3, "1"},    {10.0 / 3, "2"}, {13.3, "4"},       {40.0 / 3, "1"},
        {93.9873, "1"},   {199.4626, "4"}, {167.2574, "3"}, {359.99, "4"},    {30.0, "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lambda);
        EXPECT_EQ(NakshatraPadaOf(row.lambda), row.pada);
    }
}

TEST(NakshatraTables, NamesOfTheMoonAllHaveARow) {
    for (int k = 0; k < 27; ++k) {
        bool found = false;
        // Names must match exactly, and any row may match.
        for (const NakshatraRow& row : NakshatraRows) found = found || row.Name == NakshatraNames[k];
        EXPECT_TRUE(found) << NakshatraNames[k];
    }
}

}  // namespace
}  // namespace marsline
