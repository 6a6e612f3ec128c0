#pragma once

#include <string>
#include <vector>

#include "entry/reading.h"

namespace marsline {

inline constexpr const char* kCellLineBreak = "\r\n";

// Writes the twelve ChartCells from LagnaSignAbbreviation, PlanetPosText and PlanetSanskritName.
void FillChartCells(Reading& r);

// The lines of one cell.
std::vector<std::string> CellLines(const std::string& cell);

}  // namespace marsline
