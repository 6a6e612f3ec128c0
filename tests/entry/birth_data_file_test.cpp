/*
 * Tests the birth data file, which is a run of lines, each passed through EncodeStoredText and
 * ended with CR LF. WriteBirthDataFile makes the bytes from a BirthData, and
 * ReadBirthDataFileLines splits bytes back into plain lines. ApplyBirthDataFileLines sets the
 * EntryFields controls and leaves a control as it was when its line names no row. CaptureBirthData
 * turns the form back into a BirthData, which closes the round trip.
 */
#include "entry/birth_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/births.h"
#include "base/stored_text.h"

namespace marsline {
namespace {

BirthData Delhi() {
    BirthData b = test::Delhi1947();
    b.Name = "Ravi Kumar";
    b.City = "New Delhi";
    b.State = "Delhi";
    b.Country = "India";
    return b;
}

// Lays out plain lines the way the writer does, each one encoded and ended with CR LF.
std::string Encoded(std::initializer_list<std::string> plain) {
    std::string bytes;
    for (const std::string& line : plain) bytes += EncodeStoredText(line) + "\r\n";
    return bytes;
}

TEST(BirthDataFile, SeventeenEncodedLinesInOrder) {
    const std::string bytes = WriteBirthDataFile(Delhi());
    EXPECT_EQ(bytes, Encoded({"Ravi Kumar", "8", "15", "1947", "0", "0", "34", "77", "13", "28", "39", "True",
                              "False", "False", "New Delhi", "Delhi", "India"}));
}

TEST(BirthDataFile, ValuesAreTrimmedWhenWritten) {
    BirthData b = Delhi();
    b.Name = "  Ravi  ";
    const auto lines = ReadBirthDataFileLines(WriteBirthDataFile(b));
    EXPECT_EQ(lines[0], "Ravi");
}

TEST(BirthDataFile, WrittenThenAppliedGivesTheSameEntry) {
    EntryFields form;
    ApplyBirthDataFileLines(ReadBirthDataFileLines(WriteBirthDataFile(Delhi())), form);
    EXPECT_EQ(form.Name, "Ravi Kumar");
    // Rows count from zero: month 8 is row 7, day 15 is row 14, and year 1947 is row 46, so the
    // year rows start at 1901.
    EXPECT_EQ(form.MonthRow, 7);
    EXPECT_EQ(form.DayRow, 14);
    EXPECT_EQ(form.YearRow, 46);
    EXPECT_EQ(form.HourRow, 0);
    EXPECT_EQ(form.ZoneRow, 34);
    EXPECT_EQ(form.LonDeg, "77");
    EXPECT_EQ(form.LatMin, "39");
    EXPECT_TRUE(form.East && !form.West);
    EXPECT_TRUE(form.North && !form.South);
    EXPECT_FALSE(form.DaylightSaving);
    EXPECT_EQ(form.Country, "India");

    const BirthData again = CaptureBirthData(form);
    // Comparing the written bytes checks that every field survives the trip through the form and
    // back.
    EXPECT_EQ(WriteBirthDataFile(again), WriteBirthDataFile(Delhi()));
}

TEST(BirthDataFile, LinesThatCannotBeAppliedLeaveTheirControl) {
    EntryFields form;
    form.MonthRow = 4;
    form.DayRow = 9;
    form.ZoneRow = 12;
    form.HourRow = 3;
    ApplyBirthDataFileLines(ReadBirthDataFileLines(Encoded({"N", "thirteen", "32", "1900", "25", "07", "71", "1",
                                                             "2", "3", "4", "yes", "-1", "TRUE"})),
                            form);
    EXPECT_EQ(form.MonthRow, 4);   // not a number
    EXPECT_EQ(form.DayRow, 9);     // no row "32"
    EXPECT_EQ(form.YearRow, 0);    // no row "1900": the load default stays
    EXPECT_EQ(form.HourRow, 3);    // no row "25"
    EXPECT_EQ(form.MinuteRow, 0);  // "07" is not the text of a row
    EXPECT_EQ(form.ZoneRow, 12);   // past the table
    EXPECT_FALSE(form.East);       // "yes" is not true
    EXPECT_TRUE(form.South);       // a non-zero number is
    EXPECT_TRUE(form.DaylightSaving);
    EXPECT_EQ(form.City, "");  // missing lines are empty
}

// Each of these lines selects the row whose text it spells, and nothing else: the
// lookup is checked against a search of every row's text.
TEST(BirthDataFile, RowLinesSelectOnlyTheRowTheySpell) {
    // line is the zero-based line index, rows the row count, rowText the text a row shows, and row
    // the EntryFields member that the line sets.
    struct Field {
        int line, rows;
        std::string (*rowText)(int);
        int EntryFields::*row;
    };
    const Field fields[] = {{2, kDayRows, DayRowText, &EntryFields::DayRow},
                            {3, kYearRows, YearRowText, &EntryFields::YearRow},
                            {4, kHourRows, HourRowText, &EntryFields::HourRow},
                            {5, kMinuteRows, MinuteRowText, &EntryFields::MinuteRow}};
    // Spellings near the row bounds and in other forms: leading zero, spaces, plus sign, minus
    // zero, decimal, exponent, hex, empty and overflow. Only the exact text of a row may match.
    const char* const lines[] = {"0",    "1",  "7",  "23", "24",  "25",   "31",   "32",  "59",  "60",
                                 "1900", "1901", "1947", "2050", "2051", "07", " 7", "7 ", "+7", "-0",
                                 "-1",   "7.0", "",   "1e3", "99999999999999999999999", "0x7"};
    for (const Field& f : fields) {
        for (const char* line : lines) {
            // -1 means no row; a row is expected only when its text equals the line exactly.
            int expected = -1;
            for (int row = 0; row < f.rows; ++row)
                if (f.rowText(row) == line) expected = row;
            // Every line before f.line is filler "x", and the line under test is the last one.
            std::vector<std::string> plain(static_cast<size_t>(f.line) + 1, "x");
            plain[static_cast<size_t>(f.line)] = line;
            std::string bytes;
            for (const std::string& l : plain) bytes += EncodeStoredText(l) + "\r\n";
            EntryFields form;
            // Starting at -1 shows that the control stayed untouched when no row matched.
            form.*f.row = -1;
            ApplyBirthDataFileLines(ReadBirthDataFileLines(bytes), form);
            EXPECT_EQ(form.*f.row, expected) << "line " << f.line << ": \"" << line << '"';
        }
    }
}

TEST(BirthDataFile, MonthIsRoundedHalfToEven) {
    struct Row {
        const char* line;
        int row;
    };
    // The expected rows fit rounding the month minus one half to even: 3.5 gives 2.5 and 2.5 gives
    // 1.5, and both round to row 2, while 1e1 gives row 9.
    for (const Row& r : {Row{"3", 2}, Row{" 3 ", 2}, Row{"3.4", 2}, Row{"3.5", 2}, Row{"2.5", 2}, Row{"1e1", 9}}) {
        EntryFields form;
        ApplyBirthDataFileLines(ReadBirthDataFileLines(Encoded({"N", r.line})), form);
        EXPECT_EQ(form.MonthRow, r.row) << r.line;
    }
}

TEST(BirthDataFile, LineEndsOfEveryKind) {
    const std::string bytes = EncodeStoredText("A") + "\n" + EncodeStoredText("2") + "\r" + EncodeStoredText("3") +
                              "\r\n\r\n" + EncodeStoredText("1950");
    const auto lines = ReadBirthDataFileLines(bytes);
    EXPECT_EQ(lines[0], "A");
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[2], "3");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "1950");
}

TEST(BirthDataFile, ReadsAsTrue) {
    // Any nonzero decimal number counts as true, as does "true" in any case with spaces around it;
    // hex, nan and words such as yes do not.
    for (const char* yes : {"True", "TRUE", "true", " true ", "1", "-1", "2.5"}) EXPECT_TRUE(ReadsAsTrue(yes)) << yes;
    for (const char* no : {"False", "0", "", "yes", "0.0", "nan", "0x1"}) EXPECT_FALSE(ReadsAsTrue(no)) << no;
}

TEST(BirthDataFile, RandomBytesNeverBreakTheReader) {
    // A fixed seed and up to 599 random bytes per round; whatever the input, the month row stays
    // within 0 to 11 and the zone row within 0 to 70.
    std::mt19937 random(20261213);
    for (int round = 0; round < 300; ++round) {
        std::string bytes(random() % 600, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        EntryFields form;
        ApplyBirthDataFileLines(ReadBirthDataFileLines(bytes), form);
        EXPECT_GE(form.MonthRow, 0);
        EXPECT_LT(form.MonthRow, 12);
        EXPECT_GE(form.ZoneRow, 0);
        EXPECT_LT(form.ZoneRow, 71);
    }
}

}  // namespace
}  // namespace marsline
