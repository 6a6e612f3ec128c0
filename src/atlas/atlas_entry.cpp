/*
 * Moves a chosen atlas place and its time zone into the entry form. ApplyPlace writes the
 * coordinates as degree and minute strings and sets the hemisphere boxes. AdviseZone looks up the
 * zone at the entry's local date and time, turns each reading into a zone-list row and a sentence,
 * and puts in Problem why no single row can be taken. ApplyZone then writes a found row back into
 * the form.
 */
#include "atlas/atlas_entry.h"

namespace marsline {

void ApplyPlace(const Place& place, EntryFields& form) {
    const DegreesMinutes lat = ToDegreesMinutes(place.Latitude);
    const DegreesMinutes lon = ToDegreesMinutes(place.Longitude);
    form.LatDeg = std::to_string(lat.Degrees);
    form.LatMin = std::to_string(lat.Minutes);
    // A latitude or longitude of zero counts as north or east, and each pair of boxes is always
    // set opposite.
    form.North = place.Latitude >= 0;
    form.South = !form.North;
    form.LonDeg = std::to_string(lon.Degrees);
    form.LonMin = std::to_string(lon.Minutes);
    form.East = place.Longitude >= 0;
    form.West = !form.East;
    form.City = PlainLetters(place.Name);
    form.State = PlainLetters(place.State);
    form.Country = PlainLetters(place.Country);
}

CivilDateTime EntryLocalDateTime(const EntryFields& form) {
    // The entry holds list rows: year rows count from kFirstYear, month and day rows count from 0,
    // and the hour and minute rows are the values themselves.
    return {kFirstYear + form.YearRow, form.MonthRow + 1, form.DayRow + 1, form.HourRow, form.MinuteRow};
}

ZoneAdvice AdviseZone(const Place& place, const CivilDateTime& local) {
    ZoneAdvice advice;
    advice.Lookup = LookUpZone(place.TimeZone, local);
    const std::string where = place.Name + ", " + place.Country + " (" + place.TimeZone + ")";
    for (const ZoneReading& reading : advice.Lookup.Readings) {
        advice.Rows.push_back(ChooseZoneRow(reading, place.Country));
        advice.Descriptions.push_back(where + ": " + DescribeReading(reading, local));
    }
    switch (advice.Lookup.Result) {
        case ZoneLookup::Kind::UnknownZone:
            advice.Problem = where + ": the system's time-zone database does not know this zone.";
            break;
        case ZoneLookup::Kind::Skipped:
        case ZoneLookup::Kind::Repeated:
            advice.Problem = DescribeDateTime(local) +
                             (advice.Lookup.Result == ZoneLookup::Kind::Skipped ? " was skipped by a clock change"
                                                                               : " happened twice") +
                             " in " + place.Name + "; choose one of the two readings.";
            break;
        // A unique reading can still fail when the zone list has no row for its offset.
        case ZoneLookup::Kind::Unique:
            if (!advice.Rows[0].Found)
                advice.Problem = "The time-zone list has no row for UTC" +
                                 FormatOffsetShort(advice.Lookup.Readings[0].Offset) +
                                 ", so it cannot express this time; nothing was changed.";
            break;
    }
    return advice;
}

void ApplyZone(const RowChoice& row, EntryFields& form) {
    if (!row.Found) return;
    form.ZoneRow = row.Row;
    form.DaylightSaving = row.DaylightSaving;
}

}  // namespace marsline
