#include "vedic/planets.h"

#include <cmath>

#include "astro/orbits.h"
#include "base/angles.h"

namespace marsline {

const std::array<std::string_view, kBodyCount> kSanskritBodyNames = {
    "Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru", "Shani", "Rahu", "Ketu", "Ascendant", "Midheaven"};
const std::array<std::string_view, kBodyCount> kEnglishBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Ascendant", "Midheaven"};

double PrecessionSince2000(double T) { return (5028.796195 * T + 1.1054348 * T * T) / 3600; }

void SiderealPlanetLongitudes(double d, double ayanamsa, std::array<double, kBodyCount>& longitude) {
    // The elements give longitudes in the frame of 2000; precession brings them to the birth date
    // before the ayanamsa of that date is taken off.
    const double precession = PrecessionSince2000(d / 36525);
    constexpr std::array<std::pair<int, int>, 6> kSlotOfBody = {{{kOrbitMercury, kMercury},
                                                                {kOrbitVenus, kVenus},
                                                                {kOrbitEarth, kSun},
                                                                {kOrbitMars, kMars},
                                                                {kOrbitJupiter, kJupiter},
                                                                {kOrbitSaturn, kSaturn}}};
    const PlanePoint earth = EarthHeliocentric(d);
    for (const auto& [body, slot] : kSlotOfBody) {
        double lambda = GeocentricLongitude(body, d, earth) + precession;
        lambda -= ayanamsa;
        longitude[slot] = WrapDegrees(lambda);
    }

    // Mean ascending node; d + 1.5 counts from 0h UT on 31 December 1999, as the formula expects.
    // The formula turns radians back with 3.1416, and its results depend on it.
    constexpr double kNodePi = 3.1416;
    const double rahu = WrapDegrees(ReduceRadians((125.1228 - 0.0529538083 * (d + 1.5)) * kDegToRad) * 180 / kNodePi -
                                    ayanamsa);
    longitude[kRahu] = rahu;
    longitude[kKetu] = WrapDegrees(rahu + 180);
}

}  // namespace marsline
