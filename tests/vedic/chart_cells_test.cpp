#include "vedic/chart_cells.h"

#include <gtest/gtest.h>

#include "vedic/zodiac.h"

namespace marsline {
namespace {

TEST(PlaceInSigns, AscendantFirstThenBodiesInSlotOrder) {
    //                                 Sun Moon Mer Ven Mar Jup Sat Rahu Ketu Asc Mc
    const std::array<int, kBodyCount> signs = {2, 0, 2, 2, 0, 2, 2, 1, 7, 0, 9};
    const SignCells cells = PlaceInSigns(0, signs);
    EXPECT_EQ(cells[0], (std::vector<int>{kAscendant, kMoon, kMars}));
    EXPECT_EQ(cells[1], std::vector<int>{kRahu});
    EXPECT_EQ(cells[2], (std::vector<int>{kSun, kMercury, kVenus, kJupiter, kSaturn}));
    EXPECT_EQ(cells[7], std::vector<int>{kKetu});
    for (int j : {3, 4, 5, 6, 8, 9, 10, 11}) EXPECT_TRUE(cells[j].empty()) << j;  // the midheaven is never placed
}

TEST(PlaceInSigns, BodiesWithoutASignAreLeftOut) {
    std::array<int, kBodyCount> signs{};
    signs[kMars] = kNoSign;
    signs[kSun] = -1;
    const SignCells cells = PlaceInSigns(kNoSign, signs);
    EXPECT_EQ(cells[0], (std::vector<int>{kMoon, kMercury, kVenus, kJupiter, kSaturn, kRahu, kKetu}));
}

TEST(PlaceInSigns, WritesOverCellsThatHeldAnotherChart) {
    std::array<int, kBodyCount> full{};  // everyone in Aries
    SignCells cells = PlaceInSigns(0, full);
    //                                 Sun Moon Mer Ven Mar Jup Sat Rahu Ketu Asc Mc
    const std::array<int, kBodyCount> signs = {2, 0, 2, 2, 0, 2, 2, 1, 7, 0, 9};
    PlaceInSigns(1, signs, cells);
    EXPECT_EQ(cells, PlaceInSigns(1, signs));
    EXPECT_EQ(cells[0], (std::vector<int>{kMoon, kMars}));
}

}  // namespace
}  // namespace marsline
