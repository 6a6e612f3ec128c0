#pragma once

#include <string>
#include <vector>

#include "model/reading.h"
#include "vedic/divisions.h"

namespace marsline {

// The name a body is shown by: its Sanskrit name, with " (R) " after a retrograde planet.
std::string DisplayName(const Reading& r, int slot);

// The lines of one sign's chart cell, as the window shows them: "Asc", then the bodies.
std::vector<std::string> CellLines(const Reading& r, const SignCells& cells, int sign);
std::vector<std::string> CellLines(const Reading& r, int sign);

// Who stands in each sign of a divisional chart; the birth chart's own cells for D1.
SignCells DivisionCells(const Reading& r, Division division);

// "YYYY-MM-DD HH:MM" of the universal time of birth.
std::string UniversalTimeText(const Instant& t);
// "+05:30": local time less universal time.
std::string UtcOffsetText(const Instant& t);

// The chart as a South Indian text grid, Aries fixed in the second cell of the top row.
std::string ChartGrid(const Reading& r, const SignCells& cells);

}  // namespace marsline
