#include "vedic/chart_cells.h"

namespace marsline {

void PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs, SignCells& cells) {
    // Cleared rather than made anew, so the cells keep their storage from one reading to the next.
    for (std::vector<int>& cell : cells) cell.clear();
    if (ascendantSign >= 0 && ascendantSign < 12) cells[ascendantSign].push_back(kAscendant);
    for (int slot = 0; slot <= kKetu; ++slot) {
        const int sign = signs[slot];
        if (sign >= 0 && sign < 12) cells[sign].push_back(slot);
    }
}

SignCells PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs) {
    SignCells cells;
    PlaceInSigns(ascendantSign, signs, cells);
    return cells;
}

}  // namespace marsline
