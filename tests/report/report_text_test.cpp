/*
 * Checks two fixed texts shown in the window. FillPersonalDetails must turn a birth into eight
 * caption lines. The effects-and-remedies passage must be split into bold and plain runs in the
 * right order. A final check covers the exact length and ends of the introduction constant.
 */
#include "report/report_text.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

TEST(FillPersonalDetails, EightLinesWithoutLeadingZeros) {
    BirthData b;
    b.Name = "Ravi";
    b.City = "Delhi";
    b.State = "";
    b.Country = "India";
    b.Month = 8;
    b.Day = 5;
    b.Year = 1947;
    b.Hour = 0;
    b.Minute = 5;
    b.LatitudeDegrees = 28;
    b.LatitudeMinutes = 9;
    b.LongitudeDegrees = 77;
    b.LongitudeMinutes = 13;
    // Numbers carry no leading zeros. The time line keeps a trailing space, and an empty state
    // still leaves "State: " with its separator.
    const std::array<std::string, 8> expected = {"Name: Ravi",
                                                 "City: Delhi",
                                                 "State: ",
                                                 "Country: India",
                                                 "Date of Birth: August 5, 1947",
                                                 "Time of Birth: 0 HH 5 MM ",
                                                 "Latitude: 28 Degree 9 Minute",
                                                 "Longitude: 77 Degree 13 Minute"};
    EXPECT_EQ(FillPersonalDetails(b), expected);
}

TEST(EffectsAndRemedies, RunsInOrderWithTheirWeight) {
    const auto& runs = EffectsAndRemediesRuns();
    std::string all, bold;
    // Building the whole text and the bold-only text separately lets the checks test the wording
    // and the weight apart.
    for (const TextRun& run : runs) {
        all += run.Text;
        if (run.Bold) bold += run.Text;
    }
    EXPECT_EQ(all.rfind("Remedies for Manglik\r\n\r\nHere are some ways", 0), 0u);
    EXPECT_NE(bold.find("Effects of being A Manglik\r\n\r\n"), std::string::npos);
    // Remedy items are plain, not bold.
    EXPECT_EQ(bold.find("1) Chant"), std::string::npos);
    EXPECT_NE(all.find("1) Chant Hanuman Chalisa regularly. \r\n3) Refrain"), std::string::npos);
    // The first "2) " in the text belongs to the effects list, because the remedies jump from item
    // 1 to item 3.
    EXPECT_EQ(all.find("2) "), all.find("2) Troubled married life"));  // the remedies have no item 2
    EXPECT_NE(all.find("around temples.\r\n\r\n\r\nEffects"), std::string::npos);
    EXPECT_NE(all.find("Childbirth.\r\n\r\n\r\nOther than"), std::string::npos);
    // 37 is the length of the last item with its CRLF, so the passage must end with that item and
    // a single line break.
    EXPECT_EQ(all.substr(all.size() - 37), "6) Persisting clash with the family\r\n");
}

TEST(EffectsAndRemedies, IntroductionKeepsItsOpeningAndClosing) {
    // Checking the exact length of 607 catches any edit inside the introduction, even one that
    // keeps both ends intact.
    EXPECT_EQ(kEffectsIntroduction.size(), 607u);
    EXPECT_EQ(kEffectsIntroduction.rfind("Manglik dosh or Mangal Dosha is probably one of the most talked about "
                                         "topic in Vedic Astrology in recent times.",
                                         0),
              0u);
    EXPECT_TRUE(kEffectsIntroduction.ends_with("so be prepared for the ill-effects of mangal dosha:"));
}

}  // namespace
}  // namespace marsline
