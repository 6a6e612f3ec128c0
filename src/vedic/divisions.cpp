#include "vedic/divisions.h"

#include <array>
#include <cmath>

namespace marsline {

namespace {

struct DivisionRow {
    Division Which;
    std::string_view Code, Name;
    int Parts;  // parts per sign
};

constexpr std::array<DivisionRow, 7> kRows = {{
    {Division::D1, "D1", "Rasi", 1},
    {Division::D2, "D2", "Hora", 2},
    {Division::D3, "D3", "Drekkana", 3},
    {Division::D7, "D7", "Saptamsa", 7},
    {Division::D9, "D9", "Navamsa", 9},
    {Division::D10, "D10", "Dasamsa", 10},
    {Division::D12, "D12", "Dwadasamsa", 12},
}};

constexpr bool RowsInDivisionOrder() {
    for (size_t at = 0; at < kRows.size(); ++at)
        if (static_cast<size_t>(kRows[at].Which) != at) return false;
    return true;
}
static_assert(RowsInDivisionOrder(), "a division's row is found by its number");

// A division's place in the tables; a value out of range counts as D1.
size_t RowIndex(Division division) {
    const auto at = static_cast<size_t>(division);
    return at < kRows.size() ? at : 0;
}

const DivisionRow& RowOf(Division division) { return kRows[RowIndex(division)]; }

constexpr int Mod12(int x) { return ((x % 12) + 12) % 12; }

// The sign that part i (0 .. 12n-1) round the zodiac falls in: part k of sign s.
constexpr int SignOfPart(Division division, int i, int n) {
    const int s = i / n, k = i % n;
    const bool oddSign = s % 2 == 0;  // Aries, Gemini, ... are the odd signs
    switch (division) {
        case Division::D1: return s;
        case Division::D2: return (k == 0) == oddSign ? 4 : 3;  // Leo : Cancer
        case Division::D3: return Mod12(s + 4 * k);
        case Division::D7: return Mod12(oddSign ? s + k : s + 6 + k);
        case Division::D9: return Mod12(i);
        case Division::D10: return Mod12(oddSign ? s + k : s + 8 + k);
        case Division::D12: return Mod12(s + k);
    }
    return s;
}

// One division's parts round the zodiac, worked out by the compiler. Part i starts
// at 30i/n; the quotient of the exact integer 30i by n is the double nearest that
// boundary, so comparing with it decides the boundary values exactly, where the
// product lambda * n / 30 may round across them.
struct PartTable {
    int Count = 0;
    double PerDegree = 0;                // parts per degree, for a first guess
    std::array<double, 12 * 12> Start{};  // where part i begins
    std::array<signed char, 12 * 12> Sign{};
};

constexpr PartTable MakePartTable(const DivisionRow& row) {
    PartTable t;
    t.Count = 12 * row.Parts;
    t.PerDegree = row.Parts / 30.0;
    for (int i = 0; i < t.Count; ++i) {
        t.Start[i] = 30.0 * i / row.Parts;
        t.Sign[i] = static_cast<signed char>(SignOfPart(row.Which, i, row.Parts));
    }
    return t;
}

constexpr std::array<PartTable, kRows.size()> kPartTables = [] {
    std::array<PartTable, kRows.size()> tables{};
    for (size_t at = 0; at < kRows.size(); ++at) tables[at] = MakePartTable(kRows[at]);
    return tables;
}();

// Index of the part that holds lambda (0 <= lambda < 360).
int PartIndex(const PartTable& t, double lambda) {
    int i = static_cast<int>(lambda * t.PerDegree);  // lambda >= 0: truncating is flooring
    if (i < 0) i = 0;
    if (i > t.Count - 1) i = t.Count - 1;
    while (i + 1 < t.Count && lambda >= t.Start[i + 1]) ++i;
    while (i > 0 && lambda < t.Start[i]) --i;
    return i;
}

}  // namespace

int DivisionSign(Division division, double siderealLongitude) {
    double lambda = siderealLongitude;
    if (!std::isfinite(lambda)) lambda = 0;
    if (lambda < 0 || lambda >= 360.0) {  // a reading's longitudes are already in range
        lambda = std::fmod(lambda, 360.0);
        if (lambda < 0) lambda += 360.0;
        if (lambda >= 360.0) lambda = 0;  // a tiny negative fmod result can round up to 360
    }
    const PartTable& t = kPartTables[RowIndex(division)];
    return t.Sign[static_cast<size_t>(PartIndex(t, lambda))];
}

std::string_view DivisionCode(Division division) { return RowOf(division).Code; }

std::string_view DivisionName(Division division) { return RowOf(division).Name; }

std::optional<Division> ParseDivision(std::string_view code) {
    for (const DivisionRow& row : kRows)
        if (row.Code == code) return row.Which;
    return std::nullopt;
}

}  // namespace marsline
