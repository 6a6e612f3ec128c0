#include "vedic/retrogrades.h"

#include <algorithm>
#include <chrono>

namespace marsline {

const std::array<std::string_view, kRetrogradePlanetCount> kRetrogradePlanets = {"Mercury", "Venus", "Mars",
                                                                                 "Jupiter", "Saturn"};

namespace {

std::chrono::sys_days CalendarDay(const CivilDateTime& t) {
    using namespace std::chrono;
    return sys_days{year{t.Year} / month{static_cast<unsigned>(t.Month)} / day{static_cast<unsigned>(t.Day)}};
}

}  // namespace

bool IsRetrograde(int planet, const CivilDateTime& birth) {
    const std::span<const RetrogradePeriod> periods = RetrogradePeriods(planet);
    // Whole days only: the station days themselves count as direct, which keeps
    // the mark independent of the birth's clock time and zone.
    const auto birthDay = CalendarDay(birth);
    // The periods are ordered and disjoint, so only the last one that starts
    // before the birth day can hold it.
    const auto after = std::partition_point(periods.begin(), periods.end(), [&](const RetrogradePeriod& p) {
        return CalendarDay(p.Start) < birthDay;
    });
    if (after == periods.begin()) return false;
    return CalendarDay(std::prev(after)->End) > birthDay;
}

bool IsRetrograde(std::string_view planet, const CivilDateTime& birth) {
    const auto found = std::find(kRetrogradePlanets.begin(), kRetrogradePlanets.end(), planet);
    return found != kRetrogradePlanets.end() && IsRetrograde(static_cast<int>(found - kRetrogradePlanets.begin()), birth);
}

std::array<bool, kRetrogradePlanetCount> RetrogradeFlags(const CivilDateTime& birth) {
    std::array<bool, kRetrogradePlanetCount> flags{};
    for (int s = 0; s < kRetrogradePlanetCount; ++s) flags[s] = IsRetrograde(s, birth);
    return flags;
}

}  // namespace marsline
