/*
 * Tests FillChartCells and CellLines. FillChartCells sorts the ascendant and nine bodies of a
 * Reading into twelve cells by the sign abbreviation in each position text and joins the names in
 * a cell with CRLF. CellLines splits a cell back into names. The cases cover the order within a
 * cell, clearing on a second fill, and positions whose sign cannot be read.
 */
#include "entry/chart_cells.h"

#include <gtest/gtest.h>

#include "vedic/planets.h"

namespace marsline {
namespace {

// The position text for body i is "10 <sign> 00", so the sign sits between two other fields. Names
// are copied for all 11 slots, but only the first nine get positions.
Reading WithPositions(const char* lagna, std::array<const char*, 9> signs) {
    Reading r;
    for (int i = 0; i < 11; ++i) r.PlanetSanskritName[i] = kSanskritBodyNames[i];
    for (int i = 0; i < 9; ++i) r.PlanetPosText[i] = std::string("10 ") + signs[i] + " 00";
    r.LagnaSignAbbreviation = lagna;
    return r;
}

TEST(FillChartCells, AscendantFirstThenBodiesInOrder) {
    // The expected cells put Ari in cell 0, Tau in cell 1 and Gem in cell 2, so cells are indexed
    // by sign counted from Aries. Asc comes first, then the bodies in index order.
    Reading r = WithPositions("Ari", {"Gem", "Ari", "Gem", "Gem", "Ari", "Gem", "Gem", "Tau", "Sco"});
    // A retrograde mark added to a name shows up in the cell exactly as written.
    r.PlanetSanskritName[kSaturn] += " (R) ";
    FillChartCells(r);
    EXPECT_EQ(r.ChartCells[0], "Asc\r\nChandra\r\nMangala");
    EXPECT_EQ(r.ChartCells[1], "Rahu");
    EXPECT_EQ(r.ChartCells[2], "Surya\r\nBudha\r\nShukra\r\nGuru\r\nShani (R) ");
    EXPECT_EQ(r.ChartCells[7], "Ketu");
    for (int j : {3, 4, 5, 6, 8, 9, 10, 11}) EXPECT_EQ(r.ChartCells[j], "") << j;
}

TEST(FillChartCells, RecalculationClearsEveryCell) {
    Reading r = WithPositions("Leo", {"Leo", "Leo", "Leo", "Leo", "Leo", "Leo", "Leo", "Leo", "Aqu"});
    FillChartCells(r);
    // again is a reference to r, so the second fill runs on cells that still hold the first
    // result.
    Reading& again = r;
    const Reading fresh = WithPositions("Pis", {"Ari", "Ari", "Ari", "Ari", "Ari", "Ari", "Ari", "Vir", "Pis"});
    again.PlanetPosText = fresh.PlanetPosText;
    again.LagnaSignAbbreviation = "Pis";
    FillChartCells(again);
    EXPECT_EQ(again.ChartCells[4], "");
    EXPECT_EQ(again.ChartCells[10], "");
    // Pis is cell 11. Leo (cell 4) and Aqu (cell 10) held entries after the first fill and must
    // now be empty.
    EXPECT_EQ(again.ChartCells[11], "Asc\r\nKetu");
}

TEST(FillChartCells, UnreadableTextIsLeftOut) {
    // Xyz matches no sign, so no cell gets Asc.
    Reading r = WithPositions("Xyz", {"Ari", "Ari", "Ari", "Ari", "Ari", "Ari", "Ari", "Ari", "Ari"});
    r.PlanetPosText[kMars] = "";
    // The lower-case sign is not matched, so the Sun is left out just like the emptied Mars.
    r.PlanetPosText[kSun] = "10 ari 00";
    FillChartCells(r);
    EXPECT_EQ(r.ChartCells[0], "Chandra\r\nBudha\r\nShukra\r\nGuru\r\nShani\r\nRahu\r\nKetu");
}

TEST(CellLines, SplitsAtLineBreaks) {
    EXPECT_TRUE(CellLines("").empty());
    EXPECT_EQ(CellLines("Asc"), std::vector<std::string>{"Asc"});
    EXPECT_EQ(CellLines("Asc\r\nShani (R) "), (std::vector<std::string>{"Asc", "Shani (R) "}));
}

}  // namespace
}  // namespace marsline
