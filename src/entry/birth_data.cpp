/*
 * Turns the entry form's row selections and texts into the BirthData record the calculation reads,
 * and gives the text each list row shows. Rows map to values by fixed offsets: day row n is day n
 * + 1, year row n is kFirstYear + n, and hour and minute rows are their own numbers.
 */
#include "entry/birth_data.h"

#include "entry/time_zones.h"

namespace marsline {

const std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};

// Each text is the number its row stands for, so row 0 reads "1" in the day list and "1901" in the
// year list.
std::string DayRowText(int row) { return std::to_string(row + 1); }
std::string YearRowText(int row) { return std::to_string(kFirstYear + row); }
std::string HourRowText(int row) { return std::to_string(row); }
std::string MinuteRowText(int row) { return std::to_string(row); }

// Only spaces are removed, not tabs or line ends; a text of nothing but spaces becomes empty.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// The value is capped at 32767, so "99999" gives 32767 and later digits cannot raise it. Any
// non-digit, even after valid digits, makes the result 0, and empty text also gives 0.
int DigitsValue(std::string_view text) {
    constexpr int kCeiling = 32767;  // the record holds 16-bit numbers
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        if (value > kCeiling) value = kCeiling;
    }
    return value;
}

BirthData CaptureBirthData(const EntryFields& form) {
    BirthData b;
    b.Name = form.Name;
    b.Month = form.MonthRow + 1;
    b.Day = form.DayRow + 1;
    b.Year = kFirstYear + form.YearRow;
    b.Hour = form.HourRow;
    b.Minute = form.MinuteRow;
    // The zone columns come from the table row; a row outside the table leaves the record's
    // default zone values.
    ApplyZoneRow(form.ZoneRow, b);
    b.LongitudeDegrees = DigitsValue(form.LonDeg);
    b.LongitudeMinutes = DigitsValue(form.LonMin);
    b.LatitudeDegrees = DigitsValue(form.LatDeg);
    b.LatitudeMinutes = DigitsValue(form.LatMin);
    b.IsEast = form.East;
    b.IsSouth = form.South;
    b.IsDaylightSaving = form.DaylightSaving;
    b.City = Trim(form.City);
    b.State = Trim(form.State);
    b.Country = Trim(form.Country);
    return b;
}

}  // namespace marsline
