#include "entry/calculation.h"

#include <gtest/gtest.h>

#include "entry/time_zones.h"

namespace marsline {
namespace {

BirthData Birth(int year, int month, int day, int hour, int zoneRow, int lonDeg, int lonMin, bool east, int latDeg,
                int latMin, bool dst = false) {
    BirthData b;
    b.Name = "Test";
    b.Year = year;
    b.Month = month;
    b.Day = day;
    b.Hour = hour;
    ApplyZoneRow(zoneRow, b);
    b.LongitudeDegrees = lonDeg;
    b.LongitudeMinutes = lonMin;
    b.IsEast = east;
    b.LatitudeDegrees = latDeg;
    b.LatitudeMinutes = latMin;
    b.IsDaylightSaving = dst;
    return b;
}

struct DriverCase {
    const char* what;
    BirthData birth;
    const char* ayanamsa;
    const char* lagna;
    const char* rashi;
    const char* nakshatra;
    const char* lord;
};

TEST(RunCalculation, WorkedBirthsGiveTheirLabels) {
    const DriverCase cases[] = {
        {"2000 at Greenwich", Birth(2000, 1, 1, 12, 29, 0, 0, false, 51, 30), "23\xC2\xB0 51' 14\"", "Mesha",
         "Thula", "Swati", "Rahu"},
        {"1947 in India", Birth(1947, 8, 15, 0, 34, 77, 13, true, 28, 39), "23\xC2\xB0 7' 21\"", "Vrishabha",
         "Kataka", "Pushya", "Saturn"},
        {"1976 in New York", Birth(1976, 7, 4, 10, 27, 74, 0, false, 40, 43, true), "23\xC2\xB0 31' 58\"", "Simha",
         "Kanya", "Hasta", "Moon"},
    };
    for (const DriverCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reading r;
        RunCalculation(c.birth, r);
        EXPECT_EQ(r.AyanamsaText, c.ayanamsa);
        EXPECT_EQ(r.AscendantText, c.lagna);
        EXPECT_EQ(r.MoonRashiName, c.rashi);
        EXPECT_EQ(r.MoonNakshatraName, c.nakshatra);
        EXPECT_EQ(r.NakshatraLord, c.lord);
        EXPECT_EQ(r.LagnaSignAbbreviation, r.AscendantPosText.substr(r.AscendantPosText.size() - 3));
        EXPECT_EQ(r.AyanamsaSourceText, "-" + r.AyanamsaText);
    }
}

TEST(RunCalculation, SecondReadingReplacesTheFirst) {
    Reading r;
    RunCalculation(Birth(2000, 1, 1, 12, 29, 0, 0, false, 51, 30), r);
    const Reading first = r;
    RunCalculation(Birth(1976, 7, 4, 10, 27, 74, 0, false, 40, 43, true), r);
    EXPECT_NE(r.AscendantText, first.AscendantText);
    EXPECT_EQ(r.AscendantText, "Simha");
    Reading fresh;
    RunCalculation(Birth(1976, 7, 4, 10, 27, 74, 0, false, 40, 43, true), fresh);
    EXPECT_EQ(r.ChartCells, fresh.ChartCells);
    EXPECT_EQ(r.ManglikLines, fresh.ManglikLines);
    EXPECT_EQ(r.PlanetSanskritName, fresh.PlanetSanskritName);  // retrograde marks never pile up
}

TEST(RunCalculation, EveryBodyAppearsInTheChartOnce) {
    Reading r;
    RunCalculation(Birth(1985, 11, 3, 17, 20, 13, 24, true, 52, 31), r);
    int lines = 0, asc = 0;
    for (const std::string& cell : r.ChartCells) {
        if (cell.empty()) continue;
        for (size_t at = 0; (at = cell.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        ++lines;
        asc += cell.rfind("Asc", 0) == 0;
    }
    EXPECT_EQ(lines, 10);  // nine bodies and the ascendant marker
    EXPECT_EQ(asc, 1);
}

}  // namespace
}  // namespace marsline
