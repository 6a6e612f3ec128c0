#pragma once

#include <string>

#include "model/birth_data.h"
#include "model/reading.h"
#include "vedic/divisions.h"

namespace marsline {

// "Navamsa (D9)", "Rasi (D1)": the chart's name as its title.
std::string ChartTitle(Division division);

// The chart of a reading as a text file: the program's caption, the chart's
// title, the personal details and the chart as a South Indian text grid
// (whatever style the window draws), lines ending in "\n".
std::string ChartTextExport(const BirthData& birth, const Reading& reading, Division division);

}  // namespace marsline
