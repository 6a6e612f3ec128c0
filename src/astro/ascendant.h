#pragma once

#include "entry/birth_data.h"
#include "entry/reading.h"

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

// Writes AyanamsaOffset, AyanamsaSourceText, AscendantPosText, MidheavenPosText
// and Longitude[kAscendant], Longitude[kMidheaven].
void CalcAscendant(const BirthData& b, Reading& r);

}  // namespace marsline
