#include "vedic/divisions.h"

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

const DivisionRow& RowOf(Division division) {
    const auto at = static_cast<size_t>(division);
    return at < kRows.size() ? kRows[at] : kRows[0];
}

// Index of the part (0 .. 12n-1) round the whole zodiac that holds the longitude.
// Part i starts at 30i/n; the quotient of the exact integer 30i by n is the double
// nearest that boundary, so comparing with it decides the boundary values exactly,
// where the product lambda * n / 30 may round across them.
int PartIndex(double lambda, int n) {
    const int total = 12 * n;
    int i = static_cast<int>(lambda * n / 30.0);  // lambda >= 0: truncating is flooring
    if (i < 0) i = 0;
    if (i > total - 1) i = total - 1;
    while (i + 1 < total && lambda >= 30.0 * (i + 1) / n) ++i;
    while (i > 0 && lambda < 30.0 * i / n) --i;
    return i;
}

int Mod12(int x) { return ((x % 12) + 12) % 12; }

}  // namespace

int DivisionSign(Division division, double siderealLongitude) {
    double lambda = siderealLongitude;
    if (!std::isfinite(lambda)) lambda = 0;
    if (lambda < 0 || lambda >= 360.0) {  // a reading's longitudes are already in range
        lambda = std::fmod(lambda, 360.0);
        if (lambda < 0) lambda += 360.0;
        if (lambda >= 360.0) lambda = 0;  // a tiny negative fmod result can round up to 360
    }

    const int n = RowOf(division).Parts;
    const int i = PartIndex(lambda, n);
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

std::string_view DivisionCode(Division division) { return RowOf(division).Code; }

std::string_view DivisionName(Division division) { return RowOf(division).Name; }

std::optional<Division> ParseDivision(std::string_view code) {
    for (const DivisionRow& row : kRows)
        if (row.Code == code) return row.Which;
    return std::nullopt;
}

}  // namespace marsline
