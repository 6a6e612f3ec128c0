/*
 * Tests the place list. SearchPlaces matches prefixes regardless of case and accents and sorts by
 * population. FindPlace resolves typed text, optionally followed by state and country, to exactly
 * one place, or else to an error that lists the candidates. PlainLetters and FoldForMatch reduce
 * names to the letters the entry form takes, and ToDegreesMinutes rounds a coordinate to whole
 * minutes.
 */
#include "atlas/places.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

TEST(SearchPlaces, PrefixesIgnoringAccentsLargestFirst) {
    const auto london = SearchPlaces("london");
    ASSERT_GE(london.size(), 2u);
    EXPECT_EQ(london[0].Country, "United Kingdom");
    EXPECT_EQ(london[0].TimeZone, "Europe/London");
    // Each neighbouring pair is compared, so the whole result is checked to be in falling
    // population order.
    for (size_t i = 1; i < london.size(); ++i) EXPECT_GE(london[i - 1].Population, london[i].Population);

    const auto saoPaulo = SearchPlaces("Sao Paulo");
    ASSERT_FALSE(saoPaulo.empty());
    EXPECT_EQ(saoPaulo[0].Name, "S\xC3\xA3o Paulo");
    // An empty query finds nothing rather than every place.
    EXPECT_TRUE(SearchPlaces("").empty());
    EXPECT_TRUE(SearchPlaces("Qqqxzz").empty());
}

TEST(FindPlace, NamesWithStateOrCountry) {
    struct Row {
        const char* text;
        const char* name;
        const char* country;
    };
    // Each row is typed text and the single place it must resolve to; state and country parts
    // narrow the name.
    const Row rows[] = {
        {"Delhi", "Delhi", "India"},  // an exact name wins over New Delhi
        {"Jalandhar, Punjab, India", "Jalandhar", "India"},
        {"Kolkata, India", "Kolkata", "India"},
        {"London, United Kingdom", "London", "United Kingdom"},
        {"london, ontario", "London", "Canada"},
        {"sao paulo, brazil", "S\xC3\xA3o Paulo", "Brazil"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PlaceLookup found = FindPlace(row.text);
        // The error text is printed on failure, so a wrong match count shows what FindPlace
        // complained about.
        ASSERT_EQ(found.Matches.size(), 1u) << found.Error;
        EXPECT_EQ(found.Matches[0].Name, row.name);
        EXPECT_EQ(found.Matches[0].Country, row.country);
    }
}

TEST(FindPlace, AmbiguousOrUnknownNamesAreErrors) {
    const PlaceLookup london = FindPlace("London");
    EXPECT_GT(london.Matches.size(), 1u);
    // The error spells each candidate as name, state and country, so the user can retype the one
    // meant.
    EXPECT_NE(london.Error.find("London, England, United Kingdom"), std::string::npos);
    EXPECT_NE(london.Error.find("London, Ontario, Canada"), std::string::npos);
    EXPECT_TRUE(FindPlace("Qqqxzz").Matches.empty());
    EXPECT_FALSE(FindPlace("Qqqxzz").Error.empty());
    // A known name with the wrong country matches nothing; the country is a filter, not a hint.
    EXPECT_TRUE(FindPlace("Delhi, France").Matches.empty());
    // An empty name before the comma is an error, not a search of the whole country.
    EXPECT_FALSE(FindPlace(" , India").Error.empty());
}

TEST(PlainLetters, WhatTheEntryFormAccepts) {
    EXPECT_EQ(PlainLetters("S\xC3\xA3o Paulo"), "Sao Paulo");
    // A hyphen becomes a blank, as the entry form takes only letters and blanks.
    EXPECT_EQ(PlainLetters("Saint-\xC3\x89tienne"), "Saint Etienne");
    // Brackets and digits are dropped, and the runs of blanks left behind close up to one.
    EXPECT_EQ(PlainLetters("Z\xC3\xBCrich  (Kreis 1)"), "Zurich Kreis");
    EXPECT_EQ(PlainLetters("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "Lodz");
    // One letter may become two plain ones.
    EXPECT_EQ(PlainLetters("Stra\xC3\x9F" "e"), "Strasse");
    // FoldForMatch also lowers the case, so typed text and stored names compare alike.
    EXPECT_EQ(FoldForMatch("M\xC3\xBCnchen"), "munchen");
}

TEST(ToDegreesMinutes, RoundsToTheNearestMinute) {
    // 0.6519 degree is 39.114 minutes, rounded to 39.
    EXPECT_EQ(ToDegreesMinutes(28.6519).Degrees, 28);
    EXPECT_EQ(ToDegreesMinutes(28.6519).Minutes, 39);
    // The minutes come from the magnitude: 0.1257 × 60 = 7.54, rounded to 8.
    EXPECT_EQ(ToDegreesMinutes(-0.1257).Minutes, 8);
    // 0.9999 × 60 = 59.994 rounds to 60, which carries into the degrees: 78 degrees and 0 minutes.
    EXPECT_EQ(ToDegreesMinutes(77.9999).Degrees, 78);
    EXPECT_EQ(ToDegreesMinutes(77.9999).Minutes, 0);
}

}  // namespace
}  // namespace marsline
