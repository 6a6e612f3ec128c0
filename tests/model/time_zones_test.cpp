/*
 * Tests the time zone table and the way entered birth fields become universal time. ApplyZoneRow
 * copies one row's signed offsets into a BirthData. BirthInstant gives universal hours counted
 * from the local birth date, together with the universal calendar date and a time point. Other
 * tests check hour 24 and leap years through ReadLocalDateTime and IsCalendarDate, and the signs
 * of SignedLongitude and SignedLatitude.
 */
#include "model/time_zones.h"

#include <gtest/gtest.h>

#include "support/births.h"

namespace marsline {
namespace {

// Rows read like the entered fields; the longitude only has to lie on the zone's side.
BirthData At(int year, int month, int day, int hour, int minute, int zoneRow, bool east, bool dst = false) {
    // Only the East flag matters for the longitude, so its degrees are fixed at 10 and the minutes
    // are left to MakeBirth.
    return test::MakeBirth({.Year = year, .Month = month, .Day = day, .Hour = hour, .Minute = minute,
                            .ZoneRow = zoneRow, .LonDeg = 10, .East = east, .Dst = dst});
}

TEST(TimeZoneTable, RowsAsListed) {
    EXPECT_EQ(TimeZoneTable[0].ZoneText, "Alaska/Hawaii Daylight Time,AHDT,-9.0");
    EXPECT_EQ(TimeZoneTable[34].ZoneText, "Indian Time, IST, +5.3");
    // Offsets are stored negated, so adding them to local time gives universal time. For +5:30
    // they are -5 and -30: 10:00 in India is 10 - 5 - 0.5 = 4.5 hours.
    EXPECT_EQ(TimeZoneTable[34].ZoneHourOffset, -5);
    EXPECT_EQ(TimeZoneTable[34].ZoneMinuteOffset, -30);
    // The Newfoundland row has +3 and +30, so 21:00 local becomes 24.5 hours.
    EXPECT_EQ(TimeZoneTable[50].ZoneHourOffset, 3);
    EXPECT_EQ(TimeZoneTable[50].ZoneMinuteOffset, 30);
    EXPECT_EQ(TimeZoneTable[70].ZoneText, "Yukon War Time,YWT,-8.0");
    for (const TimeZoneRow& row : TimeZoneTable) {
        // Minutes carry the hour's sign, so the two add up to the offset.
        EXPECT_TRUE(row.ZoneMinuteOffset == 0 || (row.ZoneMinuteOffset < 0) == (row.ZoneHourOffset < 0))
            << row.ZoneText;
    }
}

TEST(ApplyZoneRow, RowAndSignedValues) {
    BirthData b;
    ApplyZoneRow(34, b);
    EXPECT_EQ(b.ZoneRow, 34);
    EXPECT_EQ(b.ZoneHoursSigned, -5);
    EXPECT_EQ(b.ZoneMinutesSigned, -30);
    // Row 71 is past the last row, so the call is refused and the earlier values stay.
    ApplyZoneRow(71, b);  // no such row: unchanged
    EXPECT_EQ(b.ZoneRow, 34);
    EXPECT_EQ(b.ZoneHoursSigned, -5);
}

struct UtCase {
    const char* what;
    BirthData birth;
    // The hours are counted from the start of the local birth date, so they can pass 24 or drop
    // below 0. For example, 22:00 in New York gives 27 hours, while the calendar moves on to 03:00
    // the next day.
    double hours;
    CivilDateTime calendar;
};

TEST(UniversalTime, OneRuleForEveryZone) {
    // With daylight saving an hour comes off: 22 + 5 - 1 = 26. The side of the longitude never
    // changes the zone's rule. At hour 24 in India the hours are counted from the next local day:
    // 0.25 - 5.5 = -5.25, which is 18:45 on the 28th.
    const UtCase cases[] = {
        {"India, east", At(2000, 5, 10, 10, 0, 34, true), 4.5, {2000, 5, 10, 4, 30}},
        {"New York evening", At(2000, 5, 10, 22, 0, 27, false), 27, {2000, 5, 11, 3, 0}},
        {"New York evening, daylight saving", At(2000, 5, 10, 22, 0, 27, false, true), 26, {2000, 5, 11, 2, 0}},
        {"Central Europe at a west longitude", At(2000, 5, 10, 12, 0, 20, false), 11, {2000, 5, 10, 11, 0}},
        {"British Summer Time at a west longitude", At(1990, 7, 1, 12, 0, 16, false), 11, {1990, 7, 1, 11, 0}},
        {"GMT with daylight saving, east", At(2000, 5, 10, 12, 0, 29, true, true), 11, {2000, 5, 10, 11, 0}},
        {"GMT with daylight saving, west", At(2000, 5, 10, 12, 0, 29, false, true), 11, {2000, 5, 10, 11, 0}},
        {"New Year's Eve rolls into the next year", At(1999, 12, 31, 23, 30, 54, false), 31.5, {2000, 1, 1, 7, 30}},
        {"India just after midnight goes back a year", At(2000, 1, 1, 0, 10, 34, true), 0 + 10 / 60.0 - 5.5,
         {1999, 12, 31, 18, 40}},
        {"Newfoundland half hour", At(2000, 3, 1, 21, 0, 50, false), 24.5, {2000, 3, 2, 0, 30}},
        {"hour 24 is midnight of the next day", At(2000, 2, 28, 24, 15, 34, true), 0.25 - 5.5,
         {2000, 2, 28, 18, 45}},
    };
    for (const UtCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Instant t = BirthInstant(c.birth);
        EXPECT_DOUBLE_EQ(t.UniversalHours, c.hours);
        EXPECT_EQ(t.UniversalCivil, c.calendar);
        // The time point and the calendar date and time are the same instant.
        const auto day = std::chrono::floor<std::chrono::days>(t.Universal);
        const std::chrono::year_month_day ymd{day};
        EXPECT_EQ(int(ymd.year()), c.calendar.Year);
        EXPECT_EQ((t.Universal - day).count(), c.calendar.Hour * 60 + c.calendar.Minute);
    }
}

TEST(BirthInstant, HourTwentyFourCarriesIntoTheNextYear) {
    // 24:05 on the last day of 2000 carries into the first day of 2001.
    const Instant t = BirthInstant(At(2000, 12, 31, 24, 5, 29, false));
    EXPECT_EQ(t.Local, (CivilDateTime{2001, 1, 1, 0, 5}));
    // 2000 is a leap year, so 24:00 on 28 February becomes 29 February; 2001 is not, so it becomes
    // 1 March.
    EXPECT_EQ(ReadLocalDateTime({2000, 2, 28, 24, 0}), (CivilDateTime{2000, 2, 29, 0, 0}));
    EXPECT_EQ(ReadLocalDateTime({2001, 2, 28, 24, 0}), (CivilDateTime{2001, 3, 1, 0, 0}));
}

TEST(IsCalendarDate, LeapYearsByTheCalendar) {
    EXPECT_TRUE(IsCalendarDate(1904, 2, 29));
    EXPECT_TRUE(IsCalendarDate(2000, 2, 29));
    // Centuries are leap years only when divisible by 400, so 2000 is a leap year and 1901 and
    // 2100 are not.
    EXPECT_FALSE(IsCalendarDate(1901, 2, 29));
    EXPECT_FALSE(IsCalendarDate(2100, 2, 29));
    EXPECT_FALSE(IsCalendarDate(2000, 4, 31));
    EXPECT_FALSE(IsCalendarDate(2000, 13, 1));
}

TEST(Coordinates, EastAndSouthAreNegative) {
    BirthData b;
    b.LongitudeDegrees = 77;
    b.LongitudeMinutes = 13;
    b.LatitudeDegrees = 28;
    b.LatitudeMinutes = 39;
    b.IsEast = true;
    b.IsSouth = false;
    // Minutes are added as a fraction of a degree, so 77 degrees 13 minutes east is -(77 + 13/60),
    // about -77.217.
    EXPECT_DOUBLE_EQ(SignedLongitude(b), -(77 + 13 / 60.0));
    EXPECT_DOUBLE_EQ(SignedLatitude(b), 28 + 39 / 60.0);
    b.IsEast = false;
    b.IsSouth = true;
    EXPECT_DOUBLE_EQ(SignedLongitude(b), 77 + 13 / 60.0);
    EXPECT_DOUBLE_EQ(SignedLatitude(b), -(28 + 39 / 60.0));
}

}  // namespace
}  // namespace marsline
