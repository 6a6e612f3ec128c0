#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "entry/birth_data.h"
#include "entry/reading.h"

namespace marsline {

// One reading as a JSON object; `file` is left out when empty.
nlohmann::ordered_json ReadingJson(const BirthData& b, const Reading& r, const std::string& file);

// The readable report: the content of the result window as text.
std::string ReadingReport(const BirthData& b, const Reading& r);

// The chart as a South Indian text grid.
std::string ChartGrid(const Reading& r);

// "YYYY-MM-DD HH:MM" of the instant computed.
std::string UniversalTimeText(const BirthData& b);

}  // namespace marsline
