#include "vedic/nakshatra.h"

#include <gtest/gtest.h>

#include "astro/moon.h"

namespace marsline {
namespace {

TEST(LookupNakshatraLordPada, LordIsTheFirstRowOfTheName) {
    struct Row {
        const char* nakshatra;
        const char* lagna;
        const char* lord;
    };
    const Row rows[] = {
        {"Revati", "Ari", "Mercury"},   {"Magha", "Leo", "Ketu"},      {"Krittika", "Tau", "Sun"},
        {"Krittika", "Sag", "Sun"},     {"Dhanishtha", "Cap", "Mars"}, {"Pushya", "Tau", "Saturn"},
        {"Swati", "Ari", "Rahu"},       {"Poorva Bhadrapada", "Pis", "Jupiter"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nakshatra);
        Reading r;
        r.MoonNakshatraName = row.nakshatra;
        r.LagnaSignAbbreviation = row.lagna;
        LookupNakshatraLordPada(r);
        EXPECT_EQ(r.NakshatraLord, row.lord);
    }
}

TEST(LookupNakshatraLordPada, UnknownNameKeepsThePreviousLord) {
    Reading r;
    r.MoonNakshatraName = "Magha";
    r.LagnaSignAbbreviation = "Ari";
    LookupNakshatraLordPada(r);
    r.MoonNakshatraName = "Nowhere";
    LookupNakshatraLordPada(r);
    EXPECT_EQ(r.NakshatraLord, "Ketu");
    r.MoonNakshatraName = "Revati";
    r.LagnaSignAbbreviation = "";  // no sign: nothing is looked up
    LookupNakshatraLordPada(r);
    EXPECT_EQ(r.NakshatraLord, "Ketu");
}

TEST(NakshatraPadaOf, QuarterOfTheMoonsOwnNakshatra) {
    struct Row {
        double lambda;
        const char* pada;
    };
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
        for (const NakshatraRow& row : NakshatraRows) found = found || row.Name == NakshatraNames[k];
        EXPECT_TRUE(found) << NakshatraNames[k];
    }
}

TEST(SanskritSignName, ExactAbbreviationsOnly) {
    EXPECT_EQ(SanskritSignName("Ari"), "Mesha");
    EXPECT_EQ(SanskritSignName("Sco"), "Vrishcika");
    EXPECT_EQ(SanskritSignName("Pis"), "Meena");
    EXPECT_EQ(SanskritSignName("ari"), "");
    EXPECT_EQ(SanskritSignName(""), "");
}

}  // namespace
}  // namespace marsline
