/*
 * Checks the Manglik dosha rules. PlanetsApart decides whether another planet is far enough from
 * Mars to cancel the dosha by association. EvaluateManglik finds Mars's house from a reference
 * position and returns three display lines with the facts behind them; DoshaFactsOf and
 * WriteDoshaLines are its two halves. The sign-exception table is checked against the rule as
 * stated in words. Positions are written as "DD Sgn MM" text parsed by Pos, and Chart and Close
 * build full position arrays in which only Mars and the four testing planets matter.
 */
#include "vedic/manglik.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace marsline {
namespace {

// "DD Sgn MM" as a position, so rows read like the texts the window shows.
SignPosition Pos(const char* text) {
    // Fields the text does not supply keep these zero defaults, and the seconds are always zero.
    int degrees = 0, minutes = 0;
    char sign[4] = {};
    // %3s reads at most three characters, which fits the four-byte buffer along with its
    // terminator.
    std::sscanf(text, "%d %3s %d", &degrees, sign, &minutes);
    // An empty or unknown abbreviation gives a negative index, which becomes kNoSign; this is how
    // rows write a body or reference without a sign.
    const int index = SignIndex(sign);
    return {index < 0 ? kNoSign : index, degrees, minutes, 0};
}

TEST(PlanetsApart, WorkedValues) {
    struct Row {
        const char* mars;
        const char* other;
        bool apart;
    };
    // The rows pin the rule down. In the same or an adjacent sign, a planet is apart when a is 10
    // or less, and which sign comes first decides how a is counted. Signs that are neither the
    // same nor adjacent are apart.
    const Row rows[] = {
        {"05 Ari 00", "28 Ari 00", true},   // a = 30 - 28 + 5 = 7
        {"05 Ari 00", "10 Ari 00", false},  // a = 25
        {"20 Pis 00", "02 Ari 00", false},  // Pisces after Aries in the table: a = 30 - 20 + 2 = 12
        {"05 Ari 00", "15 Sag 00", true},   // neither the same nor an adjacent sign
        {"29 Ari 00", "00 Tau 00", false},  // a = 30 - 0 + 29
        {"02 Ari 00", "25 Pis 00", true},   // Aries first in the table: a = 30 - 25 + 2 = 7
        {"05 Ari 00", "25 Ari 00", true},   // a = 10 is still apart
        {"05 Ari 00", "24 Ari 00", false},  // a = 11
        {"05 Ari 00", "", true},            // a body without a sign
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mars) + " / " + row.other);
        EXPECT_EQ(PlanetsApart(Pos(row.mars), Pos(row.other)), row.apart);
    }
}

using Positions = std::array<SignPosition, kBodyCount>;

// Positions with Mars and the four testing planets placed; others where they do not matter.
Positions Chart(const char* mars, const char* sun, const char* mercury, const char* jupiter, const char* saturn) {
    Positions p;
    // Every slot starts at 15 Aries, so bodies the test does not set still hold a valid sign.
    p.fill(Pos("15 Ari 00"));
    p[kSun] = Pos(sun);
    p[kMercury] = Pos(mercury);
    p[kMars] = Pos(mars);
    p[kJupiter] = Pos(jupiter);
    p[kSaturn] = Pos(saturn);
    return p;
}

// The four planets sit close to Mars, so none cancels by association.
Positions Close(const char* mars) { return Chart(mars, mars, mars, mars, mars); }

// Value-initialised to four false flags, the expected Apart when every testing planet is close.
constexpr std::array<bool, 4> kNoneApart{};

// One expected evaluation: reference text, house, index into kSignExceptions or -1, apart flags,
// middle line and verdict.
struct DoshaCase {
    const char* what;
    Positions positions;
    const char* reference;
    int house;
    int exceptionRow;
    std::array<bool, 4> apart;  // Jupiter, Mercury, Sun, Saturn
    const char* second;
    const char* verdict;
};

TEST(EvaluateManglik, EveryWayAVerdictArises) {
    // Held as a std::string so that c stays valid for the whole table. The cancelled line ends in
    // a space.
    const std::string cancelled = "Your Mangal Dosha has been cancelled due to other placements in your chart. ";
    const char* c = cancelled.c_str();
    const char* manglik = "The person is Manglik";
    const char* non = "The person is Non Manglik";
    const char* notManglik = "The person is Not Manglik";
    // The percentages depend on the house: 50% in house 1, 6.25% in houses 2 and 12, 12.5% in 4,
    // 25% in 7 and 100% in 8, each printed after two spaces.
    const DoshaCase cases[] = {
        // The dosha standing in each dosha house.
        {"house 1 stands", Close("10 Ari 00"), "01 Ari 00", 1, -1, kNoneApart, "Percentage of Mangala dosha is  50%", manglik},
        {"house 2", Close("10 Tau 00"), "01 Ari 00", 2, -1, kNoneApart, "Percentage of Mangala dosha is  6.25%", manglik},
        {"house 4", Close("10 Gem 00"), "01 Pis 00", 4, -1, kNoneApart, "Percentage of Mangala dosha is  12.5%", manglik},
        {"house 7", Close("10 Lib 00"), "01 Ari 00", 7, -1, kNoneApart, "Percentage of Mangala dosha is  25%", manglik},
        {"house 8", Close("10 Sco 00"), "01 Ari 00", 8, -1, kNoneApart, "Percentage of Mangala dosha is  100%", manglik},
        {"house 12", Close("10 Ari 00"), "01 Tau 00", 12, -1, kNoneApart, "Percentage of Mangala dosha is  6.25%", manglik},
        // Each row of the sign exceptions, and a sign outside its house.
        {"Leo in a dosha house", Close("10 Leo 00"), "01 Leo 00", 1, 0, kNoneApart, c, non},
        {"Aquarius in a dosha house", Close("10 Aqu 00"), "01 Cap 00", 2, 0, kNoneApart, c, non},
        {"Gemini in house 2", Close("10 Gem 00"), "01 Tau 00", 2, 1, kNoneApart, c, non},
        {"Virgo in house 2", Close("10 Vir 00"), "01 Leo 00", 2, 1, kNoneApart, c, non},
        {"Aries in house 4", Close("10 Ari 00"), "01 Cap 00", 4, 2, kNoneApart, c, non},
        {"Scorpio in house 4", Close("10 Sco 00"), "01 Leo 00", 4, 2, kNoneApart, c, non},
        {"Cancer in house 7", Close("10 Can 00"), "01 Cap 00", 7, 3, kNoneApart, c, non},
        {"Capricorn in house 7", Close("10 Cap 00"), "01 Can 00", 7, 3, kNoneApart, c, non},
        {"Sagittarius in house 8", Close("10 Sag 00"), "01 Tau 00", 8, 4, kNoneApart, c, non},
        {"Pisces in house 8", Close("10 Pis 00"), "01 Leo 00", 8, 4, kNoneApart, c, non},
        {"Taurus in house 12", Close("10 Tau 00"), "01 Gem 00", 12, 5, kNoneApart, c, non},
        {"Libra in house 12", Close("10 Lib 00"), "01 Sco 00", 12, 5, kNoneApart, c, non},
        {"Gemini in house 4 is not excepted", Close("10 Gem 00"), "01 Pis 00", 4, -1, kNoneApart,
         "Percentage of Mangala dosha is  12.5%", manglik},
        // Each of the four planets apart.
        {"Jupiter far away", Chart("10 Ari 00", "10 Ari 00", "10 Ari 00", "10 Lib 00", "10 Ari 00"), "01 Ari 00", 1, -1,
         {true, false, false, false}, c, non},
        {"Mercury far away", Chart("10 Ari 00", "10 Ari 00", "10 Vir 00", "10 Ari 00", "10 Ari 00"), "01 Ari 00", 1, -1,
         {false, true, false, false}, c, non},
        {"the Sun far away", Chart("10 Ari 00", "10 Sag 00", "10 Ari 00", "10 Ari 00", "10 Ari 00"), "01 Ari 00", 1, -1,
         {false, false, true, false}, c, non},
        {"Saturn in an adjacent sign with a of 10 or less",
         Chart("28 Tau 00", "28 Tau 00", "28 Tau 00", "28 Tau 00", "02 Ari 00"), "01 Tau 00", 1, -1,
         {false, false, false, true}, c, non},
        {"all four in adjacent signs and close", Chart("15 Ari 00", "20 Pis 00", "15 Tau 00", "16 Ari 00", "10 Pis 00"),
         "01 Ari 00", 1, -1, kNoneApart, "Percentage of Mangala dosha is  50%", manglik},
        {"a sign exception and planets apart together", Chart("10 Leo 00", "10 Aqu 00", "10 Leo 00", "10 Leo 00",
                                                               "10 Aqu 00"),
         "01 Leo 00", 1, 0, {false, false, true, true}, c, non},
        // No dosha house: nothing else is looked at.
        {"Leo in house 3", Close("10 Leo 00"), "01 Gem 00", 3, -1, kNoneApart, " ", notManglik},
        {"house 11 with planets far away", Chart("10 Ari 00", "10 Lib 00", "10 Lib 00", "10 Lib 00", "10 Lib 00"),
         "01 Gem 00", 11, -1, kNoneApart, " ", notManglik},
        {"a reference without a sign", Close("10 Ari 00"), "", 0, -1, kNoneApart, " ", notManglik},
    };
    for (const DoshaCase& k : cases) {
        SCOPED_TRACE(k.what);
        // Every case uses the Lagna reference, so the first line always names the Lagna.
        const DoshaEvaluation e = EvaluateManglik(k.positions, Pos(k.reference), DoshaReference::Lagna);
        EXPECT_EQ(e.Lines[0], "Position of Mars from Lagna is " + std::to_string(k.house));
        EXPECT_EQ(e.Lines[1], k.second);
        EXPECT_EQ(e.Lines[2], k.verdict);
        EXPECT_EQ(e.Facts.House, k.house);
        // DoshaHouse is false exactly in the Not Manglik rows, where no exception or planet is
        // weighed.
        EXPECT_EQ(e.Facts.DoshaHouse, k.verdict != notManglik);
        EXPECT_EQ(e.Facts.SignExceptionRow, k.exceptionRow);
        EXPECT_EQ(e.Facts.Apart, k.apart);
        EXPECT_EQ(e.Facts.Manglik, k.verdict == manglik);
        // Percentage stays empty unless the dosha stands, and then it must equal DoshaPercentage
        // for the house.
        EXPECT_EQ(e.Facts.Percentage, e.Facts.Manglik ? DoshaPercentage(k.house) : "");
    }
}

TEST(EvaluateManglik, EachReferenceNamesItself) {
    const Positions p = Close("10 Lib 00");
    // Mars at 10 Libra is 7th from Aries, 5th from Gemini and 1st from Libra, so houses count
    // inclusively, with the reference sign as house 1.
    EXPECT_EQ(EvaluateManglik(p, Pos("01 Ari 00"), DoshaReference::Lagna).Lines[0], "Position of Mars from Lagna is 7");
    EXPECT_EQ(EvaluateManglik(p, Pos("01 Gem 00"), DoshaReference::Moon).Lines[0], "Position of Mars from Chandra is 5");
    const DoshaEvaluation venus = EvaluateManglik(p, Pos("01 Lib 00"), DoshaReference::Venus);
    EXPECT_EQ(venus.Lines[0], "Position of Mars from Shukra is 1");
    EXPECT_EQ(venus.Facts.Reference, DoshaReference::Venus);
}

TEST(WriteDoshaLines, WriteOverLongerLinesOfAnEarlierVerdict) {
    std::array<std::string, 3> lines;
    // The 120-character filler shows that each line is replaced whole rather than overwritten from
    // the front.
    lines.fill(std::string(120, '#'));
    const Positions p = Close("10 Lib 00");
    // Libra in the 12th: cancelled by the sign exception.
    const DoshaFacts house12 = DoshaFactsOf(p, Pos("01 Sco 00"), DoshaReference::Moon);
    WriteDoshaLines(house12, lines);
    EXPECT_EQ(lines, (std::array<std::string, 3>{
                         "Position of Mars from Chandra is 12",
                         "Your Mangal Dosha has been cancelled due to other placements in your chart. ",
                         "The person is Non Manglik"}));
    const DoshaFacts house5 = DoshaFactsOf(p, Pos("01 Gem 00"), DoshaReference::Lagna);
    WriteDoshaLines(house5, lines);
    EXPECT_EQ(lines,
              (std::array<std::string, 3>{"Position of Mars from Lagna is 5", " ", "The person is Not Manglik"}));
    // The two-step path and the single call must give equal facts.
    EXPECT_EQ(house5, EvaluateManglik(p, Pos("01 Gem 00"), DoshaReference::Lagna).Facts);
}

TEST(SignExceptions, EveryRowAsTheRuleIsStated) {
    // As the rule is stated in words: Leo/Aquarius anywhere, then Gemini/Virgo in 2, Aries/Scorpio in 4,
    // Cancer/Capricorn in 7, Sagittarius/Pisces in 8, Taurus/Libra in 12.
    const char* stated[][3] = {{"Leo", "Aqu", "any"}, {"Gem", "Vir", "2"}, {"Ari", "Sco", "4"},
                               {"Can", "Cap", "7"},   {"Sag", "Pis", "8"}, {"Tau", "Lib", "12"}};
    // The two signs may appear in either order within a row, and House 0 stands for any house.
    for (size_t row = 0; row < kSignExceptions.size(); ++row) {
        const SignException& e = kSignExceptions[row];
        const int a = SignIndex(stated[row][0]), b = SignIndex(stated[row][1]);
        EXPECT_TRUE((e.FirstSign == a && e.SecondSign == b) || (e.FirstSign == b && e.SecondSign == a)) << row;
        EXPECT_EQ(e.House == 0 ? std::string("any") : std::to_string(e.House), stated[row][2]) << row;
    }
}

}  // namespace
}  // namespace marsline
