#pragma once

#include <string>

#include "entry/birth_data.h"
#include "entry/reading.h"

namespace marsline {

// Where a reading's entry came from, beyond the birth record.
struct EntrySource {
    std::string File;      // the input path, when read from a file
    int ZoneRow = 0;       // the zone list's row
    std::string TimeZone;  // the IANA name, when an atlas place was used
};

// The readable report: the content of the result window as text.
std::string ReadingReport(const BirthData& b, const Reading& r, const EntrySource& source);

// The chart as a South Indian text grid.
std::string ChartGrid(const Reading& r);

// "YYYY-MM-DD HH:MM" of the instant computed.
std::string UniversalTimeText(const BirthData& b);

// The offset from universal time applied, "+05:30".
std::string UtcOffsetText(const BirthData& b, const EntrySource& source);

}  // namespace marsline
