#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/birth_data.h"

namespace marsline {

// Rows of the entry form's lists; the selected row number is what the form holds.
inline constexpr int kMonthRows = 12;    // "January" .. "December"
inline constexpr int kDayRows = 31;      // "1" .. "31"
inline constexpr int kFirstYear = 1901;  // "1901" .. "2050"
inline constexpr int kYearRows = 150;
inline constexpr int kHourRows = 25;     // "0" .. "24"
inline constexpr int kMinuteRows = 60;   // "0" .. "59"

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

}  // namespace marsline
