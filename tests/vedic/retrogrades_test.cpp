/*
 * Tests the retrograde station table and the lookups built on it. Planets are indexed in the order
 * Mercury, Venus, Mars, Jupiter, Saturn, as the reference cases and flag arrays show. The checks
 * cover period counts, ordering, calendar validity and agreement with published stations.
 * IsRetrograde counts a planet retrograde only on dates strictly between the start and end station
 * dates, so both station days read as direct. MarkRetrogrades sets five flags and the "(R) "
 * display suffix, and clears stale flags. A final test checks the lookup against a plain scan of
 * every period.
 */
#include "vedic/retrogrades.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "model/calculation.h"
#include "model/time_zones.h"
#include "report/reading_text.h"

namespace marsline {
namespace {

using std::chrono::minutes;
using std::chrono::sys_days;

// Drops hour and minute, so comparisons made through it are by calendar date only, the rule
// IsRetrograde uses.
sys_days Day(const CivilDateTime& t) {
    using namespace std::chrono;
    return sys_days{year{t.Year} / month{static_cast<unsigned>(t.Month)} / day{static_cast<unsigned>(t.Day)}};
}

// Returns a minus b in minutes, positive when a is later; for example, 13:19 against 13:04 on the
// same day gives 15.
long MinutesBetween(const CivilDateTime& a, const CivilDateTime& b) {
    auto at = [](const CivilDateTime& t) { return Day(t) + std::chrono::hours{t.Hour} + minutes{t.Minute}; };
    return static_cast<long>((at(a) - at(b)).count());
}

// Unpadded, as in "2000-2-21 0:39", and used only in failure messages.
std::string Text(const CivilDateTime& t) {
    return std::to_string(t.Year) + "-" + std::to_string(t.Month) + "-" + std::to_string(t.Day) + " " +
           std::to_string(t.Hour) + ":" + std::to_string(t.Minute);
}

TEST(RetrogradeTable, PeriodCountsPerPlanet) {
    // Counts in planet order; indices outside 0 to 4 give an empty table.
    const int expected[] = {476, 95, 71, 139, 146};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(RetrogradePeriods(p).size(), expected[p]) << kRetrogradePlanets[p];
    EXPECT_TRUE(RetrogradePeriods(-1).empty());
    EXPECT_TRUE(RetrogradePeriods(5).empty());
}

TEST(RetrogradeTable, PeriodsAreOrderedDisjointAndInRange) {
    for (int p = 0; p < 5; ++p) {
        const auto periods = RetrogradePeriods(p);
        for (size_t i = 0; i < periods.size(); ++i) {
            const RetrogradePeriod& r = periods[i];
            SCOPED_TRACE(std::string(kRetrogradePlanets[p]) + " period from " + Text(r.Start));
            // Each period must end after it starts and before the next one begins, so every
            // instant falls in at most one period.
            EXPECT_LT(r.Start, r.End);
            if (i + 1 < periods.size()) {
                EXPECT_LT(r.End, periods[i + 1].Start);
            }
            EXPECT_GE(r.Start.Year, 1900);
            EXPECT_LE(r.Start.Year, 2050);
            // Starts lie within 1900 to 2050, but an end may spill into 2051, as Saturn's last
            // period does.
            EXPECT_LE(r.End.Year, 2051);
            // Every moment must be a real calendar date and clock time.
            for (const CivilDateTime& t : {r.Start, r.End}) {
                using namespace std::chrono;
                // ok() rejects dates such as 30 February that the fields alone would allow.
                EXPECT_TRUE((year{t.Year} / month{static_cast<unsigned>(t.Month)} / day{static_cast<unsigned>(t.Day)}).ok());
                EXPECT_TRUE(t.Hour >= 0 && t.Hour < 24 && t.Minute >= 0 && t.Minute < 60);
            }
        }
    }
}

// Independently published station moments. Dates must agree; clock times within
// a tolerance, since the slow planets' stations are too flat to time closely.
TEST(RetrogradeTable, AgreesWithReferenceStations) {
    // kFirst and kLast take the table's ends; kInside looks up the period whose start date
    // matches.
    enum Place { kFirst, kLast, kInside };
    struct Case {
        int Planet;
        Place Where;
        CivilDateTime Start, End;
        int ToleranceMinutes;
        bool StartDateOnly;  // the reference time is known to be twelve hours off
    };
    // Mercury's stations are held to 15 minutes; the other planets, which move more slowly near a
    // station, are held to 120.
    const Case cases[] = {
        {0, kFirst, {1900, 3, 15, 13, 19}, {1900, 4, 7, 18, 42}, 15, false},
        {0, kLast, {2050, 12, 1, 17, 17}, {2050, 12, 21, 11, 33}, 15, false},
        {0, kInside, {2000, 2, 21, 0, 39}, {2000, 3, 14, 20, 28}, 15, true},
        {0, kInside, {2000, 6, 23, 8, 32}, {2000, 7, 17, 13, 9}, 15, false},
        {0, kInside, {2000, 10, 18, 13, 39}, {2000, 11, 8, 2, 32}, 15, false},
        {1, kFirst, {1900, 6, 16, 22, 56}, {1900, 7, 30, 2, 44}, 120, false},
        {1, kLast, {2050, 9, 25, 22, 15}, {2050, 11, 6, 19, 4}, 120, false},
        {2, kFirst, {1901, 1, 13, 6, 16}, {1901, 4, 4, 7, 21}, 120, false},
        {2, kLast, {2050, 7, 15, 5, 50}, {2050, 9, 13, 9, 41}, 120, false},
        {3, kFirst, {1900, 3, 27, 20, 39}, {1900, 7, 29, 1, 35}, 120, false},
        {3, kLast, {2050, 12, 21, 13, 21}, {2051, 4, 21, 23, 46}, 120, false},
        {4, kFirst, {1900, 4, 14, 6, 2}, {1900, 9, 2, 14, 39}, 120, false},
        {4, kLast, {2050, 5, 18, 13, 6}, {2050, 10, 6, 11, 5}, 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kRetrogradePlanets[c.Planet]) + " from " + Text(c.Start));
        const auto periods = RetrogradePeriods(c.Planet);
        ASSERT_FALSE(periods.empty());
        const RetrogradePeriod* found = nullptr;
        if (c.Where == kFirst) found = &periods.front();
        if (c.Where == kLast) found = &periods.back();
        if (c.Where == kInside)
            for (const RetrogradePeriod& p : periods)
                if (Day(p.Start) == Day(c.Start)) found = &p;
        // An ASSERT inside the loop ends the whole test, so later cases are skipped once one start
        // date is missing.
        ASSERT_NE(found, nullptr) << "no period starts on that date";
        EXPECT_EQ(Day(found->Start), Day(c.Start)) << "table starts " << Text(found->Start);
        EXPECT_EQ(Day(found->End), Day(c.End)) << "table ends " << Text(found->End);
        // When StartDateOnly is set, the start's clock time is not compared, but its date and the
        // end are still checked.
        if (!c.StartDateOnly) {
            EXPECT_LE(std::abs(MinutesBetween(found->Start, c.Start)), c.ToleranceMinutes) << Text(found->Start);
        }
        EXPECT_LE(std::abs(MinutesBetween(found->End, c.End)), c.ToleranceMinutes) << Text(found->End);
    }
}

TEST(IsRetrograde, StationDaysAndDateBoundaries) {
    struct Case {
        const char* Planet;
        CivilDateTime Birth;
        bool Expected;
    };
    // The rule under test is that only dates strictly between the station dates count: Mercury's
    // period from 21 February to 14 March 2000 is true from 22 February 0:00 through 13 March
    // 23:59, and Saturn's period ends on 12 January 2000.
    const Case cases[] = {
        // Mercury retrograde from 21 February to 14 March 2000: both station days are direct.
        {"Mercury", {2000, 2, 20, 12, 0}, false},
        {"Mercury", {2000, 2, 21, 23, 59}, false},
        {"Mercury", {2000, 2, 22, 0, 0}, true},
        {"Mercury", {2000, 3, 13, 23, 59}, true},
        {"Mercury", {2000, 3, 14, 0, 0}, false},
        // Mars was direct through 1900 and turns on 13 January 1901.
        {"Mars", {1901, 1, 1, 0, 0}, false},
        {"Mars", {1901, 1, 12, 12, 0}, false},
        {"Mars", {1901, 1, 13, 12, 0}, false},
        {"Mars", {1901, 1, 14, 0, 0}, true},
        // A period running across a year end.
        {"Jupiter", {1999, 12, 31, 12, 0}, false},
        {"Saturn", {1999, 12, 31, 12, 0}, true},
        {"Saturn", {2000, 1, 11, 12, 0}, true},
        {"Saturn", {2000, 1, 12, 0, 0}, false},
        // Names are exact English names; anything else is never retrograde.
        {"mercury", {2000, 2, 22, 0, 0}, false},
        {"Sun", {2000, 2, 22, 0, 0}, false},
        {"", {2000, 2, 22, 0, 0}, false},
    };
    // This overload looks planets up by name; the test at the end of the file uses the index form.
    for (const Case& c : cases)
        EXPECT_EQ(IsRetrograde(c.Planet, c.Birth), c.Expected) << c.Planet << " at " << Text(c.Birth);
}

class MarkRetrogradesTest : public ::testing::Test {
protected:
    // Sets only the date and clock fields; place and zone stay at BirthData's defaults.
    static BirthData Birth(int year, int month, int day, int hour, int minute = 0) {
        BirthData b;
        b.Year = year;
        b.Month = month;
        b.Day = day;
        b.Hour = hour;
        b.Minute = minute;
        return b;
    }

    // Takes the Reading by value so a test can seed earlier state. The birth instant is set first
    // because MarkRetrogrades receives only the Reading.
    static Reading Marked(const BirthData& b, Reading r = {}) {
        r.Birth = BirthInstant(b);
        MarkRetrogrades(r);
        return r;
    }

    static std::array<std::string, kBodyCount> Names(const Reading& r) {
        std::array<std::string, kBodyCount> names;
        for (int slot = 0; slot < kBodyCount; ++slot) names[slot] = DisplayName(r, slot);
        return names;
    }

    // Unmarked display names for all eleven slots, in slot order.
    const std::array<std::string, kBodyCount> kNames{"Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru",
                                                     "Shani", "Rahu", "Ketu", "Ascendant", "Midheaven"};
};

TEST_F(MarkRetrogradesTest, TwoPlanetsAtOnceAreBothMarkedAndOthersUntouched) {
    // 1 October 1999: Jupiter and Saturn retrograde, Mercury, Venus and Mars direct.
    const Reading r = Marked(Birth(1999, 10, 1, 10));
    // RetrogradeFlag holds the five planets in table order, so Jupiter and Saturn are the last two
    // entries.
    EXPECT_EQ(r.RetrogradeFlag, (std::array<bool, 5>{false, false, false, true, true}));
    std::array<std::string, kBodyCount> expected = kNames;
    // A marked name gets " (R) " with a trailing space; every other slot must keep its plain name.
    expected[kJupiter] = "Guru (R) ";
    expected[kSaturn] = "Shani (R) ";
    EXPECT_EQ(Names(r), expected);
}

TEST_F(MarkRetrogradesTest, SuffixIsExactAndSlotsFollowPlanetOrder) {
    const Reading r = Marked(Birth(2000, 2, 22, 6));
    EXPECT_EQ(r.RetrogradeFlag, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(DisplayName(r, kMercury), "Budha (R) ");
    EXPECT_EQ(DisplayName(r, kVenus), "Shukra");
}

TEST_F(MarkRetrogradesTest, Mars1901BeforeItsFirstStationIsUnmarked) {
    // One minute before Mars's first station day begins, the planet is still direct.
    const Reading r = Marked(Birth(1901, 1, 12, 23, 59));
    EXPECT_FALSE(r.RetrogradeFlag[2]);
    EXPECT_EQ(DisplayName(r, kMars), "Mangala");
}

TEST_F(MarkRetrogradesTest, Hour24CountsAsMidnightOfTheNextDay) {
    // 21 February 2000 is Mercury's station day; 24:00 on it is 22 February 0:00.
    EXPECT_FALSE(Marked(Birth(2000, 2, 21, 23, 59)).RetrogradeFlag[0]);
    // Hour 24 on the station day becomes 22 February 0:00, the first date strictly inside
    // Mercury's period, so the flag goes on.
    const Reading r = Marked(Birth(2000, 2, 21, 24));
    EXPECT_TRUE(r.RetrogradeFlag[0]);
    EXPECT_EQ(DisplayName(r, kMercury), "Budha (R) ");
}

TEST_F(MarkRetrogradesTest, StaleFlagsAreCleared) {
    // 1 May 2000: no planet retrograde. Flags from an earlier reading must go.
    Reading earlier;
    // Setting every flag first shows that MarkRetrogrades resets each of the five flags rather
    // than only setting the ones that apply.
    earlier.RetrogradeFlag.fill(true);
    const Reading r = Marked(Birth(2000, 5, 1, 12), earlier);
    EXPECT_EQ(r.RetrogradeFlag, (std::array<bool, 5>{}));
    EXPECT_EQ(Names(r), kNames);
}

TEST(IsRetrograde, TheSearchAgreesWithAScanOfEveryPeriod) {
    // Every station day and its neighbours, against a plain look at every period.
    for (int planet = 0; planet < kRetrogradePlanetCount; ++planet) {
        for (const RetrogradePeriod& p : RetrogradePeriods(planet)) {
            for (const CivilDateTime& station : {p.Start, p.End}) {
                for (int shift : {-1, 0, 1}) {
                    // Converting through year_month_day carries month and year changes, so one day
                    // before 1 March gives the last day of February.
                    const CivilDateTime t = [&] {
                        const std::chrono::year_month_day ymd{Day(station) + std::chrono::days{shift}};
                        return CivilDateTime{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), 12, 0};
                    }();
                    bool inside = false;
                    for (const RetrogradePeriod& q : RetrogradePeriods(planet))
                        inside = inside || (Day(q.Start) < Day(t) && Day(t) < Day(q.End));
                    // ASSERT stops at the first disagreement instead of reporting thousands.
                    ASSERT_EQ(IsRetrograde(planet, t), inside) << kRetrogradePlanets[planet] << " " << Text(t);
                }
            }
        }
    }
}

}  // namespace
}  // namespace marsline
