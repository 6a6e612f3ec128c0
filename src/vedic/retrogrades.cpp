#include "vedic/retrogrades.h"

#include <chrono>

namespace marsline {

const std::array<std::string_view, 5> kRetrogradePlanets = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn"};

namespace {

std::chrono::sys_days CalendarDay(const CivilDateTime& t) {
    using namespace std::chrono;
    return sys_days{year{t.Year} / month{static_cast<unsigned>(t.Month)} / day{static_cast<unsigned>(t.Day)}};
}

int PlanetIndex(std::string_view planet) {
    for (int i = 0; i < static_cast<int>(kRetrogradePlanets.size()); ++i)
        if (kRetrogradePlanets[i] == planet) return i;
    return -1;
}

}  // namespace

bool IsRetrograde(std::string_view planet, const CivilDateTime& birth) {
    const int index = PlanetIndex(planet);
    if (index < 0) return false;
    // Whole days only: the station days themselves count as direct, which keeps
    // the mark independent of the birth's clock time and zone.
    const auto birthDay = CalendarDay(birth);
    for (const RetrogradePeriod& p : RetrogradePeriods(index)) {
        const auto dStart = (CalendarDay(p.Start) - birthDay).count();
        const auto dEnd = (CalendarDay(p.End) - birthDay).count();
        if (dStart < 0 && dEnd > 0) return true;
    }
    return false;
}

void MarkRetrogrades(const BirthData& b, Reading& r) {
    const CivilDateTime birth = LocalBirthDateTime(b);
    for (int s = 0; s < static_cast<int>(kRetrogradePlanets.size()); ++s)
        r.RetrogradeFlag[s] = IsRetrograde(kRetrogradePlanets[s], birth);
    for (int s = 0; s < static_cast<int>(kRetrogradePlanets.size()); ++s)
        if (r.RetrogradeFlag[s]) r.PlanetSanskritName[s + kMercury] += " (R) ";
}

}  // namespace marsline
