#pragma once

namespace marsline {

// Geocentric longitude of the Moon, equinox of date, degrees 0..360 (360 kept).
// T in Julian centuries from J2000.
double TropicalMoonLongitude(double T);
// Added to a tropical longitude to make it sidereal; negative. T from J2000.
double AyanamsaOffset2000(double T);
// The Moon's sidereal longitude, degrees 0..360.
double SiderealMoonLongitude(double T);

}  // namespace marsline
