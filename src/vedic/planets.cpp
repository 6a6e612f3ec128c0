#include "vedic/planets.h"

#include <cmath>

#include "astro/moon.h"
#include "astro/orbits.h"
#include "entry/time_zones.h"
#include "vedic/position_text.h"

namespace marsline {

const std::array<std::string_view, 11> kSanskritBodyNames = {
    "Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru", "Shani", "Rahu", "Ketu", "Ascendant", "Midheaven"};
const std::array<std::string_view, 11> kEnglishBodyNames = {
    "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Ascendant", "Midheaven"};

double PrecessionSince2000(double T) { return (5028.796195 * T + 1.1054348 * T * T) / 3600; }

void CalcPlanetPositions(const BirthData& b, Reading& r) {
    for (int i = 0; i < 11; ++i) r.PlanetSanskritName[i] = kSanskritBodyNames[i];

    const CivilDateTime ut = UniversalDateTime(b);
    const double d = DayNumber(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute);
    const double ayanamsa = std::fabs(r.AyanamsaOffset);

    // The elements give longitudes in the frame of 2000; precession brings them to the birth date
    // before the ayanamsa of that date is taken off.
    const double precession = PrecessionSince2000(d / 36525);
    std::array<double, 6> body{};
    for (int k = 0; k < 6; ++k) {
        double lambda = GeocentricLongitude(k, d) + precession;
        lambda -= ayanamsa;
        while (lambda < 0) lambda += 360;
        body[k] = lambda;
        r.BodyLongText[k] = FormatSignPosition(lambda);
    }

    // Mean ascending node; d + 1.5 counts from 0h UT on 31 December 1999, as the formula expects.
    double rahu = ReduceRadians((125.1228 - 0.0529538083 * (d + 1.5)) * kDegToRad) * 180 / 3.1416;
    rahu -= ayanamsa;
    while (rahu < 0) rahu += 360;
    r.RahuText = FormatSignPosition(rahu);

    double ketu = rahu + 180;
    while (ketu > 360) ketu -= 360;
    ketu = std::fabs(ketu);
    r.KetuText = FormatSignPosition(ketu);

    constexpr int kFromBody[7] = {kOrbitEarth, -1, kOrbitMercury, kOrbitVenus, kOrbitMars, kOrbitJupiter,
                                  kOrbitSaturn};
    for (int slot = 0; slot < 7; ++slot) {
        if (slot == kMoon) continue;
        r.PlanetPosText[slot] = ToShortPosition(r.BodyLongText[kFromBody[slot]]);
        r.Longitude[slot] = body[kFromBody[slot]];
    }
    r.PlanetPosText[kMoon] = ToShortPosition(r.MoonPosText);
    r.PlanetPosText[kRahu] = ToShortPosition(r.RahuText);
    r.PlanetPosText[kKetu] = ToShortPosition(r.KetuText);
    r.PlanetPosText[kAscendant] = ToShortPosition(r.AscendantPosText);
    r.PlanetPosText[kMidheaven] = ToShortPosition(r.MidheavenPosText);
    r.PlanetPosText[11].clear();
    r.Longitude[kRahu] = rahu;
    r.Longitude[kKetu] = ketu;
}

}  // namespace marsline
