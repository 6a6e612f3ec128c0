#pragma once

#include <array>
#include <string_view>

#include "entry/reading.h"

namespace marsline {

extern const std::array<std::string_view, 13> SignAbbreviationTable;

struct NakshatraRow {
    std::string_view Name, Lord, Padas;
};
extern const std::array<NakshatraRow, 36> NakshatraRows;

// Sign abbreviation to Sanskrit sign name; empty when it is no abbreviation.
std::string_view SanskritSignName(std::string_view abbreviation);

// The Moon's quarter of its nakshatra, "1".."4", from its sidereal longitude.
std::string NakshatraPadaOf(double moonLongitude);

// Writes NakshatraLord (table lookup) and NakshatraPada.
void LookupNakshatraLordPada(Reading& r);

}  // namespace marsline
