#pragma once

namespace marsline {

// Bodies of the element table, in table order.
enum OrbitBody { kOrbitMercury, kOrbitVenus, kOrbitEarth, kOrbitMars, kOrbitJupiter, kOrbitSaturn };

struct OrbitalElementSet {
    double a, e, i, Omega, Pi, L;  // AU, -, then radians
};

inline constexpr double kKeplerTolerance = 1e-12;

// Days from 2000 January 1, 12 h UT.
double DayNumber(int year, int month, int day, int hour, int minute);
OrbitalElementSet OrbitalElements(int body, double d);
double ReduceRadians(double x);
double TrueAnomaly(double M, double e);
// A point in the ecliptic plane, AU.
struct PlanePoint {
    double x, y;
};
// The Earth's heliocentric place, the same for every body at one instant.
PlanePoint EarthHeliocentric(double d);
// Geocentric ecliptic longitude, mean equinox J2000, degrees 0..360; earth is
// EarthHeliocentric(d), worked out once for all the bodies.
double GeocentricLongitude(int body, double d, const PlanePoint& earth);
double GeocentricLongitude(int body, double d);

}  // namespace marsline
