/*
 * Checks LookUpZone's readings of historical local times against the system's zdump. It then
 * checks that ChooseZoneRow maps each reading onto a row of the zone list and that ZoneRowOffset
 * gives the same offset back. FromZdump parses zdump's verbose transition lines for a zone and
 * reports the state in force at a universal instant; HistoryCase holds one expected outcome.
 * Further tests pin skipped and repeated hours, hour 24, a tie between rows of equal offset, and
 * the text of DescribeReading and the offset formatters.
 */
#include "atlas/zone_history.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

namespace marsline {
namespace {

using std::chrono::seconds;

// Offset and daylight flag in force at a universal instant, as the system's zdump reports them.
struct ZdumpState {
    // Seconds east of universal time, as zdump prints after gmtoff=.
    long long gmtoff = 0;
    bool isdst = false;
    // Stays false when no transition at or before the instant was parsed.
    bool found = false;
};

// Returns the last listed transition at or before ut, which is the state in force from then until
// the next one.
ZdumpState FromZdump(const std::string& zone, const CivilDateTime& ut) {
    // zdump runs once per zone; later calls reuse its text.
    static std::map<std::string, std::string> cache;
    std::string& text = cache[zone];
    if (text.empty()) {
        // Only transitions from 1800 to 2051 are listed, which covers every case in these tests.
        FILE* pipe = popen(("zdump -v -c 1800,2051 " + zone).c_str(), "r");
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
        pclose(pipe);
    }
    static const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Packs a date and time into one number, with two decimal digits per field below the year, so
    // numeric order is time order: 1947-08-14 18:30:00 becomes 19470814183000.
    const auto key = [](int y, int mo, int d, int h, int mi, int s) {
        return ((((y * 100LL + mo) * 100 + d) * 100 + h) * 100 + mi) * 100 + s;
    };
    // Seconds are zero, so a transition at the exact minute counts as already in force.
    const long long wanted = key(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute, 0);
    ZdumpState state;
    size_t from = 0;
    // Lines are taken in order and each transition not after the instant overwrites the state,
    // relying on zdump listing them chronologically.
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(from, end - from);
        from = end + 1;
        const size_t at = line.find(" UT = ");
        // Only transition lines carry " UT = "; headers and other lines are skipped.
        if (at == std::string::npos) continue;
        char month[4] = {};
        int d, h, mi, s, y, isdst;
        long long gmtoff;
        // Each line starts with the zone name; after it come the weekday, skipped by %*s, and the
        // universal date and time left of the '='.
        if (std::sscanf(line.c_str() + zone.size(), " %*s %3s %d %d:%d:%d %d", month, &d, &h, &mi, &s, &y) != 6)
            continue;
        const char* flags = std::strstr(line.c_str(), "isdst=");
        if (!flags || std::sscanf(flags, "isdst=%d gmtoff=%lld", &isdst, &gmtoff) != 2) continue;
        // The month's position in the packed names, divided by three, gives its index: Aug sits at
        // 21, so 21 / 3 + 1 = 8.
        const int mo = static_cast<int>(std::strstr(kMonths, month) - kMonths) / 3 + 1;
        if (key(y, mo, d, h, mi, s) <= wanted) state = {gmtoff, isdst != 0, true};
    }
    return state;
}

// One local time in one zone, with the lookup kind expected, the first reading's offset as
// FormatOffsetShort writes it, and the row and daylight box it should map to.
struct HistoryCase {
    const char* what;
    const char* zone;
    const char* country;
    CivilDateTime local;
    ZoneLookup::Kind kind;
    const char* offset;  // of the first reading
    int row;             // -1: the list cannot express it
    bool dst;
};

TEST(ZoneHistory, HistoricalCasesAgreeWithZdump) {
    using K = ZoneLookup::Kind;
    const HistoryCase cases[] = {
        {"Delhi in the war", "Asia/Kolkata", "India", {1943, 7, 1, 12, 0}, K::Unique, "+6:30", 34, true},
        {"Delhi at independence", "Asia/Kolkata", "India", {1947, 8, 15, 0, 0}, K::Unique, "+5:30", 34, false},
        {"London all year on +1", "Europe/London", "United Kingdom", {1969, 7, 1, 12, 0}, K::Unique, "+1:00", 16, false},
        {"New York summer", "America/New_York", "United States", {1976, 7, 4, 10, 0}, K::Unique, "-4:00", 27, true},
        {"New York war time", "America/New_York", "United States", {1943, 7, 1, 12, 0}, K::Unique, "-4:00", 27, true},
        {"Sydney summer", "Australia/Sydney", "Australia", {1990, 1, 15, 12, 0}, K::Unique, "+11:00", 8, true},
        {"Auckland winter", "Pacific/Auckland", "New Zealand", {1990, 7, 1, 12, 0}, K::Unique, "+12:00", 47, false},
        {"Kathmandu", "Asia/Kathmandu", "Nepal", {1990, 6, 1, 12, 0}, K::Unique, "+5:45", -1, false},
        {"Madras mean time", "Asia/Kolkata", "India", {1903, 1, 1, 12, 0}, K::Unique, "+5:21:10", -1, false},
        {"London double summer time", "Europe/London", "United Kingdom", {1944, 7, 1, 12, 0}, K::Unique, "+2:00", 15, false},
        {"skipped hour", "America/New_York", "United States", {1976, 4, 25, 2, 30}, K::Skipped, "-5:00", 27, false},
        {"repeated hour", "America/New_York", "United States", {1976, 10, 31, 1, 30}, K::Repeated, "-4:00", 27, true},
    };
    for (const HistoryCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneLookup lookup = LookUpZone(c.zone, c.local);
        ASSERT_EQ(lookup.Result, c.kind);
        // A unique lookup has one reading; skipped and repeated times have two.
        ASSERT_EQ(lookup.Readings.size(), c.kind == K::Unique ? 1u : 2u);
        EXPECT_EQ(FormatOffsetShort(lookup.Readings[0].Offset), c.offset);
        for (size_t i = 0; i < lookup.Readings.size(); ++i) {
            // A skipped time's readings land on the far side of the change: each
            // offset is the one in force at the other reading's instant.
            const size_t at = c.kind == K::Skipped ? 1 - i : i;
            // Skipped 2:30 in New York: reading 0 uses -5:00 and lands on 7:30 UT, when -4:00
            // already holds, so its offset is checked at reading 1's instant, 6:30 UT, still
            // before the change.
            const ZdumpState z = FromZdump(c.zone, lookup.Readings[at].Universal);
            ASSERT_TRUE(z.found);
            // Offsets compare in seconds, as zdump's gmtoff is.
            EXPECT_EQ(z.gmtoff, lookup.Readings[i].Offset.count());
            EXPECT_EQ(z.isdst, lookup.Readings[i].Saving != seconds{0});
        }
        // Only the first reading picks a row here; the country settles ties between rows that
        // share an offset.
        const RowChoice choice = ChooseZoneRow(lookup.Readings[0], c.country);
        // +5:45 and the +5:21:10 of local mean time have no row, so Found must be false for them.
        EXPECT_EQ(choice.Found, c.row >= 0);
        if (c.row >= 0) {
            EXPECT_EQ(choice.Row, c.row);
            EXPECT_EQ(choice.DaylightSaving, c.dst);
            // The row and box give back the offset the zone had.
            EXPECT_EQ(ZoneRowOffset(choice.Row, choice.DaylightSaving), lookup.Readings[0].Offset);
        }
    }
}

TEST(ZoneHistory, SkippedAndRepeatedTimesOfferBothReadings) {
    const ZoneLookup skipped = LookUpZone("America/New_York", {1976, 4, 25, 2, 30});
    EXPECT_EQ(FormatOffsetShort(skipped.Readings[1].Offset), "-4:00");
    const RowChoice later = ChooseZoneRow(skipped.Readings[1]);
    EXPECT_EQ(later.Row, 27);
    EXPECT_TRUE(later.DaylightSaving);
    // The -5:00 reading gives 2:30 + 5 h = 7:30 UT; the -4:00 reading gives 6:30 UT.
    EXPECT_EQ(skipped.Readings[0].Universal, (CivilDateTime{1976, 4, 25, 7, 30}));
    EXPECT_EQ(skipped.Readings[1].Universal, (CivilDateTime{1976, 4, 25, 6, 30}));

    const ZoneLookup repeated = LookUpZone("America/New_York", {1976, 10, 31, 1, 30});
    // Repeated 1:30: the -4:00 reading falls at 5:30 UT, the -5:00 one an hour later; only the
    // second leaves the daylight box clear.
    EXPECT_EQ(repeated.Readings[0].Universal, (CivilDateTime{1976, 10, 31, 5, 30}));
    EXPECT_EQ(repeated.Readings[1].Universal, (CivilDateTime{1976, 10, 31, 6, 30}));
    EXPECT_FALSE(ChooseZoneRow(repeated.Readings[1]).DaylightSaving);
}

TEST(ZoneHistory, UnknownZoneAndHourTwentyFour) {
    EXPECT_EQ(LookUpZone("Nowhere/Atlantis", {1990, 1, 1, 0, 0}).Result, ZoneLookup::Kind::UnknownZone);
    const ZoneLookup at24 = LookUpZone("Asia/Kolkata", {1947, 8, 14, 24, 0});
    // Hour 24 of 14 August is the midnight that starts 15 August: 0:00 at +5:30 is 18:30 UT the
    // day before.
    EXPECT_EQ(at24.Readings[0].Universal, (CivilDateTime{1947, 8, 14, 18, 30}));
}

TEST(ZoneHistory, CountryBreaksATieOfOffsets) {
    ZoneReading reading;
    reading.Offset = seconds{12 * 3600};
    reading.Abbreviation = "XYZ";
    // Without a country the first row with +12 is taken; naming New Zealand picks that country's
    // row instead.
    EXPECT_EQ(ChooseZoneRow(reading).Row, 35);  // first row of +12
    EXPECT_EQ(ChooseZoneRow(reading, "New Zealand").Row, 47);
}

TEST(ZoneHistory, Descriptions) {
    const ZoneLookup delhi = LookUpZone("Asia/Kolkata", {1947, 8, 15, 0, 0});
    EXPECT_EQ(DescribeReading(delhi.Readings[0], {1947, 8, 15, 0, 0}),
              "+5:30 on 15 August 1947 at 0:00, universal time 14 August 1947 18:30");
    const ZoneLookup madras = LookUpZone("Asia/Kolkata", {1903, 1, 1, 12, 0});
    // 12:00 minus 5:21:10 gives 6:38:50; a reading whose offset has seconds shows seconds in both
    // the offset and the universal time.
    EXPECT_EQ(DescribeReading(madras.Readings[0], {1903, 1, 1, 12, 0}),
              "+5:21:10 on 1 January 1903 at 12:00, universal time 1 January 1903 6:38:50");
    // The HHMM form pads the hours to two digits and keeps the sign: -3.5 hours becomes -03:30,
    // and 19800 seconds becomes +05:30.
    EXPECT_EQ(FormatOffsetHHMM(seconds{-3 * 3600 - 1800}), "-03:30");
    EXPECT_EQ(FormatOffsetHHMM(seconds{19800}), "+05:30");
    EXPECT_EQ(ZoneRowAbbreviation(34), "IST");
    EXPECT_EQ(ZoneRowAbbreviation(0), "AHDT");
}

}  // namespace
}  // namespace marsline
