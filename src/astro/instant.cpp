/*
 * Turns an entered local date, time and zone into every time scale the calculations use. It goes
 * through chrono minute time points so that days, months and years roll over correctly. The hour
 * 24 is taken as midnight of the next day, and universal time adds the zone and takes off one hour
 * for daylight saving.
 */
#include "astro/instant.h"

#include "astro/julian_day.h"
#include "astro/orbits.h"

namespace marsline {

namespace {

using namespace std::chrono;

sys_time<minutes> ToTimePoint(const CivilDateTime& t) {
    const sys_days day{year{t.Year} / t.Month / t.Day};
    return day + hours{t.Hour} + minutes{t.Minute};
}

CivilDateTime FromTimePoint(sys_time<minutes> tp) {
    const sys_days day = floor<days>(tp);
    const year_month_day ymd{day};
    const hh_mm_ss<minutes> clock{tp - day};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(clock.hours().count()),
            int(clock.minutes().count())};
}

}  // namespace

bool IsCalendarDate(int y, int m, int d) {
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    // The range check comes first so negative values never reach the unsigned casts; ok() then
    // rejects dates such as 31 April, or 29 February outside leap years.
    return year_month_day{year{y}, month{unsigned(m)}, day{unsigned(d)}}.ok();
}

CivilDateTime ReadLocalDateTime(const CivilDateTime& entered) {
    if (entered.Hour != 24) return entered;
    CivilDateTime midnight = entered;
    midnight.Hour = 0;
    return FromTimePoint(ToTimePoint(midnight) + days{1});
}

Instant MakeInstant(const CivilDateTime& entered, int zoneHours, int zoneMinutes, bool daylightSaving) {
    Instant t;
    t.Local = ReadLocalDateTime(entered);
    t.Universal = ToTimePoint(t.Local) + hours{zoneHours} + minutes{zoneMinutes} - hours{daylightSaving ? 1 : 0};
    t.UniversalCivil = FromTimePoint(t.Universal);
    // Counted from the start of the local date rather than taken from Universal: 23:00 with
    // zoneHours 5 gives 28. The centuries below add it over 24 to the local noon day number, hence
    // the -0.5.
    t.UniversalHours = t.Local.Hour + t.Local.Minute / 60.0 + zoneHours + zoneMinutes / 60.0 - (daylightSaving ? 1 : 0);
    t.LocalDayNumber = JulianDayNumber(t.Local.Month, t.Local.Day, t.Local.Year);
    t.CenturiesFrom1900 = (t.LocalDayNumber - 2415020 + t.UniversalHours / 24 - 0.5) / 36525;
    t.CenturiesFrom2000 = (t.LocalDayNumber - 2451545 + t.UniversalHours / 24 - 0.5) / 36525;
    const CivilDateTime& u = t.UniversalCivil;
    t.DaysFrom2000 = DayNumber(u.Year, u.Month, u.Day, u.Hour, u.Minute);
    return t;
}

}  // namespace marsline
