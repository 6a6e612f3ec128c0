/*
 * Places the ascendant and the bodies Sun to Ketu into twelve sign cells, and splits a cell back
 * into its lines.
 */
#include "entry/chart_cells.h"

#include "vedic/nakshatra.h"

namespace marsline {

void FillChartCells(Reading& r) {
    // Cells are cleared first because the one Reading is reused between calculations. "Asc" is
    // placed before any body, so it is always first in its cell.
    for (std::string& cell : r.ChartCells) cell.clear();
    for (int j = 0; j < 12; ++j) {
        if (SignAbbreviationTable[j] == r.LagnaSignAbbreviation) {
            r.ChartCells[j] = "Asc";
            break;
        }
    }
    for (int i = 0; i <= kKetu; ++i) {
        const std::string& text = r.PlanetPosText[i];
        if (text.size() < 6) continue;
        // Characters 3 to 5 of a position text name the sign; a text shorter than six characters
        // places nothing.
        const std::string_view sign = std::string_view(text).substr(3, 3);
        for (int j = 0; j < 12; ++j) {
            if (SignAbbreviationTable[j] != sign) continue;
            std::string& cell = r.ChartCells[j];
            if (!cell.empty()) cell += kCellLineBreak;
            cell += r.PlanetSanskritName[i];
            break;
        }
    }
}

std::vector<std::string> CellLines(const std::string& cell) {
    std::vector<std::string> lines;
    if (cell.empty()) return lines;
    const std::string_view breakText = kCellLineBreak;
    size_t from = 0;
    for (;;) {
        // A cell "A\r\nB" gives "A" and "B"; an empty cell gives no lines, not one empty line.
        const size_t at = cell.find(breakText, from);
        lines.push_back(cell.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + breakText.size();
    }
    return lines;
}

}  // namespace marsline
