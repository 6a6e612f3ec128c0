#pragma once

#include <array>
#include <string>
#include <string_view>

#include "entry/entry_fields.h"

namespace marsline {

inline constexpr int kFileLines = 17;

// The 17 plain values of a birth-data file, in line order, before encoding.
std::array<std::string, kFileLines> BirthDataFileLines(const BirthData& b);

// The file's bytes: every value trimmed, encoded and ended by CR LF.
std::string WriteBirthDataFile(const BirthData& b);

// Splits the file's bytes into up to 17 decoded lines; missing lines are empty.
std::array<std::string, kFileLines> ReadBirthDataFileLines(std::string_view bytes);

// Sets the entry form from decoded lines; a line that cannot be applied leaves its control.
// Answers how many lines held a value of their kind: none means no birth-data file.
int ApplyBirthDataFileLines(const std::array<std::string, kFileLines>& lines, EntryFields& form);

// True, a non-zero number; anything else is false.
bool ReadsAsTrue(std::string_view value);

}  // namespace marsline
