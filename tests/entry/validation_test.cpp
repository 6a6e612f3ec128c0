/*
 * Tests the checks on the entry form. ValidateInput walks the fields in a fixed order and reports
 * only the first failure, with its message, the field to focus and the icon.
 * ApplyDirectionSelection acts on a direction failure, FilterKey judges single keystrokes, and
 * CaptureBirthData turns the form's rows and texts into BirthData. Each validation case starts
 * from the same complete entry and changes one thing, so each expected message belongs to that one
 * change.
 */
#include "entry/validation.h"

#include <functional>

#include <gtest/gtest.h>

#include "support/births.h"

namespace marsline {
namespace {

// A complete entry from the test support that passes every check; each case edits its own copy.
EntryFields Complete() { return test::Delhi1947Entry(); }

// One validation case: change edits the complete entry, and message, focus and icon describe the
// expected failure. Focus and icon are not checked when message is null.
struct Case {
    const char* what;
    std::function<void(EntryFields&)> change;
    const char* message;  // nullptr: passes
    EntryField focus;
    MessageIcon icon;
};

TEST(ValidateInput, ChecksInOrder) {
    // Only date failures expect the Information icon. Passing cases put E in the icon slot just to
    // fill it.
    const auto E = MessageIcon::Error;
    const auto I = MessageIcon::Information;
    // Rows count from zero: DayRow 28 is the 29th, MonthRow 1 is February and MonthRow 3 is April.
    // YearRow 0, 3 and 99 give 1901, 1904 and 2000, so 29 February passes only with YearRow 3. The
    // February message has no space before the exclamation mark and the 30-day-month message has
    // one, so the two are told apart by their text.
    const Case cases[] = {
        {"complete entry", [](EntryFields&) {}, nullptr, EntryField::None, E},
        {"a name of blanks is no name", [](EntryFields& f) { f.Name = "   "; }, "Please Enter Your Name",
         EntryField::Name, E},
        {"a city of blanks is no city", [](EntryFields& f) { f.City = " "; }, "Please Enter Your City name",
         EntryField::City, E},
        {"a state of blanks", [](EntryFields& f) { f.State = "  "; }, "Please Enter Your State name", EntryField::State, E},
        {"a country of blanks", [](EntryFields& f) { f.Country = " "; }, "Please Enter Your Country name",
         EntryField::Country, E},
        {"blanks around a name are fine", [](EntryFields& f) { f.Name = " Ravi "; }, nullptr, EntryField::None, E},
        {"an accented name", [](EntryFields& f) { f.Name = "Jos\xC3\xA9"; }, "Please enter only letters",
         EntryField::Name, E},
        {"a letter the file cannot hold", [](EntryFields& f) { f.City = "S\xC3\xA3o Paulo"; }, "Please enter only letters",
         EntryField::City, E},
        {"a character without an 8-bit code", [](EntryFields& f) { f.State = "\xE0\xA4\x85"; },
         "Please enter only letters", EntryField::State, E},
        {"digits and hyphens are kept by the file", [](EntryFields& f) { f.Name = "Person 2"; f.City = "Baden-Baden"; },
         nullptr, EntryField::None, E},
        {"a tab in the country", [](EntryFields& f) { f.Country = "In\tdia"; }, "Please enter only letters",
         EntryField::Country, E},
        {"numbers are checked before letters", [](EntryFields& f) { f.Name = "R\xC3\xBF"; f.LatDeg = "x"; },
         "Please enter only numbers", EntryField::LatDeg, E},
        {"no name", [](EntryFields& f) { f.Name.clear(); }, "Please Enter Your Name", EntryField::Name, E},
        {"only the first failure", [](EntryFields& f) { f.Name.clear(); f.City.clear(); }, "Please Enter Your Name",
         EntryField::Name, E},
        {"latitude degrees", [](EntryFields& f) { f.LatDeg.clear(); }, "Please Enter Degree of Latitude",
         EntryField::LatDeg, E},
        {"latitude minutes", [](EntryFields& f) { f.LatMin.clear(); }, "Please Enter Minutes of Latitude",
         EntryField::LatMin, E},
        {"longitude degrees", [](EntryFields& f) { f.LonDeg.clear(); }, "Please Enter Degree of Longitude",
         EntryField::LonDeg, E},
        {"longitude minutes", [](EntryFields& f) { f.LonMin.clear(); }, "Please Enter Minute of Longitude",
         EntryField::LonMin, E},
        {"city", [](EntryFields& f) { f.City.clear(); }, "Please Enter Your City name", EntryField::City, E},
        {"state", [](EntryFields& f) { f.State.clear(); }, "Please Enter Your State name", EntryField::State, E},
        {"country", [](EntryFields& f) { f.Country.clear(); }, "Please Enter Your Country name",
         EntryField::Country, E},
        {"no latitude direction", [](EntryFields& f) { f.North = f.South = false; },
         "Please Select Direction For The Latitude", EntryField::None, E},
        {"no longitude direction", [](EntryFields& f) { f.East = f.West = false; },
         "Please Select Direction For The Longitude", EntryField::None, E},
        {"coordinate not a number", [](EntryFields& f) { f.LonDeg = "7a"; }, "Please enter only numbers",
         EntryField::LonDeg, E},
        {"latitude checked for digits first", [](EntryFields& f) { f.LonMin = "-1"; f.LatMin = "1.5"; },
         "Please enter only numbers", EntryField::LatMin, E},
        {"latitude minutes above 59", [](EntryFields& f) { f.LatMin = "60"; },
         "Please Enter Correct Minutes of Latitude", EntryField::LatMin, E},
        {"latitude above 90", [](EntryFields& f) { f.LatDeg = "90"; f.LatMin = "1"; },
         "Please Enter Correct Degree of Latitude", EntryField::LatDeg, E},
        {"latitude of exactly 90 passes", [](EntryFields& f) { f.LatDeg = "90"; f.LatMin = "0"; }, nullptr,
         EntryField::None, E},
        {"longitude minutes above 59", [](EntryFields& f) { f.LonMin = "75"; },
         "Please Enter Correct Minute of Longitude", EntryField::LonMin, E},
        {"longitude above 180", [](EntryFields& f) { f.LonDeg = "180"; f.LonMin = "30"; },
         "Please Enter Correct Degree of Longitude", EntryField::LonDeg, E},
        {"a huge number is out of range, not wrapped", [](EntryFields& f) { f.LatDeg = "99999999999999999999"; },
         "Please Enter Correct Degree of Latitude", EntryField::LatDeg, E},
        {"29 February 1904 passes", [](EntryFields& f) { f.YearRow = 3; f.MonthRow = 1; f.DayRow = 28; }, nullptr,
         EntryField::None, E},
        {"29 February 1901", [](EntryFields& f) { f.YearRow = 0; f.MonthRow = 1; f.DayRow = 28; },
         "Please Enter Correct Date Or Month!", EntryField::None, I},
        {"30 February 2000", [](EntryFields& f) { f.YearRow = 99; f.MonthRow = 1; f.DayRow = 29; },
         "Please Enter Correct Date Or Month!", EntryField::None, I},
        {"31 April", [](EntryFields& f) { f.MonthRow = 3; f.DayRow = 30; }, "Please Enter Correct Date Or Month !",
         EntryField::None, I},
        {"31 November", [](EntryFields& f) { f.MonthRow = 10; f.DayRow = 30; },
         "Please Enter Correct Date Or Month !", EntryField::None, I},
        {"31 December passes", [](EntryFields& f) { f.MonthRow = 11; f.DayRow = 30; }, nullptr, EntryField::None,
         E},
    };
    // Other rules the table pins: a field of blanks counts as empty, and a failed digit check
    // beats a failed letter check on the name. Latitude 90° 0' passes but 90° 1' fails, so degrees
    // and minutes are judged together at the limit. A number too big for an integer reads as out
    // of range.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh copy, so no change carries into the next case.
        EntryFields f = Complete();
        c.change(f);
        // true says the JPEG writer is present, so the final file check never fires in this table.
        const auto failure = ValidateInput(f, true);
        if (!c.message) {
            // The message is streamed only when the expectation fails, and then failure holds a
            // value to read.
            EXPECT_FALSE(failure.has_value()) << failure->Message;
            continue;
        }
        // ASSERT returns from the test at once, so the checks below never read an empty optional.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Message, c.message);
        EXPECT_EQ(failure->Focus, c.focus);
        EXPECT_EQ(failure->Icon, c.icon);
    }
}

TEST(ValidateInput, MissingJpegWriterIsTheLastCheck) {
    // false says the JPEG writer is missing, so an entry that is otherwise complete fails with the
    // reinstall message.
    auto failure = ValidateInput(Complete(), false);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "Required File Is Missing. Please Reinstall The Software.");
    EXPECT_EQ(failure->Icon, MessageIcon::Error);

    // A date failure still beats the missing writer, so the writer check comes after the date
    // check.
    EntryFields f = Complete();
    f.MonthRow = 3;
    f.DayRow = 30;
    EXPECT_EQ(ValidateInput(f, false)->Message, "Please Enter Correct Date Or Month !");
}

// With no direction set, the first failure is about latitude. Applying it sets North only, and the
// next validation reports longitude.
TEST(ValidateInput, DirectionChecksSelectTheFirstButton) {
    EntryFields f = Complete();
    f.North = f.South = false;
    f.East = f.West = false;
    auto failure = ValidateInput(f, true);
    ApplyDirectionSelection(*failure, f);
    EXPECT_TRUE(f.North);
    EXPECT_FALSE(f.East);  // only the first failing check acts
    failure = ValidateInput(f, true);
    ApplyDirectionSelection(*failure, f);
    EXPECT_TRUE(f.East);
    // Once both selections are applied, the entry passes.
    EXPECT_FALSE(ValidateInput(f, true).has_value());
}

TEST(FilterKey, LettersAndDigits) {
    // The Letters filter accepts letters, space and the control codes 8 and 127.
    for (int c : std::initializer_list<int>{'A', 'Z', 'a', 'z', ' ', 8, 127}) EXPECT_FALSE(FilterKey(KeyFilterKind::Letters, c)) << c;
    // Punctuation, digits, other control codes and a code above 127 are rejected with the letters
    // message and a request to refocus.
    for (int c : std::initializer_list<int>{'-', '\'', '.', ',', '0', 13, 3, 22, 0xE9}) {
        const auto rejection = FilterKey(KeyFilterKind::Letters, c);
        ASSERT_TRUE(rejection) << c;
        EXPECT_EQ(rejection->Message, "Please enter only letters");
        EXPECT_TRUE(rejection->RefocusField);
    }
    for (int c : std::initializer_list<int>{'0', '9', 8, 127}) EXPECT_FALSE(FilterKey(KeyFilterKind::Digits, c)) << c;
    // Unlike the Letters filter, a Digits rejection asks for no refocus.
    for (int c : std::initializer_list<int>{'-', '.', 'a', ' ', 13}) {
        const auto rejection = FilterKey(KeyFilterKind::Digits, c);
        ASSERT_TRUE(rejection) << c;
        EXPECT_EQ(rejection->Message, "Please enter only numbers");
        EXPECT_FALSE(rejection->RefocusField);
    }
    // Coordinate fields get the digit filter and place fields get the letter filter.
    EXPECT_EQ(KeyFilterFor(EntryField::LatMin), KeyFilterKind::Digits);
    EXPECT_EQ(KeyFilterFor(EntryField::Country), KeyFilterKind::Letters);
}

TEST(CaptureBirthData, ReadsTheForm) {
    EntryFields f = Complete();
    // Blanks on both sides of the name and city show that capture trims them.
    f.Name = " Ravi ";
    f.City = "  New Delhi ";
    // Month and day rows count from zero: MonthRow 7 gives month 8 and DayRow 14 gives day 15.
    // HourRow 24 and MinuteRow 5 give the same numbers.
    f.MonthRow = 7;
    f.DayRow = 14;
    f.HourRow = 24;
    f.MinuteRow = 5;
    // ZoneRow 34 is kept as given and also gives a signed zone of -5 h -30 min, with the minutes
    // taking the sign of the hours.
    f.ZoneRow = 34;
    f.DaylightSaving = true;
    // South is set and North cleared, so IsSouth is true. IsEast comes from the unchanged complete
    // entry.
    f.South = true;
    f.North = false;
    const BirthData b = CaptureBirthData(f);
    EXPECT_EQ(b.Name, "Ravi");  // trimmed, as the file keeps it
    EXPECT_EQ(b.City, "New Delhi");
    EXPECT_EQ(b.Month, 8);
    EXPECT_EQ(b.Day, 15);
    // Year, latitude degrees and longitude minutes come from the untouched complete entry.
    EXPECT_EQ(b.Year, 1947);
    EXPECT_EQ(b.Hour, 24);
    EXPECT_EQ(b.Minute, 5);
    EXPECT_EQ(b.ZoneHoursSigned, -5);
    EXPECT_EQ(b.ZoneMinutesSigned, -30);
    EXPECT_EQ(b.ZoneRow, 34);
    EXPECT_EQ(b.LatitudeDegrees, 28);
    EXPECT_EQ(b.LongitudeMinutes, 13);
    EXPECT_TRUE(b.IsEast);
    EXPECT_TRUE(b.IsSouth);
    EXPECT_TRUE(b.IsDaylightSaving);
}

}  // namespace
}  // namespace marsline
