#include "cli/cli_report.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "atlas/zone_history.h"
#include "entry/chart_cells.h"
#include "entry/time_zones.h"
#include "report/report_text.h"
#include "vedic/planets.h"
#include "vedic/position_text.h"

namespace marsline {

std::string UniversalTimeText(const BirthData& b) {
    const CivilDateTime t = UniversalDateTime(b);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute);
    return text;
}

std::string UtcOffsetText(const BirthData& b, const EntrySource& source) {
    return FormatOffsetHHMM(ZoneRowOffset(source.ZoneRow, b.IsDaylightSaving));
}

namespace {

// Signs by grid position, row by row; -1 marks the centre block.
constexpr int kGrid[4][4] = {{11, 0, 1, 2}, {10, -1, -1, 3}, {9, -1, -1, 4}, {8, 7, 6, 5}};
constexpr int kCellWidth = 14;

std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::vector<std::string> CellText(const Reading& r, int sign) {
    std::vector<std::string> lines{std::to_string(sign + 1) + " " + std::string(SignAbbreviation(sign))};
    for (const std::string& line : CellLines(r.ChartCells[sign])) lines.push_back(line);
    return lines;
}

}  // namespace

std::string ChartGrid(const Reading& r) {
    const std::string segment = std::string(kCellWidth + 2, '-');
    const std::string blank(kCellWidth + 2, ' ');
    std::ostringstream out;
    auto border = [&](bool openCentre) {
        out << '+' << segment << '+' << (openCentre ? blank + ' ' + blank : segment + '+' + segment) << '+'
            << segment << "+\n";
    };
    border(false);
    for (int row = 0; row < 4; ++row) {
        std::vector<std::vector<std::string>> cells(4);
        size_t height = 1;
        for (int col = 0; col < 4; ++col) {
            if (kGrid[row][col] >= 0) cells[col] = CellText(r, kGrid[row][col]);
            height = std::max(height, cells[col].size());
        }
        for (size_t line = 0; line < height; ++line) {
            out << '|';
            for (int col = 0; col < 4; ++col) {
                const bool centre = kGrid[row][col] < 0;
                const std::string text = line < cells[col].size() ? cells[col][line] : "";
                out << ' ' << Padded(text, kCellWidth) << ' ';
                // No line between the two halves of the centre block.
                out << (centre && col == 1 ? ' ' : '|');
            }
            out << '\n';
        }
        border(row == 1);
    }
    return out.str();
}

std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source) {
    std::ostringstream out;
    out << kProductCaption << "\n\nPersonal Details\n";
    for (const std::string& line : FillPersonalDetails(b)) out << "  " << line << '\n';
    out << "  Time zone: " << TimeZoneTable[source.ZoneRow].ZoneText << (b.IsDaylightSaving ? ", daylight saving" : "")
        << " (UTC" << UtcOffsetText(b, source) << ")";
    if (!source.TimeZone.empty()) out << ", from the atlas: " << source.TimeZone;
    out << "\n  Universal time: " << UniversalTimeText(b) << "\n\nVedic Planetary Position\n";
    for (int i = 0; i < kBodyCount; ++i) {
        const std::string caption(i < 7 ? kPlanetRowCaptions[i] : kEnglishBodyNames[i]);
        std::string position = r.PlanetPosText[i];
        if (i >= kMercury && i <= kSaturn && r.RetrogradeFlag[i - kMercury]) position += "  (R)";
        out << "  " << Padded(caption, 24) << position << '\n';
    }
    const std::array<const std::string*, 6> vedic = {&r.AyanamsaText,      &r.AscendantText, &r.MoonRashiName,
                                                     &r.MoonNakshatraName, &r.NakshatraPada, &r.NakshatraLord};
    out << "\nOther Vedic Details\n";
    for (int i = 0; i < 6; ++i) out << "  " << Padded(std::string(kVedicRowCaptions[i]), 24) << *vedic[i] << '\n';
    out << "\nRasi Chart\n" << ChartGrid(r);
    out << "\nMangal Dosha Interpretation\n  Ascendant (Lagna)\n";
    for (int i = 0; i < 3; ++i) out << "    " << r.ManglikLines[i] << '\n';
    out << "  Moon Sign (Rashi)\n";
    for (int i = 3; i < 6; ++i) out << "    " << r.ManglikLines[i] << '\n';
    return out.str();
}

}  // namespace marsline
