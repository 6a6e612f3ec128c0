#include "base/text_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

namespace marsline {
namespace {

// Numbers are spelled as printf spells them: %lld, and %0*lld for the padded ones.
TEST(TextBuffer, NumbersAsPrintfSpellsThem) {
    const long long values[] = {0, 5, 9, 10, 59, 1947, 12345, -1, -5, -59, -1947, LLONG_MIN, LLONG_MAX};
    for (long long value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%lld", value);
        TextBuffer<> plain;
        plain.Number(value);
        EXPECT_EQ(plain.View(), expected);
        for (int width : {0, 1, 2, 4, 6}) {
            std::snprintf(expected, sizeof expected, "%0*lld", width, value);
            TextBuffer<> padded;
            padded.ZeroPadded(value, width);
            EXPECT_EQ(padded.View(), expected) << value << " in " << width;
        }
    }
}

TEST(TextBuffer, PiecesFollowOneAnother) {
    TextBuffer<32> text;
    text.Text("UT ");
    text.ZeroPadded(7, 2);
    text.Char(':');
    text.ZeroPadded(5, 2);
    std::string kept = "an older, longer text";
    text.CopyTo(kept);
    EXPECT_EQ(kept, "UT 07:05");
    EXPECT_EQ(text.Str(), "UT 07:05");
}

// What does not fit is left out; nothing is written past the end.
TEST(TextBuffer, WhatDoesNotFitIsLeftOut) {
    TextBuffer<8> text;
    text.Text("Position");
    text.Char('!');
    text.Number(12);
    text.ZeroPadded(3, 4);
    EXPECT_EQ(text.View(), "Position");

    TextBuffer<6> digits;
    digits.Text("N ");
    digits.Number(-123456);
    EXPECT_EQ(digits.View(), "N -123");
}

}  // namespace
}  // namespace marsline
