#include "vedic/chart_cells.h"

namespace marsline {

SignCells PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs) {
    SignCells cells;
    if (ascendantSign >= 0 && ascendantSign < 12) cells[ascendantSign].push_back(kAscendant);
    for (int slot = 0; slot <= kKetu; ++slot) {
        const int sign = signs[slot];
        if (sign >= 0 && sign < 12) cells[sign].push_back(slot);
    }
    return cells;
}

}  // namespace marsline
