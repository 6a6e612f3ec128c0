#include "vedic/retrogrades.h"

#include <algorithm>
#include <chrono>

namespace marsline {

const std::array<std::string_view, kRetrogradePlanetCount> kRetrogradePlanets = {"Mercury", "Venus", "Mars",
                                                                                 "Jupiter", "Saturn"};

namespace {

// A calendar day as one number that orders as the days do: year, month and day
// packed, for the valid dates of the table and of a birth once made valid.
constexpr int DayKey(int year, int month, int day) { return (year * 16 + month) * 32 + day; }

int BirthDayKey(const CivilDateTime& birth) {
    using namespace std::chrono;
    // Through the day count and back, so a day past the end of its month reads as the day it falls on.
    const sys_days count{year{birth.Year} / month{static_cast<unsigned>(birth.Month)} /
                         day{static_cast<unsigned>(birth.Day)}};
    const year_month_day valid{count};
    return DayKey(int(valid.year()), int(unsigned(valid.month())), int(unsigned(valid.day())));
}

bool IsRetrogradeOn(int planet, int birthDay) {
    const std::span<const RetrogradePeriod> periods = RetrogradePeriods(planet);
    // Whole days only: the station days themselves count as direct, which keeps
    // the mark independent of the birth's clock time and zone.
    // The periods are ordered and disjoint, so only the last one that starts
    // before the birth day can hold it.
    const auto after = std::partition_point(periods.begin(), periods.end(), [&](const RetrogradePeriod& p) {
        return DayKey(p.Start.Year, p.Start.Month, p.Start.Day) < birthDay;
    });
    if (after == periods.begin()) return false;
    const CivilDateTime& end = std::prev(after)->End;
    return DayKey(end.Year, end.Month, end.Day) > birthDay;
}

}  // namespace

bool IsRetrograde(int planet, const CivilDateTime& birth) { return IsRetrogradeOn(planet, BirthDayKey(birth)); }

bool IsRetrograde(std::string_view planet, const CivilDateTime& birth) {
    const auto found = std::find(kRetrogradePlanets.begin(), kRetrogradePlanets.end(), planet);
    return found != kRetrogradePlanets.end() && IsRetrograde(static_cast<int>(found - kRetrogradePlanets.begin()), birth);
}

std::array<bool, kRetrogradePlanetCount> RetrogradeFlags(const CivilDateTime& birth) {
    const int birthDay = BirthDayKey(birth);
    std::array<bool, kRetrogradePlanetCount> flags{};
    for (int s = 0; s < kRetrogradePlanetCount; ++s) flags[s] = IsRetrogradeOn(s, birthDay);
    return flags;
}

}  // namespace marsline
