#include "astro/ascendant.h"

#include <cmath>

#include "astro/julian_day.h"
#include "astro/moon.h"
#include "entry/time_zones.h"
#include "vedic/position_text.h"

namespace marsline {

namespace {
constexpr double kRadToDeg = 57.2957795130823;
constexpr double kHalfTurn = 3.14159265358979;

// Direction angle of (x, y), radians, -pi up to pi.
double DirectionAngle(double y, double x) {
    if (x > 0) return std::atan(y / x);
    if (x == 0) return y > 0 ? kHalfTurn / 2 : y < 0 ? -kHalfTurn / 2 : 0;
    const double a = kHalfTurn - std::atan(std::fabs(y / x));
    return y < 0 ? -a : a;
}
}  // namespace

double AyanamsaOffset1900(double T) {
    double omega = (933060 - 6962911 * T + 7.5 * T * T) / 3600;
    while (omega >= 360) omega -= 360;
    const double twoL = (2013816 + 259205536 * T) / 3600;
    const double N = 17.23 * std::sin(omega * kDegToRad) + 1.27 * std::sin(twoL * kDegToRad);
    return (N - T * (5025.64 + 1.11 * T) - 80861.27) / 3600;
}

TropicalAngles MidheavenAndAscendant(double ramcDegrees, double obliquityDegrees, double latitudeDegrees) {
    const double ramc = ramcDegrees * kDegToRad;
    const double eps = obliquityDegrees * kDegToRad;
    const double phi = latitudeDegrees * kDegToRad;

    double mc = std::atan(std::tan(ramc) / std::cos(eps)) * kRadToDeg;
    if (mc < 0) mc += 180;
    if (std::sin(ramc) < 0) mc += 180;

    const double y = std::cos(ramc);
    const double x = -std::sin(ramc) * std::cos(eps) - std::sin(eps) * std::tan(phi);
    double asc = DirectionAngle(y, x) * kRadToDeg;
    if (asc < 0) asc += 180;
    if (std::cos(ramc) < 0) asc += 180;
    while (asc >= 360) asc -= 360;
    return {mc, asc};
}

void CalcAscendant(const BirthData& b, Reading& r) {
    const double westLongitude = SignedLongitude(b);
    const double latitude = SignedLatitude(b);
    const CivilDateTime local = LocalBirthDateTime(b);
    const double UT = UniversalTimeHours(b);
    const double JD = JulianDayNumber(local.Month, local.Day, local.Year);
    const double T = (JD - 2415020 + UT / 24 - 0.5) / 36525;

    r.AyanamsaOffset = AyanamsaOffset1900(T);
    r.AyanamsaSourceText = FormatSignedDMS(r.AyanamsaOffset);

    double ramc = 15 * (6.6460656 + 2400.0513 * T + 0.0000258 * T * T + UT) - westLongitude;
    while (ramc >= 360) ramc -= 360;
    const double obliquity = 23.452294 - 0.0130125 * T;
    const TropicalAngles tropical = MidheavenAndAscendant(ramc, obliquity, latitude);

    double ascendant = tropical.Ascendant + r.AyanamsaOffset;
    double midheaven = tropical.Midheaven + r.AyanamsaOffset;
    r.AscendantPosText = FormatSignPosition(NormalizeDegrees(ascendant));
    r.MidheavenPosText = FormatSignPosition(NormalizeDegrees(midheaven));
    r.Longitude[kAscendant] = ascendant;
    r.Longitude[kMidheaven] = midheaven;
}

}  // namespace marsline
