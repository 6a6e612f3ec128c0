#pragma once

// The JSON of one reading as the tool first wrote it, through a document tree:
// the independent statement the streaming writer is checked against.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_report.h"
#include "entry/chart_cells.h"
#include "report/report_text.h"
#include "vedic/planets.h"

namespace marsline {

inline nlohmann::ordered_json ReadingJsonTree(const BirthData& b, const Reading& r, const EntrySource& source) {
    nlohmann::ordered_json j;
    if (!source.File.empty()) j["file"] = source.File;
    j["name"] = b.Name;
    j["ayanamsa"] = r.AyanamsaText;
    j["lagna"] = r.AscendantText;
    j["rashi"] = r.MoonRashiName;
    j["nakshatra"] = r.MoonNakshatraName;
    j["pada"] = r.NakshatraPada;
    j["lord"] = r.NakshatraLord;
    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    for (int i = 0; i < kBodyCount; ++i) {
        const bool retrograde = i >= kMercury && i <= kSaturn && r.RetrogradeFlag[i - kMercury];
        bodies.push_back({{"body", kEnglishBodyNames[i]},
                          {"name", kSanskritBodyNames[i]},
                          {"position", r.PlanetPosText[i]},
                          {"longitude", r.Longitude[i]},
                          {"retrograde", retrograde}});
    }
    j["bodies"] = bodies;
    nlohmann::ordered_json chart = nlohmann::ordered_json::array();
    for (const std::string& cell : r.ChartCells) chart.push_back(CellLines(cell));
    j["chart"] = chart;
    j["lagna_result"] = {r.ManglikLines[0], r.ManglikLines[1], r.ManglikLines[2]};
    j["moon_result"] = {r.ManglikLines[3], r.ManglikLines[4], r.ManglikLines[5]};
    j["details"] = FillPersonalDetails(b);
    j["universal_time"] = UniversalTimeText(b);
    j["zone_row"] = source.ZoneRow;
    j["dst"] = b.IsDaylightSaving;
    if (!source.TimeZone.empty()) j["time_zone"] = source.TimeZone;
    j["utc_offset"] = UtcOffsetText(b, source);
    return j;
}

// The line as the tool wrote it, line end included.
inline std::string ReadingJsonLine(const BirthData& b, const Reading& r, const EntrySource& source) {
    return ReadingJsonTree(b, r, source).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace marsline
