/*
 * Stores text by shifting each byte's code by a fixed 85 and converts between the program's UTF-8
 * text and one-byte Latin-1 codes. Encoding adds the shift and decoding takes it away; a code
 * pushed out of 0 to 255 is dropped, so encoding keeps only codes up to 170 and decoding only
 * codes of 85 and above.
 */
#include "base/stored_text.h"

namespace marsline {

namespace {

constexpr int kShift = 85;

std::string Shift(std::string_view text, int by) {
    // Sized for the whole input, then cut to the characters kept.
    std::string out(text.size(), '\0');
    size_t used = 0;
    for (char ch : text) {
        const int c = static_cast<unsigned char>(ch) + by;
        // Dropping shortens the text: code 200 plus 85 is 285 and leaves nothing.
        if (c < 0 || c > 255) continue;  // cannot be formed: left out
        out[used++] = static_cast<char>(c);
    }
    out.resize(used);
    return out;
}

}  // namespace

std::string EncodeStoredText(std::string_view text) { return Shift(text, kShift); }
std::string DecodeStoredText(std::string_view text) { return Shift(text, -kShift); }

std::string Utf8ToLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out.push_back(static_cast<char>(b0));
            ++i;
            continue;
        }
        // Only the lead byte's payload bits start the code point; a stray continuation byte gets
        // length 1 and is treated as invalid below.
        int len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
        unsigned cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        // A sequence running past the end or with a byte not of the form 10xxxxxx gives one '?'
        // and moves on by one byte, so the bytes after it are read again as new characters.
        bool valid = len > 1 && i + len <= utf8.size();
        for (int k = 1; valid && k < len; ++k) {
            const auto bk = static_cast<unsigned char>(utf8[i + k]);
            if ((bk & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (bk & 0x3F);
        }
        if (!valid) {
            out.push_back('?');
            ++i;
            continue;
        }
        // A character above U+00FF becomes one '?', whatever its byte length.
        out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
        i += len;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view latin1) {
    size_t high = 0;
    // Counts bytes of 0x80 and above; each needs one extra byte in UTF-8.
    for (char ch : latin1) high += static_cast<unsigned char>(ch) >> 7;
    if (high == 0) return std::string(latin1);  // ASCII is the same in both
    std::string out;
    out.reserve(latin1.size() + high);
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A high byte becomes two: 0xE9 gives 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace marsline
