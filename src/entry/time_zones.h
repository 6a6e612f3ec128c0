#pragma once

#include <array>
#include <string_view>

#include "entry/birth_data.h"

namespace marsline {

struct TimeZoneRow {
    std::string_view ZoneText;
    int ZoneHourOffset;    // add to local standard time to get universal time
    int ZoneMinuteOffset;  // same sign as the hour offset
};

inline constexpr int kTimeZoneRows = 71;
extern const std::array<TimeZoneRow, kTimeZoneRows> TimeZoneTable;

// A civil date and clock time.
struct CivilDateTime {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    auto operator<=>(const CivilDateTime&) const = default;
};

// The local birth date and time as entered, with the hour 24 read as 0:00 of
// the next day.
CivilDateTime LocalBirthDateTime(const BirthData& b);

// Universal time in hours on the local birth date (LocalBirthDateTime's date);
// may lie below 0 or from 24 on.
double UniversalTimeHours(const BirthData& b);

// The same instant as a calendar date and time, with full carry.
CivilDateTime UniversalDateTime(const BirthData& b);

// Signed longitude (west positive) and latitude (north positive) in degrees.
double SignedLongitude(const BirthData& b);
double SignedLatitude(const BirthData& b);

// Copies the zone columns of row r into the record; rows outside the table leave it unchanged.
void ApplyZoneRow(int row, BirthData& b);

}  // namespace marsline
