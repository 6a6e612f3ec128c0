/*
 * Tests DoshaReason, which puts the Manglik facts of one reference into words. It also tests
 * Ordinal, and MatchPartners, which gives a verdict for two readings. Readings come either from a
 * worked birth through Calculated, or from Placed. Placed sets the signs by hand and runs
 * EvaluateManglik for the Lagna reference alone, so each way a verdict can arise is reached.
 */
#include "report/dosha_text.h"

#include <gtest/gtest.h>

#include "model/calculation.h"
#include "support/births.h"

namespace marsline {
namespace {

using test::Calculated;

TEST(DoshaReason, TheDelhiBirthInWords) {
    // Calculated returns the Reading of a birth, so the facts here come from the full calculation.
    const Reading r = Calculated(test::Delhi1947());
    EXPECT_EQ(DoshaReason(r, DoshaReference::Lagna),
              "Mars is in Gemini, the 2nd house from the Lagna (Taurus). The dosha is cancelled: Mars in Gemini or "
              "Virgo in the 2nd house does not give it; Jupiter (Libra) and the Sun (27\xC2\xB0 Cancer) count as "
              "apart from Mars.");
}

// Readings with Mars and the four planets set by hand, to reach each way a verdict arises.
// The four planets stand at 10 degrees of their signs, the Sun at sunDegrees.
Reading Placed(int mars, int reference, std::array<int, 4> others, int marsDegrees = 10, int sunDegrees = 10) {
    Reading r;
    // Every body starts in sign 0 at 10 degrees. Signs count from 0 for Aries, so 2 is Gemini, 4
    // is Leo and 10 is Aquarius, as the texts below show.
    r.Position.fill(SignPosition{0, 10, 0, 0});
    r.Position[kMars] = {mars, marsDegrees, 0, 0};
    // The ascendant slot holds the reference sign that EvaluateManglik is given.
    r.Position[kAscendant] = {reference, 1, 0, 0};
    // The four signs go to the planets in kAssociationPlanets order; the rows show the first two
    // to be Jupiter and Mercury.
    for (size_t i = 0; i < 4; ++i) r.Position[kAssociationPlanets[i]] = {others[i], 10, 0, 0};
    // The Sun's degrees are set after the loop, which would otherwise leave them at 10.
    r.Position[kSun].Degrees = sunDegrees;
    // Only Dosha[0], the Lagna entry, is filled in, and that is the entry DoshaReason reads below.
    r.Dosha[0] = EvaluateManglik(r.Position, r.Position[kAscendant], DoshaReference::Lagna).Facts;
    return r;
}

TEST(DoshaReason, EachWayAVerdictArises) {
    struct Row {
        const char* what;
        Reading r;
        const char* text;
    };
    // Houses count from the reference sign: Leo from Gemini is the 3rd, and Libra from Aries is
    // the 7th. In the last row the Sun shares Aries with Mars but is at 25 degrees against 2, and
    // it still counts as apart.
    const Row rows[] = {
        {"no dosha house", Placed(4, 2, {4, 4, 4, 4}),
         "Mars is in Leo, the 3rd house from the Lagna (Gemini). That is not a house of Mangal Dosha, which are the "
         "1st, 2nd, 4th, 7th, 8th and 12th."},
        {"the dosha stands", Placed(6, 0, {6, 6, 6, 6}),
         "Mars is in Libra, the 7th house from the Lagna (Aries). It is a house of Mangal Dosha, and nothing cancels "
         "it: no sign exception applies and none of Jupiter, Mercury, the Sun and Saturn counts as apart from Mars. "
         "The dosha stands at 25%."},
        {"a sign exception in any house", Placed(10, 10, {10, 10, 10, 10}),
         "Mars is in Aquarius, the 1st house from the Lagna (Aquarius). The dosha is cancelled: Mars in Leo or "
         "Aquarius does not give it."},
        {"one planet apart", Placed(0, 0, {0, 6, 0, 0}),
         "Mars is in Aries, the 1st house from the Lagna (Aries). The dosha is cancelled: Mercury (Libra) counts as "
         "apart from Mars."},
        {"three apart, one by degrees", Placed(0, 0, {6, 6, 0, 0}, 2, 25),
         "Mars is in Aries, the 1st house from the Lagna (Aries). The dosha is cancelled: Jupiter (Libra), Mercury "
         "(Libra) and the Sun (25\xC2\xB0 Aries) count as apart from Mars."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DoshaReason(row.r, DoshaReference::Lagna), row.text);
    }
    Reading none;
    // A default Reading has no facts for the Moon, so the fallback sentence is given.
    EXPECT_EQ(DoshaReason(none, DoshaReference::Moon), "The place of Mars from the Moon could not be worked out.");
}

TEST(Ordinal, Suffixes) {
    // 11, 12 and 13 take "th" like 4, while 21 takes "st" again.
    const std::pair<int, const char*> rows[] = {{1, "1st"},  {2, "2nd"},  {3, "3rd"},  {4, "4th"},
                                                {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"}};
    for (const auto& [n, text] : rows) EXPECT_EQ(Ordinal(n), text);
}

TEST(MatchPartners, EveryKindOfMatch) {
    Reading manglik, clear;
    manglik.Dosha[1].Manglik = true;  // from the Moon only: still Manglik
    clear.Dosha[2].Manglik = true;    // Venus alone never counts
    struct Row {
        const Reading* a;
        const Reading* b;
        bool compatible;
        const char* verdict;
    };
    const Row rows[] = {
        {&manglik, &manglik, true,
         "Both Ravi and Sita are Manglik: the doshas balance each other, so they are compatible with respect to "
         "Mangal Dosha."},
        {&clear, &clear, true, "Neither Ravi nor Sita is Manglik, so they are compatible with respect to Mangal Dosha."},
        {&manglik, &clear, false,
         "Only Ravi is Manglik, so Ravi and Sita are not compatible with respect to Mangal Dosha. Please consult an "
         "astrologer before deciding."},
        {&clear, &manglik, false,
         "Only Sita is Manglik, so Ravi and Sita are not compatible with respect to Mangal Dosha. Please consult an "
         "astrologer before deciding."},
    };
    for (const Row& row : rows) {
        const MatchResult m = MatchPartners("Ravi", *row.a, "Sita", *row.b);
        // Each flag follows the reading passed in that place.
        EXPECT_EQ(m.FirstManglik, row.a == &manglik);
        EXPECT_EQ(m.SecondManglik, row.b == &manglik);
        EXPECT_EQ(m.Compatible, row.compatible);
        EXPECT_EQ(m.Verdict, row.verdict);
    }
    // When both names are the same, the first person is marked "(first)" so the verdict still
    // tells them apart.
    EXPECT_EQ(MatchPartners("Asha", manglik, "Asha", clear).Verdict.substr(0, 20), "Only Asha (first) is");
}

}  // namespace
}  // namespace marsline
