#include "cli/cli_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "model/time_zones.h"
#include "report/reading_text.h"
#include "report/report_text.h"

namespace marsline {

nlohmann::ordered_json ReadingJson(const BirthData& b, const Reading& r, const EntrySource& source) {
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
        const bool retrograde = r.IsRetrogradeSlot(i);
        bodies.push_back({{"body", kEnglishBodyNames[i]},
                          {"name", kSanskritBodyNames[i]},
                          {"position", r.PlanetPosText[i]},
                          {"longitude", r.Longitude[i]},
                          {"retrograde", retrograde}});
    }
    j["bodies"] = bodies;
    nlohmann::ordered_json chart = nlohmann::ordered_json::array();
    for (int sign = 0; sign < 12; ++sign) chart.push_back(CellLines(r, sign));
    j["chart"] = chart;
    j["lagna_result"] = {r.ManglikLines[0], r.ManglikLines[1], r.ManglikLines[2]};
    j["moon_result"] = {r.ManglikLines[3], r.ManglikLines[4], r.ManglikLines[5]};
    j["details"] = FillPersonalDetails(b);
    j["universal_time"] = UniversalTimeText(r.Birth);
    j["zone_row"] = b.ZoneRow;
    j["dst"] = b.IsDaylightSaving;
    if (!source.TimeZone.empty()) j["time_zone"] = source.TimeZone;
    j["utc_offset"] = UtcOffsetText(r.Birth);
    return j;
}

namespace {
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
}  // namespace

std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source) {
    std::ostringstream out;
    out << kProductCaption << "\n\nPersonal Details\n";
    for (const std::string& line : FillPersonalDetails(b)) out << "  " << line << '\n';
    out << "  Time zone: " << TimeZoneTable[b.ZoneRow].ZoneText << (b.IsDaylightSaving ? ", daylight saving" : "")
        << " (UTC" << UtcOffsetText(r.Birth) << ")";
    if (!source.TimeZone.empty()) out << ", from the atlas: " << source.TimeZone;
    out << "\n  Universal time: " << UniversalTimeText(r.Birth) << "\n\nVedic Planetary Position\n";
    for (int i = 0; i < kBodyCount; ++i) {
        const std::string caption(i < 7 ? kPlanetRowCaptions[i] : kEnglishBodyNames[i]);
        std::string position = r.PlanetPosText[i];
        if (r.IsRetrogradeSlot(i)) position += "  (R)";
        out << "  " << Padded(caption, 24) << position << '\n';
    }
    const std::array<const std::string*, 6> vedic = {&r.AyanamsaText,      &r.AscendantText, &r.MoonRashiName,
                                                     &r.MoonNakshatraName, &r.NakshatraPada, &r.NakshatraLord};
    out << "\nOther Vedic Details\n";
    for (int i = 0; i < 6; ++i) out << "  " << Padded(std::string(kVedicRowCaptions[i]), 24) << *vedic[i] << '\n';
    out << "\nRasi Chart\n" << ChartGrid(r, r.ChartCells);
    out << "\nMangal Dosha Interpretation\n  Ascendant (Lagna)\n";
    for (int i = 0; i < 3; ++i) out << "    " << r.ManglikLines[i] << '\n';
    out << "  Moon Sign (Rashi)\n";
    for (int i = 3; i < 6; ++i) out << "    " << r.ManglikLines[i] << '\n';
    return out.str();
}

}  // namespace marsline
