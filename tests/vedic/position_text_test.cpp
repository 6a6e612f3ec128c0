/*
 * Tests the text forms of positions. Long sign positions truncate to whole seconds, and an exact
 * boundary falls in the next sign. Signed DMS keeps the minus on the degrees. The short form is
 * parsed back from the long text. NormalizeDegrees changes its argument in place and moves it by
 * at most one full turn.
 */
#include "vedic/position_text.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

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
    // Each row truncates rather than rounds: 29.99999 stays at 29 59 59 in Aries instead of
    // rolling to Taurus, and 59.9 seconds gives 59. An exact 30.0 starts Taurus.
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
    // A full turn keeps the trailing space but names no sign.
    EXPECT_EQ(FormatSignPosition(360.0), "0\xC2\xB0 0' 0\" ");
}

TEST(FormatSignedDMS, KeepsTheSignOnTheDegrees) {
    // 0.8539909 degrees is 51.24 minutes, and 0.24 minutes is 14.4 seconds, which truncate to 51'
    // 14".
    EXPECT_EQ(FormatSignedDMS(-23.8539909), "-23\xC2\xB0 51' 14\"");
    EXPECT_EQ(FormatSignedDMS(23.5), "23\xC2\xB0 30' 0\"");
}

TEST(ToShortPosition, TwoDigitFields) {
    // The short form pads the degrees and minutes to two digits, puts the sign between them and
    // drops the seconds.
    EXPECT_EQ(ToShortPosition(Long("0 0 0", "Ari")), "00 Ari 00");
    EXPECT_EQ(ToShortPosition(Long("15 15 0", "Tau")), "15 Tau 15");
    EXPECT_EQ(ToShortPosition(Long("5 3 7", "Ari")), "05 Ari 03");
    // Whitespace around the long text is ignored.
    EXPECT_EQ(ToShortPosition("  " + Long("29 59 59", "Pis") + " "), "29 Pis 59");
}

TEST(NormalizeDegrees, AtMostOneTurnEachWay) {
    // Takes its argument by reference. One 360 is added or removed at most, so -400 only reaches
    // -40, and 360 itself is left unchanged.
    double a = -3.5, b = 360, c = 361, d = -400;
    EXPECT_DOUBLE_EQ(NormalizeDegrees(a), 356.5);
    EXPECT_DOUBLE_EQ(a, 356.5);  // the caller's value changes too
    EXPECT_DOUBLE_EQ(NormalizeDegrees(b), 360);
    EXPECT_DOUBLE_EQ(NormalizeDegrees(c), 1);
    EXPECT_DOUBLE_EQ(NormalizeDegrees(d), -40);
}

}  // namespace
}  // namespace marsline
