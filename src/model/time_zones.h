#pragma once

#include <array>
#include <string_view>

#include "astro/instant.h"
#include "model/birth_data.h"

namespace marsline {

struct TimeZoneRow {
    std::string_view ZoneText;
    int ZoneHourOffset;    // add to local standard time to get universal time
    int ZoneMinuteOffset;  // same sign as the hour offset
};

inline constexpr int kTimeZoneRows = 71;
extern const std::array<TimeZoneRow, kTimeZoneRows> TimeZoneTable;

// The instant of birth, from the entered date and time, the zone row's offsets
// and daylight saving.
Instant BirthInstant(const BirthData& b);

// Signed longitude (west positive) and latitude (north positive) in degrees.
double SignedLongitude(const BirthData& b);
double SignedLatitude(const BirthData& b);

// Sets the record's zone row and offsets; rows outside the table leave it unchanged.
void ApplyZoneRow(int row, BirthData& b);

}  // namespace marsline
