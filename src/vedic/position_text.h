#pragma once

#include <string>
#include <string_view>

namespace marsline {

inline constexpr std::string_view SignAbbrevs = "AriTauGemCanLeoVirLibScoSagCapAquPis";
inline constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8

// At most one turn added or removed each way; 360 stays 360.
double NormalizeDegrees(double& x);
// "D° M' S\" Sgn", truncated.
std::string FormatSignPosition(double x);
// "-D° M' S\"", truncated.
std::string FormatSignedDMS(double x);
// "DD Sgn MM" from a long position text.
std::string ToShortPosition(std::string_view longText);

// Sign abbreviation of sign k (0 Aries .. 11 Pisces); empty outside.
std::string_view SignAbbreviation(int k);
// Index 0..11 of a three-letter abbreviation, -1 when it is none.
int SignIndex(std::string_view abbreviation);

}  // namespace marsline
