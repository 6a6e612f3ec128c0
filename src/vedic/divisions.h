#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace marsline {

// The divisional charts (vargas) the program draws; D1 is the birth chart itself.
enum class Division { D1, D2, D3, D7, D9, D10, D12 };

inline constexpr std::array<Division, 7> kDivisions = {Division::D1, Division::D2,  Division::D3, Division::D7,
                                                       Division::D9, Division::D10, Division::D12};

// Sign 0 (Aries) .. 11 (Pisces) of a sidereal longitude in the given division.
// 360 counts as 0 (and a value that is no number as 0). A boundary belongs to the part that begins there, as a
// longitude of exactly k x 30 belongs to sign k; for boundaries that are not
// whole numbers the double nearest the boundary counts as the boundary.
int DivisionSign(Division division, double siderealLongitude);

// "D1", "D9", ...
std::string_view DivisionCode(Division division);
// "Rasi", "Navamsa", ...: the chart's caption.
std::string_view DivisionName(Division division);
// The code as DivisionCode writes it, exactly; anything else gives nothing.
std::optional<Division> ParseDivision(std::string_view code);

}  // namespace marsline
