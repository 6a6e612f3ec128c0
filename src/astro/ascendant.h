#pragma once

namespace marsline {

// T in Julian centuries from 1900 January 0.5; result negative, degrees.
double AyanamsaOffset1900(double T);

struct TropicalAngles {
    double Midheaven;  // degrees
    double Ascendant;  // degrees, 0 up to 360
};
// From the sidereal angle of the meridian (degrees, reduced below 360), the
// obliquity (degrees) and the latitude (degrees, north positive).
TropicalAngles MidheavenAndAscendant(double ramcDegrees, double obliquityDegrees, double latitudeDegrees);

struct SiderealAngles {
    double AyanamsaOffset;  // added to a tropical longitude to make it sidereal
    double Ascendant;       // degrees 0..360
    double Midheaven;       // degrees 0..360
};
// T from 1900 as above, universal time in hours on the local date, longitude
// west positive and latitude north positive, in degrees.
SiderealAngles AscendantAndMidheaven(double T, double universalHours, double westLongitude, double latitude);

}  // namespace marsline
