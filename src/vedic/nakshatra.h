#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marsline {

inline constexpr int kNakshatraCount = 27;

// The 27 nakshatras from Aswini, each 13° 20' of the sidereal zodiac.
extern const std::array<std::string_view, kNakshatraCount> NakshatraNames;

// The reference table of nakshatra lords and pada counts, in its own order.
struct NakshatraRow {
    std::string_view Name, Lord, Padas;
};
extern const std::array<NakshatraRow, 36> NakshatraRows;

// 0..26, or -1 when the longitude lies outside 0..360.
int NakshatraOf(double siderealLongitude);

// The lord of the first table row with the nakshatra's name; empty when none.
std::string_view NakshatraLord(int nakshatra);

// The Moon's quarter of its nakshatra, "1".."4", from its sidereal longitude.
std::string NakshatraPadaOf(double moonLongitude);

}  // namespace marsline
