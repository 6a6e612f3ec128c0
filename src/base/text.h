#pragma once

#include <string>
#include <string_view>

namespace marsline {

// Drops spaces at both ends (only spaces: the entry form allows no other blank).
std::string Trim(std::string_view text);

// Digits-only text as a number; saturates at 32767, as the record holds 16-bit
// numbers. Text that is not all digits gives 0.
int DigitsValue(std::string_view text);

// True when the text is empty or holds only the digits 0-9.
bool AllDigits(std::string_view text);

}  // namespace marsline
