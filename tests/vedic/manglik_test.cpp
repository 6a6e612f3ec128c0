#include "vedic/manglik.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

TEST(PlanetsApart, WorkedValues) {
    struct Row {
        const char* mars;
        const char* other;
        bool apart;
    };
    const Row rows[] = {
        {"05 Ari 00", "28 Ari 00", true},   // a = 30 - 28 + 5 = 7
        {"05 Ari 00", "10 Ari 00", false},  // a = 25
        {"20 Pis 00", "02 Ari 00", false},  // Pisces after Aries in the table: a = 30 - 20 + 2 = 12
        {"05 Ari 00", "15 Sag 00", true},   // neither the same nor an adjacent sign
        {"29 Ari 00", "00 Tau 00", false},  // a = 30 - 0 + 29
        {"02 Ari 00", "25 Pis 00", true},   // Aries first in the table: a = 30 - 25 + 2 = 7
        {"05 Ari 00", "25 Ari 00", true},   // a = 10 is still apart
        {"05 Ari 00", "24 Ari 00", false},  // a = 11
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mars) + " / " + row.other);
        EXPECT_EQ(PlanetsApart(row.mars, row.other), row.apart);
    }
}

// Positions with Mars and the four testing planets placed; others where they do not matter.
std::array<std::string, 12> Chart(const char* mars, const char* sun, const char* mercury, const char* jupiter,
                                  const char* saturn) {
    std::array<std::string, 12> p;
    p.fill("15 Ari 00");
    p[kSun] = sun;
    p[kMercury] = mercury;
    p[kMars] = mars;
    p[kJupiter] = jupiter;
    p[kSaturn] = saturn;
    p[11].clear();
    return p;
}

// The four planets sit close to Mars, so none cancels by association.
std::array<std::string, 12> Close(const char* mars) { return Chart(mars, mars, mars, mars, mars); }

struct DoshaCase {
    const char* what;
    std::array<std::string, 12> positions;
    const char* reference;
    const char* house;
    const char* second;
    const char* verdict;
};

TEST(EvaluateManglik, Outcomes) {
    const std::string cancelled = "Your Mangal Dosha has been cancelled due to other placements in your chart. ";
    const DoshaCase cases[] = {
        {"house 1 stands", Close("10 Ari 00"), "01 Ari 00", "1", "Percentage of Mangala dosha is  50%",
         "The person is Manglik"},
        {"house 2", Close("10 Tau 00"), "01 Ari 00", "2", "Percentage of Mangala dosha is  6.25%",
         "The person is Manglik"},
        {"house 4", Close("10 Gem 00"), "01 Pis 00", "4", "Percentage of Mangala dosha is  12.5%",
         "The person is Manglik"},
        {"house 7", Close("10 Lib 00"), "01 Ari 00", "7", "Percentage of Mangala dosha is  25%",
         "The person is Manglik"},
        {"house 8", Close("10 Sco 00"), "01 Ari 00", "8", "Percentage of Mangala dosha is  100%",
         "The person is Manglik"},
        {"house 12", Close("10 Ari 00"), "01 Tau 00", "12", "Percentage of Mangala dosha is  6.25%",
         "The person is Manglik"},
        {"house 12 in Taurus is cancelled by sign", Close("10 Tau 00"), "01 Gem 00", "12", cancelled.c_str(),
         "The person is Non Manglik"},
        {"Leo in a dosha house", Close("10 Leo 00"), "01 Leo 00", "1", cancelled.c_str(),
         "The person is Non Manglik"},
        {"Aquarius in a dosha house", Close("10 Aqu 00"), "01 Cap 00", "2", cancelled.c_str(),
         "The person is Non Manglik"},
        {"Gemini in house 4 is not excepted", Close("10 Gem 00"), "01 Pis 00", "4",
         "Percentage of Mangala dosha is  12.5%", "The person is Manglik"},
        {"Gemini in house 2 is excepted", Close("10 Gem 00"), "01 Tau 00", "2", cancelled.c_str(),
         "The person is Non Manglik"},
        {"Leo in house 3 is simply not manglik", Close("10 Leo 00"), "01 Gem 00", "3", " ",
         "The person is Not Manglik"},
        {"house 11", Close("10 Ari 00"), "01 Gem 00", "11", " ", "The person is Not Manglik"},
        {"Jupiter far away cancels", Chart("10 Ari 00", "10 Ari 00", "10 Ari 00", "10 Lib 00", "10 Ari 00"),
         "01 Ari 00", "1", cancelled.c_str(), "The person is Non Manglik"},
        {"Saturn in an adjacent sign with a of 10 or less cancels",
         Chart("28 Tau 00", "28 Tau 00", "28 Tau 00", "28 Tau 00", "02 Ari 00"), "01 Tau 00", "1",
         cancelled.c_str(), "The person is Non Manglik"},
        {"all four in adjacent signs and far apart", Chart("15 Ari 00", "20 Pis 00", "15 Tau 00", "16 Ari 00",
                                                          "10 Pis 00"),
         "01 Ari 00", "1", "Percentage of Mangala dosha is  50%", "The person is Manglik"},
    };
    for (const DoshaCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = EvaluateManglik(c.positions, c.reference, ChartKind::LagnaChart);
        EXPECT_EQ(lines[0], std::string("Position of Mars from Lagna is ") + c.house);
        EXPECT_EQ(lines[1], c.second);
        EXPECT_EQ(lines[2], c.verdict);
    }
}

TEST(CheckManglik, LagnaAndMoonWriteTheirOwnLines) {
    Reading r;
    r.PlanetPosText = Close("10 Lib 00");
    r.PlanetPosText[kAscendant] = "01 Ari 00";
    r.PlanetPosText[kMoon] = "01 Gem 00";
    CheckManglik(r.PlanetPosText[kAscendant], ChartKind::LagnaChart, r);
    CheckManglik(r.PlanetPosText[kMoon], ChartKind::RashiChart, r);
    EXPECT_EQ(r.ManglikLines[0], "Position of Mars from Lagna is 7");
    EXPECT_EQ(r.ManglikLines[2], "The person is Manglik");
    EXPECT_EQ(r.ManglikLines[3], "Position of Mars from Chandra is 5");
    EXPECT_EQ(r.ManglikLines[4], " ");
    EXPECT_EQ(r.ManglikLines[5], "The person is Not Manglik");
}

TEST(EvaluateManglik, UnreadableTextsDoNotCrash) {
    std::array<std::string, 12> p{};
    const auto lines = EvaluateManglik(p, "", ChartKind::RashiChart);
    EXPECT_EQ(lines[0], "Position of Mars from Chandra is 0");
    EXPECT_EQ(lines[2], "The person is Not Manglik");
}

}  // namespace
}  // namespace marsline
