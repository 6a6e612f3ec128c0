#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "model/time_zones.h"

namespace marsline {

// How the clock at a place related to universal time at one local date and time.
struct ZoneReading {
    std::chrono::seconds Offset{0};    // local time minus universal time
    std::chrono::seconds Saving{0};    // the part of it that was daylight or war time
    std::string Abbreviation;          // in force
    std::string StandardAbbreviation;  // of the standard time around it
    CivilDateTime Universal;           // the instant, to the minute
    int UniversalSecond = 0;
};

struct ZoneLookup {
    enum class Kind { Unique, Skipped, Repeated, UnknownZone };
    Kind Result = Kind::UnknownZone;
    std::vector<ZoneReading> Readings;  // one, or two (earlier offset first) for Skipped and Repeated
};

// The IANA zone's history at a local date and time (hour 24 is 0:00 of the next day).
ZoneLookup LookUpZone(std::string_view ianaName, const CivilDateTime& local);

struct RowChoice {
    bool Found = false;
    int Row = 0;
    bool DaylightSaving = false;
};

// The zone row and daylight-saving box for a reading. countryHint breaks a tie between
// rows of the same offset whose abbreviations do not match (for example "New Zealand").
RowChoice ChooseZoneRow(const ZoneReading& reading, std::string_view countryHint = {});

// "+5:30", "-3:30", "+5:21:10" (seconds only when there are any).
std::string FormatOffsetShort(std::chrono::seconds offset);
// "+05:30".
std::string FormatOffsetHHMM(std::chrono::seconds offset);

// "15 August 1947 at 0:00"
std::string DescribeDateTime(const CivilDateTime& t);

// "+5:30 on 15 August 1947 at 0:00, universal time 14 August 1947 18:30"
std::string DescribeReading(const ZoneReading& reading, const CivilDateTime& local);

// The zone row's abbreviation (its second comma-separated field).
std::string ZoneRowAbbreviation(int row);
// Local time minus universal time for a row, with the box as given.
std::chrono::seconds ZoneRowOffset(int row, bool daylightSaving);

}  // namespace marsline
