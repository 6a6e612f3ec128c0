#include "report/reading_text.h"

#include <gtest/gtest.h>

#include "astro/instant.h"

namespace marsline {
namespace {

// Universal time and the offset as the JSON and the report spell them: zero-padded
// fields, the offset signed as local minus universal time.
TEST(ReadingText, UniversalTimeAndOffset) {
    struct Row {
        CivilDateTime local;
        int zoneHours, zoneMinutes;
        bool dst;
        const char* universal;
        const char* offset;
    };
    const Row rows[] = {
        {{1947, 8, 15, 0, 0}, -5, -30, false, "1947-08-14 18:30", "+05:30"},
        {{1976, 10, 31, 1, 30}, 5, 0, false, "1976-10-31 06:30", "-05:00"},
        {{1976, 7, 4, 9, 5}, 5, 0, true, "1976-07-04 13:05", "-04:00"},
        {{2000, 1, 1, 12, 0}, 0, 0, false, "2000-01-01 12:00", "+00:00"},
        {{2000, 1, 1, 12, 0}, 0, 0, true, "2000-01-01 11:00", "+01:00"},
        {{1901, 1, 1, 0, 10}, -5, -30, false, "1900-12-31 18:40", "+05:30"},
        {{2050, 12, 31, 24, 0}, 9, 0, false, "2051-01-01 09:00", "-09:00"},
        {{1999, 3, 9, 7, 7}, -12, -45, false, "1999-03-08 18:22", "+12:45"},
    };
    for (const Row& r : rows) {
        const Instant t = MakeInstant(r.local, r.zoneHours, r.zoneMinutes, r.dst);
        EXPECT_EQ(UniversalTimeText(t), r.universal) << r.universal;
        EXPECT_EQ(UtcOffsetText(t), r.offset) << r.universal;
    }
}

}  // namespace
}  // namespace marsline
