#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marsline {

inline constexpr int kSignCount = 12;
// A sign number that names no sign: a longitude of exactly 360 degrees.
inline constexpr int kNoSign = 12;

inline constexpr std::string_view SignAbbrevs = "AriTauGemCanLeoVirLibScoSagCapAquPis";
inline constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8

// A longitude as whole degrees, minutes and seconds within its sign, truncated
// once. Sign 0 is Aries; kNoSign for exactly 360 degrees.
struct SignPosition {
    int Sign = kNoSign;
    int Degrees = 0;
    int Minutes = 0;
    int Seconds = 0;
    bool HasSign() const { return Sign >= 0 && Sign < kSignCount; }
    bool operator==(const SignPosition&) const = default;
};

// A longitude of exactly k x 30 degrees belongs to sign k.
SignPosition ToSignPosition(double longitude);

// "D° M' S\" Sgn"; the abbreviation is empty without a sign.
std::string FormatLongPosition(const SignPosition& p);
std::string FormatSignPosition(double longitude);
// "DD Sgn MM", nine characters.
std::string FormatShortPosition(const SignPosition& p);
// "-D° M' S\"": the magnitude truncated, the sign kept on the degrees.
std::string FormatSignedDMS(double x);
// "D° M' S\"" of the magnitude.
std::string FormatDMS(double x);
// The same texts written over what out held, reusing its storage.
void AssignLongPosition(std::string& out, const SignPosition& p);
void AssignShortPosition(std::string& out, const SignPosition& p);
void AssignSignedDMS(std::string& out, double x);
void AssignDMS(std::string& out, double x);

// "Ari" .. "Pis"; empty outside 0..11.
std::string_view SignAbbreviation(int sign);
// Index 0..11 of a three-letter abbreviation, -1 when it is none.
int SignIndex(std::string_view abbreviation);
// "Mesha" .. "Meena"; empty outside 0..11.
std::string_view SanskritSignName(int sign);
// "Aries" .. "Pisces"; empty outside 0..11.
std::string_view EnglishSignName(int sign);

}  // namespace marsline
