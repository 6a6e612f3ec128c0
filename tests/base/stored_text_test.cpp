/*
 * Tests the byte shift used for stored text: encoding adds 85 to each byte and decoding subtracts
 * it, dropping any byte the shift would push outside 0 to 255. The Latin-1 conversions are checked
 * both ways.
 */
#include "base/stored_text.h"

#include <gtest/gtest.h>

namespace marsline {
namespace {

// Builds a string from byte values, since codes above 127 cannot be written as plain char
// literals.
std::string Codes(std::initializer_list<int> codes) {
    std::string s;
    for (int c : codes) s.push_back(static_cast<char>(c));
    return s;
}

TEST(StoredText, ShiftsBy85) {
    EXPECT_EQ(EncodeStoredText(""), "");
    EXPECT_EQ(DecodeStoredText(""), "");
    // 'a' is 97, and 97 + 85 = 182.
    EXPECT_EQ(EncodeStoredText("abc"), Codes({182, 183, 184}));
    EXPECT_EQ(EncodeStoredText(" "), "u");
    EXPECT_EQ(EncodeStoredText("1"), Codes({134}));
}

TEST(StoredText, PrintableTextRoundTrips) {
    const std::string text = "Jane Doe, 12:30. New Delhi 1947 True";
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(text)), text);
    std::string all;
    // 170 + 85 = 255, the highest code that still fits a byte, so all codes 0 to 170 must
    // round-trip.
    for (int c = 0; c <= 170; ++c) all.push_back(static_cast<char>(c));
    EXPECT_EQ(DecodeStoredText(EncodeStoredText(all)), all);
}

TEST(StoredText, CharactersThatCannotBeShiftedAreDropped) {
    // 171 + 85 would pass 255, so both 171 and 255 vanish instead of wrapping.
    EXPECT_EQ(EncodeStoredText(Codes({'a', 171, 'b', 255})), Codes({182, 183}));
    // Plain text decoded: digits, blanks and "A" to "T" vanish, the rest moves down by 85.
    EXPECT_EQ(DecodeStoredText("AT 12 Uz"), Codes({0, 'z' - 85}));
}

TEST(Latin1, ConvertsBothWays) {
    EXPECT_EQ(Latin1ToUtf8(Codes({'A', 0xE9})), "A\xC3\xA9");
    EXPECT_EQ(Utf8ToLatin1("A\xC3\xA9"), Codes({'A', 0xE9}));
    EXPECT_EQ(Utf8ToLatin1("\xE2\x82\xAC"), "?");  // no 8-bit code
    EXPECT_EQ(Utf8ToLatin1("\xFF"), "?");          // not UTF-8 at all
}

}  // namespace
}  // namespace marsline
