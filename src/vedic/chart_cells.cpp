#include "vedic/chart_cells.h"

namespace marsline {

void PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs, SignCells& cells) {
    // Cleared rather than made anew, so the cells keep their storage from one reading to the
    // next; a fresh cell is given its size at once.
    std::array<size_t, 12> count{};
    if (ascendantSign >= 0 && ascendantSign < 12) ++count[ascendantSign];
    for (int slot = 0; slot <= kKetu; ++slot)
        if (signs[slot] >= 0 && signs[slot] < 12) ++count[signs[slot]];
    for (int sign = 0; sign < 12; ++sign) {
        cells[sign].clear();
        cells[sign].reserve(count[sign]);
    }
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
