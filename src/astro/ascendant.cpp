/*
 * Turns a time in Julian centuries from 1900 and a place into the sidereal Ascendant and
 * Midheaven. The sidereal angle of the meridian and the obliquity feed a tropical Midheaven and
 * Ascendant solver, and the negative offset from AyanamsaOffset1900 shifts both angles into the
 * sidereal zodiac.
 */
#include "astro/ascendant.h"

#include <cmath>

#include "base/angles.h"

namespace marsline {

double AyanamsaOffset1900(double T) {
    const double omega = ReduceBelow360((933060 - 6962911 * T + 7.5 * T * T) / 3600);
    const double twoL = (2013816 + 259205536 * T) / 3600;
    const double N = 17.23 * std::sin(omega * kDegToRad) + 1.27 * std::sin(twoL * kDegToRad);
    return (N - T * (5025.64 + 1.11 * T) - 80861.27) / 3600;
}

TropicalAngles MidheavenAndAscendant(double ramcDegrees, double obliquityDegrees, double latitudeDegrees) {
    const double ramc = ramcDegrees * kDegToRad;
    const double eps = obliquityDegrees * kDegToRad;
    const double phi = latitudeDegrees * kDegToRad;

    // atan covers only half a turn. The first correction moves mc into 0..180, and the second
    // moves it into 180..360 when sin(ramc) is negative, so mc follows ramc's half of the circle.
    double mc = std::atan(std::tan(ramc) / std::cos(eps)) * kRadToDeg;
    if (mc < 0) mc += 180;
    if (std::sin(ramc) < 0) mc += 180;

    const double y = std::cos(ramc);
    const double x = -std::sin(ramc) * std::cos(eps) - std::sin(eps) * std::tan(phi);
    double asc = ArcTan2(y, x) * kRadToDeg;
    if (asc < 0) asc += 180;
    if (std::cos(ramc) < 0) asc += 180;
    return {mc, ReduceBelow360(asc)};
}

SiderealAngles AscendantAndMidheaven(double T, double UT, double westLongitude, double latitude) {
    const double offset = AyanamsaOffset1900(T);
    const double ramc = ReduceBelow360(15 * (6.6460656 + 2400.0513 * T + 0.0000258 * T * T + UT) - westLongitude);
    const double obliquity = 23.452294 - 0.0130125 * T;
    const TropicalAngles tropical = MidheavenAndAscendant(ramc, obliquity, latitude);
    // One turn at most either way: the tropical angles lie in 0..360 and the offset is small.
    return {offset, WrapDegrees(tropical.Ascendant + offset), WrapDegrees(tropical.Midheaven + offset)};
}

}  // namespace marsline
