/*
 * Gives the text each list row shows and copies the entry form into the BirthData record. List
 * rows become values by fixed offsets, and coordinate texts become numbers through DigitsValue.
 */
#include "entry/entry_fields.h"

#include "base/text.h"
#include "model/time_zones.h"

namespace marsline {

std::string DayRowText(int row) { return std::to_string(row + 1); }
std::string YearRowText(int row) { return std::to_string(kFirstYear + row); }
std::string HourRowText(int row) { return std::to_string(row); }
std::string MinuteRowText(int row) { return std::to_string(row); }

BirthData CaptureBirthData(const EntryFields& form) {
    BirthData b;
    // Name, City, State and Country are trimmed. Coordinate texts are not trimmed, and DigitsValue
    // turns any text containing a non-digit, such as a space, into 0.
    b.Name = Trim(form.Name);
    b.Month = form.MonthRow + 1;
    b.Day = form.DayRow + 1;
    b.Year = kFirstYear + form.YearRow;
    b.Hour = form.HourRow;
    b.Minute = form.MinuteRow;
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
