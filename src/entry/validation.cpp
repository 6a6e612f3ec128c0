/*
 * Checks an entry form before calculation and filters the keys typed into its boxes. ValidateInput
 * returns the first failing check as a message, an icon and a field to focus, so the order of its
 * checks is the order the user meets problems. ApplyDirectionSelection applies a failure's
 * direction choice to the form, and KeyFilterFor with FilterKey decide which characters each box
 * accepts.
 */
#include "entry/validation.h"

#include "base/stored_text.h"
#include "base/text.h"

#include <string_view>

namespace marsline {

namespace {

// A failure defaults to no focus field and the error icon; the braces follow the member order
// Message, Icon, Focus.
ValidationFailure Fail(std::string message, EntryField focus = EntryField::None,
                       MessageIcon icon = MessageIcon::Error) {
    return {std::move(message), icon, focus};
}

}  // namespace

bool StorableText(std::string_view utf8) {
    const std::string codes = Utf8ToLatin1(utf8);
    // Text passes only if converting it to 8-bit codes and back leaves it unchanged. Every code
    // must then be printable and no higher than kHighestStoredCode. Empty text passes.
    if (Latin1ToUtf8(codes) != utf8) return false;  // a character without an 8-bit code
    for (char c : codes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32 || code > kHighestStoredCode) return false;
    }
    return true;
}

bool OnlyLetters(std::string_view text) {
    // FilterKey returns a rejection for a disallowed character. Backspace (8) and delete (127),
    // which it lets through as editing keys, are refused here as text.
    for (char c : text)
        if (FilterKey(KeyFilterKind::Letters, static_cast<unsigned char>(c)) || c == 8 || c == 127) return false;
    return true;
}

std::optional<ValidationFailure> ValidateInput(const EntryFields& f, bool jpegWriterAvailable) {
    // The file keeps the trimmed texts, so a text of blanks is as good as none.
    if (Trim(f.Name).empty()) return Fail("Please Enter Your Name", EntryField::Name);
    if (f.LatDeg.empty()) return Fail("Please Enter Degree of Latitude", EntryField::LatDeg);
    if (f.LatMin.empty()) return Fail("Please Enter Minutes of Latitude", EntryField::LatMin);
    if (f.LonDeg.empty()) return Fail("Please Enter Degree of Longitude", EntryField::LonDeg);
    if (f.LonMin.empty()) return Fail("Please Enter Minute of Longitude", EntryField::LonMin);
    if (Trim(f.City).empty()) return Fail("Please Enter Your City name", EntryField::City);
    if (Trim(f.State).empty()) return Fail("Please Enter Your State name", EntryField::State);
    if (Trim(f.Country).empty()) return Fail("Please Enter Your Country name", EntryField::Country);
    if (!f.North && !f.South) {
        auto failure = Fail("Please Select Direction For The Latitude");
        failure.SelectNorth = true;
        return failure;
    }
    if (!f.East && !f.West) {
        auto failure = Fail("Please Select Direction For The Longitude");
        failure.SelectEast = true;
        return failure;
    }

    // A loaded file bypasses the key filters, and a coordinate out of range gives a meaningless chart.
    const std::pair<const std::string*, EntryField> coordinates[] = {
        {&f.LatDeg, EntryField::LatDeg}, {&f.LatMin, EntryField::LatMin},
        {&f.LonDeg, EntryField::LonDeg}, {&f.LonMin, EntryField::LonMin}};
    for (const auto& [text, field] : coordinates)
        if (!AllDigits(*text)) return Fail("Please enter only numbers", field);
    // Loaded files and the command line bypass the key filters too, and a letter the
    // file cannot hold would be lost on the next save.
    const std::pair<const std::string*, EntryField> names[] = {
        {&f.Name, EntryField::Name}, {&f.City, EntryField::City}, {&f.State, EntryField::State},
        {&f.Country, EntryField::Country}};
    for (const auto& [text, field] : names)
        if (!StorableText(*text)) return Fail("Please enter only letters", field);
    // DigitsValue caps values, so very long digit strings fail these range checks instead of
    // overflowing. Minutes are checked first. Latitude 90 with 0 minutes passes, but 90 with 1
    // minute fails, since 90 + 1/60 > 90; longitude 180 likewise allows only 0 minutes.
    const int latDeg = DigitsValue(f.LatDeg), latMin = DigitsValue(f.LatMin);
    const int lonDeg = DigitsValue(f.LonDeg), lonMin = DigitsValue(f.LonMin);
    if (latMin > 59) return Fail("Please Enter Correct Minutes of Latitude", EntryField::LatMin);
    if (latDeg + latMin / 60.0 > 90) return Fail("Please Enter Correct Degree of Latitude", EntryField::LatDeg);
    if (lonMin > 59) return Fail("Please Enter Correct Minute of Longitude", EntryField::LonMin);
    if (lonDeg + lonMin / 60.0 > 180) return Fail("Please Enter Correct Degree of Longitude", EntryField::LonDeg);

    const int year = kFirstYear + f.YearRow;
    // Divisibility by 4 is exact for the list's years 1901 to 2050, whose only century year, 2000,
    // is a leap year.
    const bool leap = year % 4 == 0;
    // Row 1 is February, and a day row is the day minus one: DayRow 28 (the 29th) fails in 1901
    // but passes in 1904.
    if (f.MonthRow == 1 && f.DayRow >= (leap ? 29 : 28))
        return Fail("Please Enter Correct Date Or Month!", EntryField::None, MessageIcon::Information);
    // Rows 3, 5, 8 and 10 are April, June, September and November; DayRow 30 is the 31st.
    if ((f.MonthRow == 3 || f.MonthRow == 5 || f.MonthRow == 8 || f.MonthRow == 10) && f.DayRow == 30)
        return Fail("Please Enter Correct Date Or Month !", EntryField::None, MessageIcon::Information);
    // The JPEG check comes last, so every entry error is reported before it.
    if (!jpegWriterAvailable) return Fail("Required File Is Missing. Please Reinstall The Software.");
    return std::nullopt;
}

void ApplyDirectionSelection(const ValidationFailure& failure, EntryFields& form) {
    if (failure.SelectNorth) {
        form.North = true;
        form.South = false;
    }
    if (failure.SelectEast) {
        form.East = true;
        form.West = false;
    }
}

KeyFilterKind KeyFilterFor(EntryField field) {
    switch (field) {
        case EntryField::LatDeg:
        case EntryField::LatMin:
        case EntryField::LonDeg:
        case EntryField::LonMin: return KeyFilterKind::Digits;
        // Every other field, EntryField::None included, gets the letters filter.
        default: return KeyFilterKind::Letters;
    }
}

std::optional<KeyRejection> FilterKey(KeyFilterKind kind, int c) {
    // Backspace (8) and delete (127) pass both filters. Only the letters rejection asks for the
    // focus to go back to the box.
    const bool editing = c == 8 || c == 127;
    if (kind == KeyFilterKind::Digits) {
        if ((c >= '0' && c <= '9') || editing) return std::nullopt;
        return KeyRejection{"Please enter only numbers", false};
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || editing) return std::nullopt;
    return KeyRejection{"Please enter only letters", true};
}

}  // namespace marsline
