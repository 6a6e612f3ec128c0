/*
 * Turns a local date and time in an IANA zone into its offset, daylight saving and universal time
 * using the date/tz library, and maps such a reading onto a row of TimeZoneTable. LookUpZone
 * locates the zone, asks it about the local time and, for a time skipped or repeated by a clock
 * change, returns one reading for each side. Read measures saving as the distance to the
 * surrounding standard time, which StandardAround finds by walking the zone's periods.
 * ChooseZoneRow matches a reading against each row's offset from ZoneRowOffset, and the formatting
 * functions render offsets and dates for messages.
 */
#include "atlas/zone_history.h"

#include <cstdlib>

#include <date/tz.h>

#include "model/birth_data.h"

namespace marsline {

namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The standard time around a period of daylight or war time: the nearest period
// before it without saving, else the nearest after.
date::sys_info StandardAround(const date::time_zone* zone, const date::sys_info& info) {
    // A period without saving is already standard time.
    if (info.save == minutes{0}) return info;
    date::sys_info probe = info;
    // Walks back through at most 40 periods and stops once a period begins at or before
    // -4,000,000,000 seconds from the epoch.
    for (int step = 0; step < 40 && probe.begin > date::sys_seconds{seconds{-4'000'000'000LL}}; ++step) {
        // One second before a period begins lies in the period before it.
        probe = zone->get_info(probe.begin - seconds{1});
        if (probe.save == minutes{0}) return probe;
    }
    probe = info;
    for (int step = 0; step < 40; ++step) {
        // A period's end is the first second of the next one.
        probe = zone->get_info(probe.end);
        if (probe.save == minutes{0}) return probe;
    }
    // With no standard period within 40 steps either way, the period is its own standard, so Read
    // reports a saving of zero.
    return info;
}

// Reads one period at the entered local time; for a skipped or repeated time each side's offset
// gives a different universal instant.
ZoneReading Read(const date::time_zone* zone, const date::sys_info& info, date::local_seconds local) {
    ZoneReading r;
    r.Offset = info.offset;
    const date::sys_info standard = StandardAround(zone, info);
    // The system database only flags saving; its amount is the difference to standard time.
    r.Saving = info.save == minutes{0} ? seconds{0} : info.offset - standard.offset;
    r.Abbreviation = info.abbrev;
    r.StandardAbbreviation = standard.abbrev;
    // Universal time is local time minus the offset: 0:00 on 15 August 1947 at +5:30 is 18:30 on
    // 14 August.
    const date::sys_seconds instant{local.time_since_epoch() - info.offset};
    // floor rounds toward earlier days, so instants before 1970 still get a clock time from 0:00
    // to 23:59.
    const auto day = date::floor<date::days>(instant);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<seconds> clock{instant - day};
    r.Universal = {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())),
                   int(clock.hours().count()), int(clock.minutes().count())};
    // Kept apart because Universal is to the minute; an offset such as +5:21:10 leaves a non-zero
    // second.
    r.UniversalSecond = int(clock.seconds().count());
    return r;
}

// Strips only spaces; all-space text gives an empty string.
std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

// An unknown zone name makes locate_zone throw, and the lookup returns with Result UnknownZone and
// no readings.
ZoneLookup LookUpZone(std::string_view ianaName, const CivilDateTime& entered) {
    ZoneLookup lookup;
    const date::time_zone* zone = nullptr;
    try {
        zone = date::locate_zone(std::string(ianaName));
    } catch (const std::exception&) {
        return lookup;
    }
    const CivilDateTime t = ReadLocalDateTime(entered);
    // Hours are added to the day's midnight, so an hour of 24 rolls into the next day.
    const date::local_seconds local =
        date::local_days{date::year{t.Year} / t.Month / t.Day} + hours{t.Hour} + minutes{t.Minute};
    // The library reports the time as unique, skipped (nonexistent) or repeated (ambiguous), with
    // first and second describing the periods on each side.
    const date::local_info info = zone->get_info(local);
    lookup.Readings.push_back(Read(zone, info.first, local));
    if (info.result == date::local_info::unique) {
        lookup.Result = ZoneLookup::Kind::Unique;
    } else {
        lookup.Result = info.result == date::local_info::nonexistent ? ZoneLookup::Kind::Skipped
                                                                     : ZoneLookup::Kind::Repeated;
        // Only skipped and repeated times get a second reading.
        lookup.Readings.push_back(Read(zone, info.second, local));
    }
    return lookup;
}

// Takes the text between the row's first and second commas; without a second comma it runs to the
// end of the text.
std::string ZoneRowAbbreviation(int row) {
    const std::string_view text = TimeZoneTable[row].ZoneText;
    const size_t first = text.find(',');
    const size_t second = text.find(',', first + 1);
    return Trimmed(text.substr(first + 1, second - first - 1));
}

seconds ZoneRowOffset(int row, bool daylightSaving) {
    const TimeZoneRow& z = TimeZoneTable[row];
    // The row's hours and minutes are negated, so a row holding 5 and 30 gives -5:30; the
    // daylight-saving box adds one hour.
    return -(hours{z.ZoneHourOffset} + minutes{z.ZoneMinuteOffset}) + (daylightSaving ? hours{1} : hours{0});
}

RowChoice ChooseZoneRow(const ZoneReading& reading, std::string_view countryHint) {
    // Only a saving of exactly one hour uses the daylight-saving box, compared by the standard
    // abbreviation; any other saving is matched as a row's plain offset with the abbreviation in
    // force.
    const bool dst = reading.Saving == hours{1};
    const std::string& abbreviation = dst ? reading.StandardAbbreviation : reading.Abbreviation;
    int first = -1, byAbbreviation = -1, byCountry = -1;
    for (int row = 0; row < kTimeZoneRows; ++row) {
        // Rows whose offset differs from the reading are never chosen.
        if (ZoneRowOffset(row, dst) != reading.Offset) continue;
        if (first < 0) first = row;
        if (byAbbreviation < 0 && ZoneRowAbbreviation(row) == abbreviation) byAbbreviation = row;
        const std::string_view text = TimeZoneTable[row].ZoneText;
        if (byCountry < 0 && !countryHint.empty() && text.find(countryHint) != std::string_view::npos)
            byCountry = row;
    }
    // Preference order: the first row with the same abbreviation, then the first whose text
    // contains the country hint, then the first row with the offset.
    const int row = byAbbreviation >= 0 ? byAbbreviation : byCountry >= 0 ? byCountry : first;
    // No row has the offset: Found stays false.
    if (row < 0) return {};
    return {true, row, dst};
}

// Hours are not padded and seconds appear only when non-zero: 19270 seconds gives "+5:21:10", zero
// gives "+0:00".
std::string FormatOffsetShort(seconds offset) {
    const long long total = offset.count();
    const long long a = std::llabs(total);
    std::string text = (total < 0 ? "-" : "+") + std::to_string(a / 3600) + ":";
    const long long m = a % 3600 / 60, s = a % 60;
    text += (m < 10 ? "0" : "") + std::to_string(m);
    if (s != 0) text += (s < 10 ? ":0" : ":") + std::to_string(s);
    return text;
}

// Seconds are dropped, so 19270 seconds gives "+05:21".
std::string FormatOffsetHHMM(seconds offset) {
    const long long total = offset.count();
    const long long a = std::llabs(total);
    const long long h = a / 3600, m = a % 3600 / 60;
    return std::string(total < 0 ? "-" : "+") + (h < 10 ? "0" : "") + std::to_string(h) + ":" + (m < 10 ? "0" : "") +
           std::to_string(m);
}

std::string DescribeDateTime(const CivilDateTime& t) {
    // A month outside 1 to 12 shows as "?" rather than reading outside kMonthNames.
    const std::string month = t.Month >= 1 && t.Month <= 12 ? std::string(kMonthNames[t.Month - 1]) : "?";
    return std::to_string(t.Day) + " " + month + " " + std::to_string(t.Year) + " at " + std::to_string(t.Hour) +
           ":" + (t.Minute < 10 ? "0" : "") + std::to_string(t.Minute);
}

std::string DescribeReading(const ZoneReading& reading, const CivilDateTime& local) {
    std::string universal = DescribeDateTime(reading.Universal);
    // DescribeDateTime always puts " at " between date and clock, so the find succeeds; the
    // universal part reads "14 August 1947 18:30".
    universal.replace(universal.find(" at "), 4, " ");
    if (reading.UniversalSecond != 0)
        universal += (reading.UniversalSecond < 10 ? ":0" : ":") + std::to_string(reading.UniversalSecond);
    return FormatOffsetShort(reading.Offset) + " on " + DescribeDateTime(local) + ", universal time " + universal;
}

}  // namespace marsline
