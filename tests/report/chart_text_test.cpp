/*
 * Tests ChartTextExport, which writes a reading as a text page. The page has a title block of
 * personal details, then a grid drawn with bars, whose cells are headed "N Abb". The Lines helper
 * splits the text into lines. CellOf reads one cell back by finding its heading and following its
 * column down. The fixture computes the Delhi birth once for each test, and ChartTitle is checked
 * for every division.
 */
#include "report/chart_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "base/version.h"
#include "model/calculation.h"
#include "support/births.h"

namespace marsline {
namespace {

// getline drops the newlines, so a final newline does not add an empty last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The grid row that names a sign, and the lines of the cell below it, read back
// from the text: the cell's column is where "N Abb" stands.
std::vector<std::string> CellOf(const std::string& text, const std::string& heading) {
    // Takes the first line that holds "| heading ". It then reads down while the character at that
    // bar's column is still a bar, taking the 14 characters after the bar and its space. Trailing
    // spaces are cut and blank cell lines are skipped; an unknown heading gives an empty cell.
    const std::vector<std::string> lines = Lines(text);
    for (size_t row = 0; row < lines.size(); ++row) {
        const size_t column = lines[row].find("| " + heading + " ");
        if (column == std::string::npos) continue;
        std::vector<std::string> cell;
        for (size_t below = row + 1; below < lines.size() && lines[below][column] == '|'; ++below) {
            const std::string part = lines[below].substr(column + 2, 14);
            const size_t end = part.find_last_not_of(' ');
            if (end != std::string::npos) cell.push_back(part.substr(0, end + 1));
        }
        return cell;
    }
    return {};
}

class ChartTextExportTest : public testing::Test {
protected:
    // The text fields filled in here appear only in the title block; the calculation itself uses
    // the Delhi birth.
    void SetUp() override {
        birth_ = test::Delhi1947();
        birth_.Name = "Ravi Kumar";
        birth_.City = "New Delhi";
        birth_.State = "Delhi";
        birth_.Country = "India";
        RunCalculation(birth_, reading_);
    }
    BirthData birth_;
    Reading reading_;
};

TEST_F(ChartTextExportTest, TitleAndPersonalDetailsAboveTheGrid) {
    const std::string text = ChartTextExport(birth_, reading_, Division::D9);
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GT(lines.size(), 12u);
    const std::vector<std::string> expected = {std::string(kProductCaption),
                                               "Navamsa (D9)",
                                               "",
                                               "  Name: Ravi Kumar",
                                               "  City: New Delhi",
                                               "  State: Delhi",
                                               "  Country: India",
                                               "  Date of Birth: August 15, 1947",
                                               "  Time of Birth: 0 HH 0 MM",
                                               "  Latitude: 28 Degree 39 Minute",
                                               "  Longitude: 77 Degree 13 Minute",
                                               ""};
    // The header is the caption, the chart title, a blank line, eight indented detail lines and
    // another blank line.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 12), expected);
    // Then the grid, to the end of the file.
    EXPECT_EQ(lines[12].substr(0, 2), "+-");
    EXPECT_EQ(lines.back().substr(0, 2), "+-");
    EXPECT_EQ(text.back(), '\n');
}

// The well-known charts of the Delhi birth: the Lagna in Taurus, and in the
// Navamsa the Lagna in Pisces, the Moon in Leo and Mars in Sagittarius.
TEST_F(ChartTextExportTest, TheGridIsTheChartShown) {
    const std::string birthChart = ChartTextExport(birth_, reading_, Division::D1);
    EXPECT_EQ(Lines(birthChart)[1], "Rasi (D1)");
    // The order within a cell is kept: Asc comes before Rahu in the Taurus cell.
    EXPECT_EQ(CellOf(birthChart, "2 Tau"), (std::vector<std::string>{"Asc", "Rahu"}));
    EXPECT_EQ(CellOf(birthChart, "3 Gem"), (std::vector<std::string>{"Mangala"}));

    const std::string navamsa = ChartTextExport(birth_, reading_, Division::D9);
    EXPECT_EQ(CellOf(navamsa, "12 Pis").at(0), "Asc");
    const auto has = [](const std::vector<std::string>& cell, const std::string& name) {
        return std::find(cell.begin(), cell.end(), name) != cell.end();
    };
    EXPECT_TRUE(has(CellOf(navamsa, "5 Leo"), "Chandra"));
    EXPECT_TRUE(has(CellOf(navamsa, "9 Sag"), "Mangala"));
    // The Navamsa grid is placed on its own, not copied from the birth chart, where the Lagna
    // stands in Taurus.
    EXPECT_FALSE(has(CellOf(navamsa, "2 Tau"), "Asc"));
}

TEST(ChartTitle, NameAndCodeOfEveryDivision) {
    const std::pair<Division, const char*> rows[] = {
        {Division::D1, "Rasi (D1)"},        {Division::D2, "Hora (D2)"},    {Division::D3, "Drekkana (D3)"},
        {Division::D7, "Saptamsa (D7)"},    {Division::D9, "Navamsa (D9)"}, {Division::D10, "Dasamsa (D10)"},
        {Division::D12, "Dwadasamsa (D12)"}};
    // These are the same titles that ChartTextExport writes on its second line.
    for (const auto& [division, title] : rows) EXPECT_EQ(ChartTitle(division), title);
}

}  // namespace
}  // namespace marsline
