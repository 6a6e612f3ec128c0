#pragma once

#include <string>
#include <string_view>

namespace marsline {

// The highest 8-bit code the shift can store; higher ones would pass 255.
inline constexpr int kHighestStoredCode = 170;

// Character shift of the stored values. Both work on 8-bit codes (one byte a
// character); a character that cannot be shifted into 0..255 is dropped.
std::string EncodeStoredText(std::string_view text);
std::string DecodeStoredText(std::string_view text);

// Between the program's UTF-8 text and the 8-bit (Latin-1) codes of stored values.
// Characters without an 8-bit code become '?'.
std::string Utf8ToLatin1(std::string_view utf8);
std::string Latin1ToUtf8(std::string_view latin1);

}  // namespace marsline
