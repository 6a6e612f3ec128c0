#pragma once

#include "entry/birth_data.h"
#include "entry/reading.h"

namespace marsline {

inline constexpr double kDegToRad = 0.0174532925199433;

// Geocentric longitude of the Moon, equinox of date, degrees 0..360 (360 kept).
double TropicalMoonLongitude(double T);
// Added to a tropical longitude to make it sidereal; negative. T from J2000.
double AyanamsaOffset2000(double T);

extern const std::array<std::string, 28> NakshatraNames;

// Writes MoonPosText, MoonNakshatra, MoonRashi and Longitude[kMoon].
void CalcMoonPosition(const BirthData& b, Reading& r);

}  // namespace marsline
