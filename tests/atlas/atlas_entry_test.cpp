/*
 * Checks the glue between the atlas and the entry form. AdviseZone turns a found place and a local
 * birth time into candidate zone rows, plus a sentence the user reads or a named problem.
 * ApplyPlace and ApplyZone then copy a place's coordinates and names, and a found row, into
 * EntryFields. Every test starts from FindPlace, so these tests also lean on the place list and
 * the zone history behaving as their own tests require.
 */
#include "atlas/atlas_entry.h"
#include "entry/validation.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

// Takes the first match; this text resolves to a single place, as the place tests show.
Place Delhi() { return FindPlace("Delhi, India").Matches.at(0); }

TEST(AdviseZone, TheSentenceTheUserReads) {
    const ZoneAdvice advice = AdviseZone(Delhi(), {1947, 8, 15, 0, 0});
    ASSERT_TRUE(advice.Unique());
    EXPECT_EQ(advice.Descriptions.at(0),
              "Delhi, India (Asia/Kolkata): +5:30 on 15 August 1947 at 0:00, universal time 14 August 1947 18:30");
    // Row 34 is the list's row for +5:30, the same number the command line accepts as --zone 34.
    EXPECT_EQ(advice.Rows.at(0).Row, 34);
}

TEST(AdviseZone, ProblemsAreNamed) {
    const Place nepal = FindPlace("Kathmandu").Matches.at(0);
    // Kathmandu's +5:45 matches no row, so the problem names the missing offset instead of picking
    // a near one.
    EXPECT_NE(AdviseZone(nepal, {1990, 6, 1, 12, 0}).Problem.find("no row for UTC+5:45"), std::string::npos);
    const Place newYork = FindPlace("New York, New York").Matches.at(0);
    // At 1:30 on that night New York's clocks went back, so two readings exist and both rows are
    // offered, the daylight one first.
    const ZoneAdvice twice = AdviseZone(newYork, {1976, 10, 31, 1, 30});
    EXPECT_EQ(twice.Problem, "31 October 1976 at 1:30 happened twice in New York; choose one of the two readings.");
    ASSERT_EQ(twice.Rows.size(), 2u);
    EXPECT_TRUE(twice.Rows[0].DaylightSaving);
    EXPECT_FALSE(twice.Rows[1].DaylightSaving);
    Place nowhere = nepal;
    nowhere.TimeZone = "Nowhere/Atlantis";
    // A zone the history does not know gives no unique advice rather than a guessed row.
    EXPECT_FALSE(AdviseZone(nowhere, {1990, 6, 1, 12, 0}).Unique());
}

TEST(ApplyPlace, FillsCoordinatesNamesAndDirections) {
    EntryFields form;
    ApplyPlace(FindPlace("Sao Paulo, Brazil").Matches.at(0), form);
    EXPECT_EQ(form.LatDeg, "23");
    EXPECT_EQ(form.LatMin, "33");
    // A southern latitude sets South and clears North; the longitude below works the same way for
    // West and East.
    EXPECT_TRUE(form.South && !form.North);
    EXPECT_EQ(form.LonDeg, "46");
    EXPECT_EQ(form.LonMin, "38");
    EXPECT_TRUE(form.West && !form.East);
    // The city and country come out in plain letters, the form the entry fields take.
    EXPECT_EQ(form.City, "Sao Paulo");
    EXPECT_EQ(form.Country, "Brazil");
    // The form's own checks accept what the atlas fills.
    form.Name = "A";
    // The atlas never fills the name, and validation needs one, so it is set before the form's own
    // checks run.
    EXPECT_FALSE(ValidateInput(form, true).has_value());
}

TEST(ApplyZone, OnlyAFoundRowChangesTheEntry) {
    EntryFields form;
    form.ZoneRow = 5;
    // A default RowChoice has Found false, so the earlier row 5 must stay untouched.
    ApplyZone({}, form);
    EXPECT_EQ(form.ZoneRow, 5);
    // Found, row 27, daylight saving: a found row replaces the row and sets the daylight box with
    // it.
    ApplyZone({true, 27, true}, form);
    EXPECT_EQ(form.ZoneRow, 27);
    EXPECT_TRUE(form.DaylightSaving);
}

}  // namespace
}  // namespace marsline
