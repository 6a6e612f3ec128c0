/*
 * Tests the zodiac helpers. ToSignPosition splits a longitude into a sign and truncated degrees,
 * minutes and seconds; a full turn of 360 gives no sign. The long, short and DMS formatters read
 * that position, and the Assign variants replace a string's contents with the same text. The sign
 * tables are checked against each other and against ToSignPosition.
 */
#include "vedic/zodiac.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

// Builds the expected long text from a "D M S" triple and a sign, so each row reads like the
// numbers it stands for.
std::string Long(const char* dms, const char* sign) {
    // "D M S" to the long text, so rows read like the numbers they stand for.
    int d, m, s;
    std::sscanf(dms, "%d %d %d", &d, &m, &s);
    return std::to_string(d) + "\xC2\xB0 " + std::to_string(m) + "' " + std::to_string(s) + "\" " + sign;
}

TEST(FormatSignPosition, TruncatesAndPlacesBoundariesInTheNextSign) {
    struct Row {
        double x;
        const char* dms;
        const char* sign;
    };
    // 199.4625980721 less 180 is 19.4626 degrees in Libra; 0.4626 degrees is 27.756 minutes, and
    // 0.756 minutes is 45.3 seconds, which truncate to 19 27 45.
    const Row rows[] = {
        {45.25, "15 15 0", "Tau"},
        {30.0, "0 0 0", "Tau"},
        {29.99999, "29 59 59", "Ari"},
        {199.4625980721, "19 27 45", "Lib"},
        {10.99999, "10 59 59", "Ari"},
        {29 + 59 / 60.0 + 59.9 / 3600, "29 59 59", "Ari"},
        {356.5, "26 30 0", "Pis"},
        {5 + 3 / 60.0 + 7.5 / 3600, "5 3 7", "Ari"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(FormatSignPosition(row.x), Long(row.dms, row.sign));
    }
}

TEST(FormatSignPosition, ExactlyAFullTurnHasNoSign) {
    EXPECT_EQ(FormatSignPosition(360.0), "0\xC2\xB0 0' 0\" ");
    // With no sign, the long form ends in a bare space.
    EXPECT_FALSE(ToSignPosition(360.0).HasSign());
}

TEST(FormatSignedDMS, KeepsTheSignOnTheDegrees) {
    EXPECT_EQ(FormatSignedDMS(-23.8539909), "-23\xC2\xB0 51' 14\"");
    EXPECT_EQ(FormatSignedDMS(23.5), "23\xC2\xB0 30' 0\"");
}

TEST(FormatShortPosition, TwoDigitFieldsFromTheTruncatedPosition) {
    struct Row {
        double x;
        const char* text;
    };
    // 37.7620288 gives 7.762 degrees in Taurus, and 0.762 degrees is 45.7 minutes, shown as 45. At
    // 360 the empty sign leaves two spaces between the fields.
    const Row rows[] = {
        {0.0, "00 Ari 00"}, {45.25, "15 Tau 15"}, {5 + 3 / 60.0 + 7.5 / 3600, "05 Ari 03"},
        {359.99999, "29 Pis 59"}, {37.7620288, "07 Tau 45"}, {360.0, "00  00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(FormatShortPosition(ToSignPosition(row.x)), row.text);
    }
}

TEST(AssignTexts, WriteOverWhatTheStringHeld) {
    const SignPosition p = ToSignPosition(199.4625980721);
    // Prior contents of any length, from empty to 40 characters, must be replaced entirely.
    for (const std::string& held : {std::string(), std::string("x"), std::string(40, '#')}) {
        SCOPED_TRACE(held);
        std::string text = held;
        AssignLongPosition(text, p);
        EXPECT_EQ(text, "19\xC2\xB0 27' 45\" Lib");
        text = held;
        AssignShortPosition(text, p);
        EXPECT_EQ(text, "19 Lib 27");
        text = held;
        AssignSignedDMS(text, -23.8539909);
        EXPECT_EQ(text, "-23\xC2\xB0 51' 14\"");
        text = held;
        // AssignDMS drops the minus that AssignSignedDMS keeps.
        AssignDMS(text, -23.8539909);
        EXPECT_EQ(text, "23\xC2\xB0 51' 14\"");
    }
}

TEST(SignTables, EveryRowAgreesWithTheSignsName) {
    // The abbreviations are the first three letters of the English names; the Sanskrit
    // names as the result window has always shown them.
    const char* sanskrit[] = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha", "Kanya",
                              "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};
    const char* english[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                             "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    // 30k + 0.5 lies half a degree into each sign, so it must map back to sign k, for example
    // 330.5 to Pisces.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(SignAbbreviation(k), std::string_view(english[k]).substr(0, 3));
        EXPECT_EQ(SignIndex(SignAbbreviation(k)), k);
        EXPECT_EQ(EnglishSignName(k), english[k]);
        EXPECT_EQ(SanskritSignName(k), sanskrit[k]);
        EXPECT_EQ(ToSignPosition(30.0 * k + 0.5).Sign, k);
    }
    // Indices outside 0 to 11 give empty names.
    for (int k : {-1, 12, 13}) {
        EXPECT_EQ(SignAbbreviation(k), "");
        EXPECT_EQ(SanskritSignName(k), "");
    }
    // SignIndex is case-sensitive and returns -1 for an unknown abbreviation.
    EXPECT_EQ(SignIndex("ari"), -1);
    EXPECT_EQ(SignIndex(""), -1);
}

}  // namespace
}  // namespace marsline
