#pragma once

#include "entry/entry_fields.h"
#include "model/calculation.h"
#include "model/time_zones.h"

namespace marsline::test {

// A birth as the entry form captures it; a test names only what matters to it.
struct BirthSpec {
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0;
    int ZoneRow = 29;
    int LonDeg = 0, LonMin = 0;
    bool East = false;
    int LatDeg = 0, LatMin = 0;
    bool South = false;
    bool Dst = false;
};

inline BirthData MakeBirth(const BirthSpec& s) {
    BirthData b;
    b.Name = "Test";
    b.Year = s.Year;
    b.Month = s.Month;
    b.Day = s.Day;
    b.Hour = s.Hour;
    b.Minute = s.Minute;
    ApplyZoneRow(s.ZoneRow, b);
    b.LongitudeDegrees = s.LonDeg;
    b.LongitudeMinutes = s.LonMin;
    b.IsEast = s.East;
    b.LatitudeDegrees = s.LatDeg;
    b.LatitudeMinutes = s.LatMin;
    b.IsSouth = s.South;
    b.IsDaylightSaving = s.Dst;
    return b;
}

// The three worked births: noon at Greenwich, midnight in Delhi, a summer morning in New York.
inline BirthData Greenwich2000() {
    return MakeBirth({.Year = 2000, .Month = 1, .Day = 1, .Hour = 12, .ZoneRow = 29, .LatDeg = 51, .LatMin = 30});
}
inline BirthData Delhi1947() {
    return MakeBirth({.Year = 1947, .Month = 8, .Day = 15, .ZoneRow = 34, .LonDeg = 77, .LonMin = 13, .East = true,
                      .LatDeg = 28, .LatMin = 39});
}
inline BirthData NewYork1976() {
    return MakeBirth({.Year = 1976, .Month = 7, .Day = 4, .Hour = 10, .ZoneRow = 27, .LonDeg = 74, .LatDeg = 40,
                      .LatMin = 43, .Dst = true});
}

// The Delhi birth as typed into the entry form: complete and valid.
inline EntryFields Delhi1947Entry() {
    EntryFields f;
    f.Name = "Jawahar Lal";
    f.MonthRow = 7;
    f.DayRow = 14;
    f.YearRow = 1947 - kFirstYear;
    f.ZoneRow = 34;
    f.LatDeg = "28";
    f.LatMin = "39";
    f.LonDeg = "77";
    f.LonMin = "13";
    f.City = "Delhi";
    f.State = "Delhi";
    f.Country = "India";
    return f;
}

// The reading of a birth, made as the program makes it.
inline Reading Calculated(const BirthData& b) {
    Reading r;
    RunCalculation(b, r);
    return r;
}

}  // namespace marsline::test
