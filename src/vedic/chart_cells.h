#pragma once

#include <array>
#include <vector>

#include "vedic/planets.h"

namespace marsline {

// Who stands in each sign, Aries to Pisces: body slots, with kAscendant first
// in the ascendant's sign, then Sun to Ketu in slot order.
using SignCells = std::array<std::vector<int>, 12>;

// signs: the sign of each body slot (0..11; anything else leaves the body out).
SignCells PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs);
// The same, written over what cells held.
void PlaceInSigns(int ascendantSign, const std::array<int, kBodyCount>& signs, SignCells& cells);

}  // namespace marsline
