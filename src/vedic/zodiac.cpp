/*
 * Converts a longitude into a SignPosition of truncated degrees, minutes and seconds within a
 * sign, and writes positions and plain angles as text through a TextBuffer. Each Format function
 * builds an empty string and calls its Assign counterpart, so the two forms always produce the
 * same text. Sign names come from fixed tables indexed 0 Aries to 11 Pisces, and yield empty views
 * outside that range.
 */
#include "vedic/zodiac.h"

#include <cmath>

#include "base/text_buffer.h"

namespace marsline {

namespace {

constexpr std::array<std::string_view, 12> kSanskritSignNames = {
    "Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha", "Kanya",
    "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};

constexpr std::array<std::string_view, 12> kEnglishSignNames = {
    "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

struct Dms {
    long long D, M, S;
};

// Each unit is truncated from the fraction left by the one before, working on the magnitude:
// 93.9873 gives 93, then 59.238 gives 59, then 14.28 gives 14.
Dms Truncated(double x) {
    const double a = std::fabs(x);
    const double D = std::trunc(a);
    const double f = a - D;
    const double M = std::trunc(60 * f);
    const double S = std::trunc(60 * (60 * f - M));
    return {static_cast<long long>(D), static_cast<long long>(M), static_cast<long long>(S)};
}

// Degrees, minutes and seconds as 23° 15' 2".
void AppendDms(TextBuffer<>& text, long long d, long long m, long long s) {
    text.Number(d);
    text.Text(kDegreeSign);
    text.Char(' ');
    text.Number(m);
    text.Text("' ");
    text.Number(s);
    text.Char('"');
}

}  // namespace

SignPosition ToSignPosition(double longitude) {
    const Dms v = Truncated(longitude);
    // The sign is whole degrees over 30, and the degrees within it are the remainder, so 93° gives
    // sign 3 and 3°. Only longitudes of 360° or more reach 12 or higher and become kNoSign; the
    // degrees are still the remainder, so 360° keeps 0.
    const long long sign = v.D / 30;
    return {sign < kSignCount ? static_cast<int>(sign) : kNoSign, static_cast<int>(v.D % 30),
            static_cast<int>(v.M), static_cast<int>(v.S)};
}

void AssignLongPosition(std::string& out, const SignPosition& p) {
    TextBuffer<> text;
    AppendDms(text, p.Degrees, p.Minutes, p.Seconds);
    text.Char(' ');
    text.Text(SignAbbreviation(p.Sign));
    text.CopyTo(out);
}

void AssignShortPosition(std::string& out, const SignPosition& p) {
    TextBuffer<> text;
    // Seconds are dropped, and degrees and minutes are padded to two digits, so sign 3 at 3° 59'
    // gives "03 Can 59".
    text.ZeroPadded(p.Degrees, 2);
    text.Char(' ');
    text.Text(SignAbbreviation(p.Sign));
    text.Char(' ');
    text.ZeroPadded(p.Minutes, 2);
    text.CopyTo(out);
}

void AssignSignedDMS(std::string& out, double x) {
    // The minus sign rides on the degrees alone; minutes and seconds stay positive.
    const long long g = x < 0 ? -1 : 1;
    const Dms v = Truncated(x);
    TextBuffer<> text;
    AppendDms(text, g * v.D, v.M, v.S);
    text.CopyTo(out);
}

void AssignDMS(std::string& out, double x) {
    const Dms v = Truncated(x);
    TextBuffer<> text;
    AppendDms(text, v.D, v.M, v.S);
    text.CopyTo(out);
}

std::string FormatLongPosition(const SignPosition& p) {
    std::string text;
    AssignLongPosition(text, p);
    return text;
}

// Goes through ToSignPosition, so a longitude of 360 prints with no abbreviation.
std::string FormatSignPosition(double longitude) { return FormatLongPosition(ToSignPosition(longitude)); }

std::string FormatShortPosition(const SignPosition& p) {
    std::string text;
    AssignShortPosition(text, p);
    return text;
}

std::string FormatSignedDMS(double x) {
    std::string text;
    AssignSignedDMS(text, x);
    return text;
}

std::string FormatDMS(double x) {
    std::string text;
    AssignDMS(text, x);
    return text;
}

std::string_view SignAbbreviation(int k) {
    if (k < 0 || k > 11) return {};
    return SignAbbrevs.substr(3 * k, 3);
}

int SignIndex(std::string_view abbreviation) {
    for (int k = 0; k < 12; ++k)
        if (SignAbbrevs.substr(3 * k, 3) == abbreviation) return k;
    return -1;
}

std::string_view SanskritSignName(int sign) {
    return sign >= 0 && sign < kSignCount ? kSanskritSignNames[sign] : std::string_view{};
}

std::string_view EnglishSignName(int sign) {
    return sign >= 0 && sign < kSignCount ? kEnglishSignNames[sign] : std::string_view{};
}

}  // namespace marsline
