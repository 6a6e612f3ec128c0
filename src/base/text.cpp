/*
 * Small helpers for the entry form's text boxes: trimming spaces, reading digits as a capped
 * number, testing for digits.
 */
#include "base/text.h"

namespace marsline {

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

int DigitsValue(std::string_view text) {
    constexpr int kCeiling = 32767;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // Capping after every digit keeps value at most 327679 before the cap, so int never
        // overflows; "99999" gives 32767, and empty text gives 0.
        if (value > kCeiling) value = kCeiling;
    }
    return value;
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace marsline
