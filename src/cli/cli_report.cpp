#include "cli/cli_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "model/time_zones.h"
#include "report/reading_text.h"
#include "report/report_text.h"

namespace marsline {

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
