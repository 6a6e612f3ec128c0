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
    int ZoneHours = 0;
    int ZoneMinutes = 0;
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

// Rows of the entry form's lists; the selected row number is what the form holds.
inline constexpr int kMonthRows = 12;    // "January" .. "December"
inline constexpr int kDayRows = 31;      // "1" .. "31"
inline constexpr int kFirstYear = 1901;  // "1901" .. "2050"
inline constexpr int kYearRows = 150;
inline constexpr int kHourRows = 25;     // "0" .. "24"
inline constexpr int kMinuteRows = 60;   // "0" .. "59"

extern const std::array<std::string_view, 12> kMonthNames;

std::string DayRowText(int row);
std::string YearRowText(int row);
std::string HourRowText(int row);
std::string MinuteRowText(int row);

// Everything the entry form holds, without Qt: texts exactly as typed or loaded,
// list selections as row numbers, and the option buttons.
struct EntryFields {
    std::string Name;
    int MonthRow = 0;
    int DayRow = 0;
    int YearRow = 0;
    int HourRow = 0;
    int MinuteRow = 0;
    int ZoneRow = 0;
    bool DaylightSaving = false;
    std::string LatDeg, LatMin, LonDeg, LonMin;
    // Both buttons of a group are kept, so "neither selected" can be represented.
    bool North = true, South = false;
    bool East = true, West = false;
    std::string City, State, Country;
};

// Reads the form into the record (after ValidateInput passed).
BirthData CaptureBirthData(const EntryFields& form);

// Digits-only text as a number; saturates instead of overflowing. Returns 0 for
// text that is not all digits.
int DigitsValue(std::string_view text);

std::string Trim(std::string_view text);

}  // namespace marsline
