#pragma once

#include <array>
#include <string_view>

namespace marsline {

// Body slots of the position tables.
enum BodySlot {
    kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kRahu, kKetu, kAscendant, kMidheaven
};
inline constexpr int kBodyCount = 11;

extern const std::array<std::string_view, kBodyCount> kSanskritBodyNames;
extern const std::array<std::string_view, kBodyCount> kEnglishBodyNames;

// General precession in longitude from J2000 to T (centuries), degrees.
double PrecessionSince2000(double T);

// Sidereal longitudes, degrees 0..360, at d days from J2000, for the ayanamsa
// given as a positive number of degrees: writes the Sun, Mercury to Saturn, Rahu
// and Ketu, and leaves the other slots alone.
void SiderealPlanetLongitudes(double d, double ayanamsa, std::array<double, kBodyCount>& longitude);

}  // namespace marsline
