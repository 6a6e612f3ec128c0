#pragma once

#include <array>
#include <string_view>

#include "entry/birth_data.h"
#include "entry/reading.h"

namespace marsline {

extern const std::array<std::string_view, 11> kSanskritBodyNames;
extern const std::array<std::string_view, 11> kEnglishBodyNames;

// General precession in longitude from J2000 to T (centuries), degrees.
double PrecessionSince2000(double T);

// Needs CalcAscendant and CalcMoonPosition first. Writes BodyLongText, RahuText,
// KetuText, PlanetPosText, PlanetSanskritName and the planets' Longitude.
void CalcPlanetPositions(const BirthData& b, Reading& r);

}  // namespace marsline
