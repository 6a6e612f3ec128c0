/*
 * Checks the streaming JSON writer against the tree-built line from reading_json_reference.h, and
 * AppendJsonString against the library's escaping. Difference compares two lines character by
 * character, but it parses each number outside a string with strtod, so only the double it reads
 * as matters and not its spelling. Line writes onto a string that already holds a prefix, which
 * proves that the writer appends. OldEscaping is the library's own string output with bad UTF-8
 * replaced. AppendJsonString must match it byte for byte on fixed cases, random bytes, every byte
 * at every position, and the program's own names.
 */
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cli/reading_json_reference.h"
#include "model/calculation.h"
#include "report/reading_text.h"
#include "vedic/divisions.h"
#include "vedic/planets.h"
#include "vedic/zodiac.h"
#include "support/births.h"

namespace marsline {
namespace {

// Empty when the two lines are the same text except for the spelling of numbers,
// each of which must read as the very same double; else where they part.
std::string Difference(const std::string& a, const std::string& b) {
    // i walks a and j walks b separately, because the same number can take a different count of
    // characters in each line.
    size_t i = 0, j = 0;
    bool inString = false;
    const auto startsNumber = [](char c) { return c == '-' || (c >= '0' && c <= '9'); };
    while (i < a.size() && j < b.size()) {
        // Numbers are only sought outside strings, so digits in a name or path are compared as
        // plain characters.
        if (!inString && startsNumber(a[i]) && startsNumber(b[j])) {
            char* endA = nullptr;
            char* endB = nullptr;
            const double x = std::strtod(a.c_str() + i, &endA);
            const double y = std::strtod(b.c_str() + j, &endB);
            // The signbit check tells 0.0 from -0.0, which != alone treats as equal.
            if (x != y || std::signbit(x) != std::signbit(y))
                return "number " + a.substr(i, endA - a.c_str() - i) + " vs " + b.substr(j, endB - b.c_str() - j);
            // Both cursors skip past the parsed text: 90 in one line and 90.0 in the other move i
            // by 2 and j by 4.
            i = endA - a.c_str();
            j = endB - b.c_str();
            continue;
        }
        if (a[i] != b[j]) return "at " + std::to_string(i) + ": " + a.substr(i, 40) + " vs " + b.substr(j, 40);
        // A backslash and the character after it are compared as a pair, so an escaped quote never
        // flips inString.
        if (inString && a[i] == '\\') {
            if (i + 1 >= a.size() || j + 1 >= b.size() || a[i + 1] != b[j + 1])
                return "escape at " + std::to_string(i) + ": " + a.substr(i, 8) + " vs " + b.substr(j, 8);
            i += 2;
            j += 2;
            continue;
        }
        if (a[i] == '"') inString = !inString;
        ++i;
        ++j;
    }
    // When one line runs out before the other, only the two lengths are reported.
    return i == a.size() && j == b.size() ? "" : "lengths " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
}

std::string Line(const BirthData& b, const Reading& r, const EntrySource& source) {
    std::string out = "kept|";  // the writer appends
    WriteReadingJson(out, b, r, source);
    // rfind at 0 confirms the prefix is still in place, so the writer neither cleared nor
    // overwrote out.
    EXPECT_EQ(out.rfind("kept|", 0), 0u);
    // 5 is the length of "kept|".
    return out.substr(5);
}

std::string OldEscaping(const std::string& text) {
    // Indent -1 gives one compact line, false keeps non-ASCII as raw UTF-8, and replace turns
    // invalid UTF-8 into U+FFFD instead of throwing.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonWriter, ReadingsMatchTheTreeWriter) {
    struct Row {
        const char* what;
        BirthData birth;
        EntrySource source;
    };
    // A birth at the edges: hour 24, minute 59, a longitude of 179 degrees 59 minutes, southern
    // latitude and daylight saving, with the city set afterwards.
    auto south = test::MakeBirth({.Year = 1903, .Month = 2, .Day = 28, .Hour = 24, .Minute = 59, .ZoneRow = 3,
                                  .LonDeg = 179, .LonMin = 59, .LatDeg = 66, .LatMin = 33, .South = true, .Dst = true});
    south.City = "Hobart";
    const Row rows[] = {
        {"Greenwich, no file", test::Greenwich2000(), {{}, {}}},
        {"Delhi from a file", test::Delhi1947(), {"samples/delhi-1947.kvh", {}}},
        {"New York from the atlas", test::NewYork1976(), {{}, "America/New_York"}},
        {"south-west, daylight saving, hour 24", south, {"x.kvh", {}}},
        // A line longer than the writer's first buffer.
        {"a very long file path", test::Delhi1947(), {std::string(20000, 'p') + "\xC3\xA9\"/x.kvh", {}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reading r;
        RunCalculation(row.birth, r);
        const std::string line = Line(row.birth, r, row.source);
        EXPECT_EQ(Difference(line, ReadingJsonLine(row.birth, r, row.source)), "");
        // Exactly one newline, and it is the last character, so no raw line break appears inside
        // the JSON.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
        EXPECT_EQ(line.back(), '\n');
    }
}

TEST(JsonWriter, TextsAreEscapedAndRepairedAsBefore) {
    const std::string texts[] = {
        "",
        "Ravi Kumar",
        "Ravi Kum\xC4\x81r \xE0\xA4\xB0\xE0\xA4\xB5\xE0\xA4\xBF \xF0\x9F\x98\x80",  // 2-, 3- and 4-byte characters
        "quote \" back\\slash /",
        "tab\tline\nfeed\rback\bform\f",
        "\x01\x0b\x0e\x1a\x1f\x7f",  // \u escapes in lower case; DEL is kept
        std::string("nul\0inside", 10),
        "lone \xFF and \x80",
        "cut at the end \xC3",
        "cut \xE2\x82 then A",
        "overlong \xC0\xAF \xE0\x80\x80 \xF0\x80\x80\x80",
        "surrogate \xED\xA0\x80",
        "past U+10FFFF \xF4\x90\x80\x80 \xF5\x80",
        "four cut \xF0\x9F\x98",
        "\xC3\xC3\xA9",  // a broken lead byte, then a good character
    };
    Reading r;
    RunCalculation(test::Delhi1947(), r);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string out;
        AppendJsonString(out, text);
        // Each text must come out exactly as the library writes it, including how each broken
        // UTF-8 sequence is replaced.
        EXPECT_EQ(out, OldEscaping(text));
        // Through the whole line too, in a name and in a file path.
        BirthData b = test::Delhi1947();
        b.Name = text;
        b.City = text;
        // The reference omits the file key when File is empty, so the empty text uses "f" to keep
        // the path in the line.
        const EntrySource source{text.empty() ? "f" : text, text};
        EXPECT_EQ(Difference(Line(b, r, source), ReadingJsonLine(b, r, source)), "");
    }
}

// Long texts are looked at eight bytes at a time: every byte value, at each place
// in a word and in the tail, must still be noticed and escaped.
TEST(JsonWriter, EveryByteAnywhereInALongText) {
    Reading r;
    RunCalculation(test::Delhi1947(), r);
    for (int byte = 0; byte < 256; ++byte) {
        // With a text of 19 bytes, places 0, 3 and 7 fall in the first eight-byte word, 8, 13 and
        // 15 in the second, and 16 and 18 in the three-byte tail.
        for (size_t at : {0, 3, 7, 8, 13, 15, 16, 18}) {
            std::string text(19, 'a');
            text[at] = static_cast<char>(byte);
            BirthData b = test::Delhi1947();
            b.Name = text;
            const EntrySource source{"f", {}};
            // ASSERT stops at the first mismatch rather than reporting up to 2048 failures (256
            // bytes times 8 places).
            ASSERT_EQ(Difference(Line(b, r, source), ReadingJsonLine(b, r, source)), "")
                << "byte " << byte << " at " << at;
        }
    }
}

// The writer copies the program's own names without looking at them: they must
// need no escaping.
TEST(JsonWriter, NamesCopiedUncheckedAreAllPlain) {
    std::vector<std::string> names = {"Asc", "Lagna", "Moon", "Venus"};
    for (int slot = 0; slot < kBodyCount; ++slot) {
        names.emplace_back(kEnglishBodyNames[slot]);
        names.emplace_back(kSanskritBodyNames[slot]);
    }
    Reading retrograde;
    retrograde.RetrogradeFlag.fill(true);
    // Every retrograde flag is set, so the names shown for retrograde bodies are checked as well.
    for (int slot = 0; slot < kBodyCount; ++slot) names.push_back(DisplayName(retrograde, slot));
    for (int sign = 0; sign < 12; ++sign) names.emplace_back(SignAbbreviation(sign));
    for (Division d : kDivisions) names.emplace_back(DivisionCode(d));
    for (const std::string& name : names) {
        std::string out;
        AppendJsonString(out, name);
        EXPECT_EQ(out, '"' + name + '"');
        // Only printable ASCII, 0x20 through 0x7E, is allowed: no control bytes, no DEL and no
        // bytes above 0x7F.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) << name;
    }
}

TEST(JsonWriter, RandomBytesAreEscapedAsBefore) {
    std::mt19937 random(1414);
    for (int round = 0; round < 5000; ++round) {
        // Each text is 0 to 11 bytes long.
        std::string text(random() % 12, '\0');
        for (char& c : text) {
            // Mostly the bytes where UTF-8 goes wrong.
            const unsigned pick = random() % 4;
            // About one pick in four gives an ASCII byte; the rest fall in 0x80 to 0xFF, the lead
            // and continuation bytes where UTF-8 decoding fails.
            c = static_cast<char>(pick == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        }
        std::string out;
        AppendJsonString(out, text);
        ASSERT_EQ(out, OldEscaping(text)) << round;
    }
}

TEST(JsonWriter, NumbersReadBackAsTheSameDoubles) {
    // Signed zero, tiny, long-fraction, near-360, huge and denormal values test the spelling of
    // numbers; NaN and minus infinity have no JSON number and must come out as null.
    const double numbers[] = {0.0,
                              -0.0,
                              1e-7,
                              5e-5,
                              0.1,
                              58.72597044010577,
                              253.23232705020854,
                              359.99999999999994,
                              90.0,
                              1e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::quiet_NaN(),
                              -std::numeric_limits<double>::infinity()};
    const BirthData b = test::Delhi1947();
    Reading r;
    RunCalculation(b, r);
    for (double x : numbers) {
        SCOPED_TRACE(x);
        // fill writes x into every slot of Longitude, so it reaches each body's entry and
        // everything derived from those slots.
        r.Longitude.fill(x);
        const std::string line = Line(b, r, {});
        EXPECT_EQ(Difference(line, ReadingJsonLine(b, r, {})), "");
        if (!std::isfinite(x)) {
            // The trailing comma ties the null to a longitude key that is followed by another
            // field, as inside a body object.
            EXPECT_NE(line.find("\"longitude\":null,"), std::string::npos);
        }
    }
}

TEST(JsonWriter, RandomLongitudesReadBackAsTheSameDoubles) {
    std::mt19937_64 random(77);
    // Random values in [0, 360) mostly need many digits to read back as the same double.
    std::uniform_real_distribution<double> degrees(0, 360);
    const BirthData b = test::Greenwich2000();
    Reading r;
    RunCalculation(b, r);
    for (int round = 0; round < 300; ++round) {
        for (double& x : r.Longitude) x = degrees(random);
        const std::string line = Line(b, r, {});
        ASSERT_EQ(Difference(line, ReadingJsonLine(b, r, {})), "") << round;
    }
}

}  // namespace
}  // namespace marsline
