/*
 * Checks that ComposeReport turns a birth and its calculated reading into the printed report:
 * title, subtitle, detail rows, one position row per body, the Manglik verdicts, the summary and
 * the chart heading. It also checks the two small helpers for long dates and page numbers. Each
 * report test builds a birth from the shared test births and runs the program's own calculation
 * through Calculated. It then compares the composed rows either with literal text or with the
 * reading's window text.
 */
#include "report/report_contents.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "model/calculation.h"
#include "report/dosha_text.h"
#include "support/births.h"

namespace marsline {
namespace {

using test::Calculated;

// Linear search for the first row whose caption matches exactly. A missing caption returns a
// marker string instead of failing, so the EXPECT_EQ that follows names the absent caption.
std::string ValueOf(const std::vector<ReportRow>& rows, const std::string& caption) {
    for (const ReportRow& row : rows) {
        if (row.Caption == caption) return row.Value;
    }
    return "(no row " + caption + ")";
}

TEST(LongDateTimeText, DayMonthNameYearAndTheClock) {
    const struct {
        CivilDateTime Time;
        const char* Text;
    } cases[] = {
        {{1947, 8, 14, 18, 30}, "14 August 1947 18:30"},
        {{2000, 1, 1, 0, 5}, "1 January 2000 00:05"},
        {{1999, 12, 31, 23, 59}, "31 December 1999 23:59"},
        {{1901, 2, 9, 7, 0}, "9 February 1901 07:00"},
    };
    // The day is not padded but the clock is, so 1 January 2000 00:05 shows "1" and "00:05".
    for (const auto& c : cases) EXPECT_EQ(LongDateTimeText(c.Time), c.Text);
}

TEST(PageNumberText, SaysWhichOfHowMany) { EXPECT_EQ(PageNumberText(2, 3), "Page 2 of 3"); }

TEST(ComposeReport, TheDelhiBirthDetailsWithTheZoneAndUniversalTime) {
    BirthData b = test::Delhi1947();
    b.Name = "Ravi Kumar";
    b.City = "New Delhi";
    b.State = "";
    b.Country = "India";
    // Division::D1 selects the Rasi chart. The birth fields set above flow into the title, the
    // subtitle and the detail rows.
    const ReportContents c = ComposeReport(b, Calculated(b), Division::D1);

    EXPECT_EQ(c.Title, "Ravi Kumar");
    // An empty state leaves no empty part in the place.
    EXPECT_EQ(c.Subtitle, "Born 15 August 1947 00:00 local time, New Delhi, India");
    // The rows must come in exactly this order. Delhi's +5:30 zone turns local midnight on 15
    // August into 18:30 universal time on the 14th.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Name:", "Ravi Kumar"},
        {"City:", "New Delhi"},
        {"State:", ""},
        {"Country:", "India"},
        {"Date of Birth:", "August 15, 1947"},
        {"Time of Birth:", "0 HH 0 MM"},
        {"Latitude:", "28 Degree 39 Minute"},
        {"Longitude:", "77 Degree 13 Minute"},
        // The zone list's own text, its commas spaced one way.
        {"Time zone:", "Indian Time, IST, +5.3"},
        {"Daylight saving:", "not in force"},
        {"UTC offset:", "+05:30"},
        {"Universal time:", "14 August 1947 18:30"},
    };
    // ASSERT ends the test before the loop can index past Details if the row count differs.
    ASSERT_EQ(c.Details.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(c.Details[i].Caption, expected[i].first);
        EXPECT_EQ(c.Details[i].Value, expected[i].second);
    }
}

TEST(ComposeReport, DaylightSavingAndTheUnspacedZoneText) {
    const BirthData b = test::NewYork1976();  // row 27, "Eastern Standard Time,EST,-5.0", with DST
    const ReportContents c = ComposeReport(b, Calculated(b), Division::D1);
    // The zone text has no spaces after its commas, and the report is expected to add one after
    // each comma.
    EXPECT_EQ(ValueOf(c.Details, "Time zone:"), "Eastern Standard Time, EST, -5.0");
    EXPECT_EQ(ValueOf(c.Details, "Daylight saving:"), "in force (one hour)");
    EXPECT_EQ(ValueOf(c.Details, "UTC offset:"), "-04:00");
    // Daylight saving moves the offset from -5:00 to -4:00, so 10:00 local time becomes 14:00
    // universal time.
    EXPECT_EQ(ValueOf(c.Details, "Universal time:"), "4 July 1976 14:00");
}

TEST(ComposeReport, EveryBodyWithItsPositionSignAndRetrogradeMark) {
    const BirthData b = test::Greenwich2000();  // Saturn retrograde
    const Reading r = Calculated(b);
    const ReportContents c = ComposeReport(b, r, Division::D1);
    // One row per body slot, which includes Rahu, Ketu, the ascendant and the midheaven.
    ASSERT_EQ(c.Positions.size(), size_t(kBodyCount));
    const char* captions[kBodyCount] = {"Surya / Sun",    "Chandra / Moon", "Budha / Mercury", "Shukra / Venus",
                                        "Mangala / Mars", "Guru / Jupiter", "Shani / Saturn",  "Rahu",
                                        "Ketu",           "Ascendant",      "Midheaven"};
    for (int slot = 0; slot < kBodyCount; ++slot) {
        const ReportRow& row = c.Positions[size_t(slot)];
        EXPECT_EQ(row.Caption, captions[slot]);
        // The value is the reading's own position text. Only Saturn, retrograde in this birth,
        // carries the " (R)" suffix, so every other slot must match without it.
        EXPECT_EQ(row.Value, r.PlanetPosText[size_t(slot)] + (slot == kSaturn ? " (R)" : ""));
        const int sign = r.Position[size_t(slot)].Sign;
        // The note joins the Sanskrit and English names of the slot's sign with " / ".
        EXPECT_EQ(row.Note, std::string(SanskritSignName(sign)) + " / " + std::string(EnglishSignName(sign)));
    }
}

TEST(ComposeReport, VerdictsFromLagnaMoonAndVenusWithTheirReasons) {
    const BirthData b = test::Delhi1947();
    const Reading r = Calculated(b);
    const ReportContents c = ComposeReport(b, r, Division::D1);
    // Only the Lagna and Moon verdicts go in Verdicts; the Venus verdict is kept in the separate
    // Venus field.
    ASSERT_EQ(c.Verdicts.size(), 2u);
    const struct {
        const ReportVerdict& Verdict;
        DoshaReference Reference;
        std::vector<std::string> Lines;
    } cases[] = {
        {c.Verdicts[0], DoshaReference::Lagna, {r.ManglikLines[0], r.ManglikLines[1], r.ManglikLines[2]}},
        {c.Verdicts[1], DoshaReference::Moon, {r.ManglikLines[3], r.ManglikLines[4], r.ManglikLines[5]}},
        {c.Venus, DoshaReference::Venus, {r.VenusManglikLines[0], r.VenusManglikLines[1], r.VenusManglikLines[2]}},
    };
    for (const auto& k : cases) {
        ASSERT_EQ(k.Verdict.Lines.size(), 3u);
        // The window's lines end in a space, which a printed line does without.
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(k.Verdict.Lines[i], k.Lines[i].substr(0, k.Lines[i].find_last_not_of(' ') + 1));
        // Each verdict's reason must equal what DoshaReason builds from the same reading for the
        // same reference.
        EXPECT_EQ(k.Verdict.Reason, DoshaReason(r, k.Reference));
    }
    EXPECT_EQ(c.Verdicts[0].Lines[0], "Position of Mars from Lagna is 2");
    // Mars is 2nd from the Lagna in this birth, yet the summary is the negative one. The name
    // "Test" comes from MakeBirth.
    EXPECT_EQ(c.Summary, "Test is not Manglik: from the Lagna and from the Moon, Mangal Dosha is absent or cancelled.");
}

// Mars outside the houses of dosha: the window leaves the middle line empty, the report leaves it out.
TEST(ComposeReport, AnEmptyVerdictLineIsLeftOut) {
    const BirthData b = test::Greenwich2000();
    const Reading r = Calculated(b);
    // Guards the premise: if this birth's middle line were not blank, the check below would prove
    // nothing.
    ASSERT_EQ(Trim(r.ManglikLines[1]), "");
    const ReportContents c = ComposeReport(b, r, Division::D1);
    // Only the first and third lines remain, each trimmed.
    EXPECT_EQ(c.Verdicts[0].Lines, (std::vector<std::string>{Trim(r.ManglikLines[0]), Trim(r.ManglikLines[2])}));
}

TEST(ComposeReport, TheSummaryCountsTheLagnaOrTheMoon) {
    const BirthData b = test::Delhi1947();
    for (DoshaReference reference : {DoshaReference::Lagna, DoshaReference::Moon}) {
        Reading r = Calculated(b);
        // The flag is forced after the calculation, so the summary must follow the stored Dosha
        // flags, and either reference alone is enough.
        r.Dosha[size_t(reference)].Manglik = true;
        EXPECT_EQ(ComposeReport(b, r, Division::D1).Summary,
                  "Test is Manglik: Mangal Dosha stands from the Lagna or from the Moon.");
    }
    // Venus alone does not make a person Manglik.
    Reading r = Calculated(b);
    r.Dosha[size_t(DoshaReference::Venus)].Manglik = true;
    // rfind with position 0 checks only a prefix.
    EXPECT_EQ(ComposeReport(b, r, Division::D1).Summary.rfind("Test is not Manglik", 0), 0u);
}

TEST(ComposeReport, TheChartHeadingNamesTheDivision) {
    const BirthData b = test::Delhi1947();
    const Reading r = Calculated(b);
    // The wording of the heading differs between divisions, not only the code in brackets.
    EXPECT_EQ(ComposeReport(b, r, Division::D1).ChartHeading, "Birth chart: Rasi (D1)");
    EXPECT_EQ(ComposeReport(b, r, Division::D9).ChartHeading, "Navamsa chart (D9)");
}

}  // namespace
}  // namespace marsline
