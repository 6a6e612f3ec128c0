/*
 * Turns a Reading into display text: body names with a retrograde mark, the lines of each sign's
 * cell, and the cells of a divisional chart. It also writes the universal time and UTC offset of
 * birth. ChartGrid draws a South Indian chart as a monospaced grid, filling each sign's cell
 * through CellLines from the SignCells it is given, which DivisionCells supplies for divisions
 * other than D1.
 */
#include "report/reading_text.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "base/text_buffer.h"

namespace marsline {

std::string DisplayName(const Reading& r, int slot) {
    // A slot outside the body range gives an empty name instead of indexing past the name table.
    if (slot < 0 || slot >= kBodyCount) return {};
    std::string name(kSanskritBodyNames[slot]);
    if (r.IsRetrogradeSlot(slot)) name += " (R) ";
    return name;
}

std::vector<std::string> CellLines(const Reading& r, const SignCells& cells, int sign) {
    std::vector<std::string> lines;
    if (sign < 0 || sign >= 12) return lines;
    // The ascendant's slot shows as "Asc" rather than by name. Lines follow the cell's order, so
    // "Asc" leads where present.
    for (int slot : cells[sign]) lines.push_back(slot == kAscendant ? std::string("Asc") : DisplayName(r, slot));
    return lines;
}

std::vector<std::string> CellLines(const Reading& r, int sign) { return CellLines(r, r.ChartCells, sign); }

SignCells DivisionCells(const Reading& r, Division division) {
    if (division == Division::D1) return r.ChartCells;
    std::array<int, kBodyCount> signs{};
    // Each body's divisional sign comes from its own longitude. The ascendant's comes from its
    // longitude only when the Lagna sign is known; otherwise -1 keeps "Asc" out of every cell.
    for (int slot = 0; slot < kBodyCount; ++slot) signs[slot] = DivisionSign(division, r.Longitude[slot]);
    return PlaceInSigns(r.LagnaSign < 0 ? -1 : DivisionSign(division, r.Longitude[kAscendant]), signs);
}

std::string UniversalTimeText(const Instant& t) {
    const CivilDateTime& u = t.UniversalCivil;
    TextBuffer<64> text;
    text.ZeroPadded(u.Year, 4);
    text.Char('-');
    text.ZeroPadded(u.Month, 2);
    text.Char('-');
    text.ZeroPadded(u.Day, 2);
    text.Char(' ');
    text.ZeroPadded(u.Hour, 2);
    text.Char(':');
    text.ZeroPadded(u.Minute, 2);
    return text.Str();
}

std::string UtcOffsetText(const Instant& t) {
    using namespace std::chrono;
    // The local civil time is read as if it were a UTC time point, so subtracting the universal
    // instant leaves the offset in minutes.
    const sys_time<minutes> local = sys_days{year{t.Local.Year} / t.Local.Month / t.Local.Day} + hours{t.Local.Hour} +
                                    minutes{t.Local.Minute};
    // Local 10:30 against universal 05:00 gives 330 minutes, written "+05:30"; -150 minutes gives
    // "-02:30".
    const long long total = (local - t.Universal).count();
    // The sign is written separately and the magnitude split into hours and minutes, so a negative
    // offset never shows negative minutes.
    const long long a = std::llabs(total);
    TextBuffer<32> text;
    text.Char(total < 0 ? '-' : '+');
    text.ZeroPadded(a / 60, 2);
    text.Char(':');
    text.ZeroPadded(a % 60, 2);
    return text.Str();
}

namespace {

// Signs by grid position, row by row; -1 marks the centre block.
constexpr int kGrid[4][4] = {{11, 0, 1, 2}, {10, -1, -1, 3}, {9, -1, -1, 4}, {8, 7, 6, 5}};
constexpr int kCellWidth = 14;

// Text already as wide as the cell is kept whole, so a long line widens its row.
std::string Padded(const std::string& text, size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace

std::string ChartGrid(const Reading& r, const SignCells& signCells) {
    // Each cell is the text width plus one space on either side.
    const std::string segment = std::string(kCellWidth + 2, '-');
    const std::string blank(kCellWidth + 2, ' ');
    std::ostringstream out;
    auto border = [&](bool openCentre) {
        // With openCentre, the two middle cells become blanks joined by a space, leaving no border
        // across the centre block.
        out << '+' << segment << '+' << (openCentre ? blank + ' ' + blank : segment + '+' + segment) << '+'
            << segment << "+\n";
    };
    border(false);
    for (int row = 0; row < 4; ++row) {
        std::vector<std::vector<std::string>> cells(4);
        // A row is as tall as its fullest cell, and at least one line.
        size_t height = 1;
        for (int col = 0; col < 4; ++col) {
            const int sign = kGrid[row][col];
            if (sign >= 0) {
                // A sign cell's first line is its number counted from 1, then its abbreviation;
                // sign 0 starts with "1 ".
                cells[col].push_back(std::to_string(sign + 1) + " " + std::string(SignAbbreviation(sign)));
                for (std::string& line : CellLines(r, signCells, sign)) cells[col].push_back(std::move(line));
            }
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
        // After row 1 the border opens the centre, because rows 1 and 2 share the centre block.
        border(row == 1);
    }
    return out.str();
}

}  // namespace marsline
