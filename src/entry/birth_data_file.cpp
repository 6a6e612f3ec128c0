/*
 * Saves and loads birth data as seventeen text lines, one value per line. Saving builds the plain
 * lines from a BirthData, then trims, encodes and ends each with CR LF. Loading splits and decodes
 * the bytes, and ApplyBirthDataFileLines writes the values into the entry form, not into a
 * BirthData, so loaded values pass through ValidateInput and CaptureBirthData just as typed ones
 * do.
 */
#include "entry/birth_data_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "base/stored_text.h"
#include "base/text.h"
#include "entry/validation.h"

namespace marsline {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A decimal number in the usual written forms; nothing else (no hex, no infinities).
std::optional<double> ReadNumber(std::string_view text) {
    const std::string t = Trim(text);
    // The character filter rejects hex, "inf" and "nan" before strtod can accept them. strtod must
    // then consume the whole text and give a finite value in range, so "1e999" (ERANGE) and
    // "1.2.3" both fail.
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Rounds half to even, as the list row is computed.
std::optional<int> RowFrom(std::optional<double> value, int rows) {
    if (!value) return std::nullopt;
    // With the default rounding mode, 1.5 and 2.5 both become 2; a negative or past-the-end row
    // gives nothing.
    const double row = std::nearbyint(*value);
    if (row < 0 || row >= rows) return std::nullopt;
    return static_cast<int>(row);
}

// Row texts are the numbers first, first + 1, ...: a line selects the row whose
// text it spells exactly ("07" or " 7" select none).
bool SelectRowByText(std::string_view line, int first, int rows, std::string (*rowText)(int), int& selected) {
    long long value = 0;
    const char* end = line.data() + line.size();
    // from_chars accepts no leading blank or plus sign, and the rowText comparison rejects leading
    // zeros: for days, "31" selects row 30 but "031" selects nothing.
    const auto [stop, error] = std::from_chars(line.data(), end, value);
    if (error != std::errc() || stop != end) return false;
    const long long row = value - first;
    if (row < 0 || row >= rows || rowText(static_cast<int>(row)) != line) return false;
    selected = static_cast<int>(row);
    return true;
}

}  // namespace

std::array<std::string, kFileLines> BirthDataFileLines(const BirthData& b) {
    return {b.Name,
            std::to_string(b.Month),
            std::to_string(b.Day),
            std::to_string(b.Year),
            std::to_string(b.Hour),
            std::to_string(b.Minute),
            std::to_string(b.ZoneRow),
            std::to_string(b.LongitudeDegrees),
            std::to_string(b.LongitudeMinutes),
            std::to_string(b.LatitudeDegrees),
            std::to_string(b.LatitudeMinutes),
            TrueFalse(b.IsEast),
            TrueFalse(b.IsSouth),
            TrueFalse(b.IsDaylightSaving),
            b.City,
            b.State,
            b.Country};
}

std::string WriteBirthDataFile(const BirthData& b) {
    std::string bytes;
    for (const std::string& value : BirthDataFileLines(b)) {
        // Each value is trimmed and narrowed to 8-bit codes before encoding, so text that
        // StorableText rejects would not read back unchanged.
        bytes += EncodeStoredText(Utf8ToLatin1(Trim(value)));
        bytes += "\r\n";
    }
    return bytes;
}

std::array<std::string, kFileLines> ReadBirthDataFileLines(std::string_view bytes) {
    std::array<std::string, kFileLines> lines;
    size_t pos = 0;
    for (int i = 0; i < kFileLines && pos < bytes.size(); ++i) {
        // A line ends at CR, LF or CR LF. A CR LF pair counts as one break, while LF CR counts as
        // two. At most seventeen lines are read, and a last line with no line end is still kept.
        const size_t end = bytes.find_first_of("\r\n", pos);
        const std::string_view raw = bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        lines[i] = Latin1ToUtf8(DecodeStoredText(raw));
        if (end == std::string_view::npos) break;
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

bool ReadsAsTrue(std::string_view value) {
    std::string t = Trim(value);
    // Case is ignored, so "TRUE" counts. Otherwise a number is true unless it equals zero: "-1" is
    // true, while "0.0" and "yes" are false.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    const auto number = ReadNumber(t);
    return number && *number != 0;
}

int ApplyBirthDataFileLines(const std::array<std::string, kFileLines>& lines, EntryFields& form) {
    // What counts is whether a line holds a value of its kind; every line is still
    // applied as the program always applied it.
    int applied = 0;
    const auto count = [&applied](bool ok) { applied += ok ? 1 : 0; };
    // The letters check needs non-blank text a file can hold. The digits check needs non-empty
    // all-digit text. The truth check accepts true, false or any number, which are the forms
    // ReadsAsTrue reads.
    const auto letters = [](const std::string& t) { return !Trim(t).empty() && StorableText(t); };
    const auto digits = [](const std::string& t) { return !t.empty() && AllDigits(t); };
    const auto truth = [](const std::string& t) {
        std::string v = Trim(t);
        for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return v == "true" || v == "false" || ReadNumber(v).has_value();
    };

    form.Name = lines[0];
    count(letters(lines[0]));
    // The month is read as a number, not matched against row text, so "3", "03" and "3.0" all
    // select row 2 (March).
    if (auto month = ReadNumber(lines[1])) {
        if (auto row = RowFrom(*month - 1, kMonthRows)) {
            form.MonthRow = *row;
            count(true);
        }
    }
    count(SelectRowByText(lines[2], 1, kDayRows, DayRowText, form.DayRow));
    count(SelectRowByText(lines[3], kFirstYear, kYearRows, YearRowText, form.YearRow));
    count(SelectRowByText(lines[4], 0, kHourRows, HourRowText, form.HourRow));
    count(SelectRowByText(lines[5], 0, kMinuteRows, MinuteRowText, form.MinuteRow));
    // 71 equals kTimeZoneRows. An unreadable zone line leaves the current selection in place.
    if (auto row = RowFrom(ReadNumber(lines[6]), 71)) {
        form.ZoneRow = *row;
        count(true);
    }
    // Coordinate texts are copied as they are, even when they are not digits; ValidateInput
    // reports them later.
    form.LonDeg = lines[7];
    form.LonMin = lines[8];
    form.LatDeg = lines[9];
    form.LatMin = lines[10];
    for (int i = 7; i <= 10; ++i) count(digits(lines[i]));
    // Each direction group gets exactly one button set, so loading a file never leaves both
    // buttons of a group unselected.
    form.East = ReadsAsTrue(lines[11]);
    form.West = !form.East;
    form.South = ReadsAsTrue(lines[12]);
    form.North = !form.South;
    form.DaylightSaving = ReadsAsTrue(lines[13]);
    for (int i = 11; i <= 13; ++i) count(truth(lines[i]));
    form.City = lines[14];
    form.State = lines[15];
    form.Country = lines[16];
    for (int i = 14; i <= 16; ++i) count(letters(lines[i]));
    return applied;
}

}  // namespace marsline
