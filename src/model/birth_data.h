#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marsline {

// The captured entry, as the calculation reads it.
struct BirthData {
    std::string Name;
    int Month = 1;
    int Day = 1;
    int Year = 1901;
    int Hour = 0;
    int Minute = 0;
    // The zone list's row and its offsets to universal time, signed.
    int ZoneRow = 0;
    int ZoneHoursSigned = 0;
    int ZoneMinutesSigned = 0;
    int LongitudeDegrees = 0;
    int LongitudeMinutes = 0;
    int LatitudeDegrees = 0;
    int LatitudeMinutes = 0;
    bool IsEast = true;
    bool IsSouth = false;
    bool IsDaylightSaving = false;
    std::string City;
    std::string State;
    std::string Country;
};

extern const std::array<std::string_view, 12> kMonthNames;

}  // namespace marsline
