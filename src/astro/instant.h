#pragma once

#include <chrono>

namespace marsline {

// A civil date and clock time.
struct CivilDateTime {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    auto operator<=>(const CivilDateTime&) const = default;
};

// The instant of birth, worked out once: every step takes its time scale from here.
struct Instant {
    // The local date and time as entered, the hour 24 read as 0:00 of the next day.
    CivilDateTime Local;
    // Universal time as a point in time and as a calendar date and time.
    std::chrono::sys_time<std::chrono::minutes> Universal;
    CivilDateTime UniversalCivil;
    // Universal time in hours counted from the start of the local date; may lie
    // below 0 or from 24 on.
    double UniversalHours = 0;
    // Day number of the local date (Julian Date at noon).
    double LocalDayNumber = 0;
    // Julian centuries from 1900 January 0.5 and from J2000, and days from J2000.
    double CenturiesFrom1900 = 0;
    double CenturiesFrom2000 = 0;
    double DaysFrom2000 = 0;
};

// zoneHours and zoneMinutes are added to local standard time to give universal
// time; daylight saving takes one hour more off.
Instant MakeInstant(const CivilDateTime& entered, int zoneHours, int zoneMinutes, bool daylightSaving);

// The entered date and time with the hour 24 read as 0:00 of the next day.
CivilDateTime ReadLocalDateTime(const CivilDateTime& entered);

// Whether the date exists in the calendar.
bool IsCalendarDate(int year, int month, int day);

}  // namespace marsline
