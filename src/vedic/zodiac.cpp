#include "vedic/zodiac.h"

#include <cmath>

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

Dms Truncated(double x) {
    const double a = std::fabs(x);
    const double D = std::trunc(a);
    const double f = a - D;
    const double M = std::trunc(60 * f);
    const double S = std::trunc(60 * (60 * f - M));
    return {static_cast<long long>(D), static_cast<long long>(M), static_cast<long long>(S)};
}

std::string Joined(long long d, long long m, long long s) {
    std::string text = std::to_string(d);
    text += kDegreeSign;
    text += ' ';
    text += std::to_string(m) + "' " + std::to_string(s) + '"';
    return text;
}

void TwoDigits(std::string& out, int value) {
    if (value < 10) out += '0';
    out += std::to_string(value);
}

}  // namespace

SignPosition ToSignPosition(double longitude) {
    const Dms v = Truncated(longitude);
    const long long sign = v.D / 30;
    return {sign < kSignCount ? static_cast<int>(sign) : kNoSign, static_cast<int>(v.D % 30),
            static_cast<int>(v.M), static_cast<int>(v.S)};
}

std::string FormatLongPosition(const SignPosition& p) {
    std::string text = Joined(p.Degrees, p.Minutes, p.Seconds);
    text += ' ';
    text += SignAbbreviation(p.Sign);
    return text;
}

std::string FormatSignPosition(double longitude) { return FormatLongPosition(ToSignPosition(longitude)); }

std::string FormatShortPosition(const SignPosition& p) {
    std::string text;
    text.reserve(9);
    TwoDigits(text, p.Degrees);
    text += ' ';
    text += SignAbbreviation(p.Sign);
    text += ' ';
    TwoDigits(text, p.Minutes);
    return text;
}

std::string FormatSignedDMS(double x) {
    const long long g = x < 0 ? -1 : 1;
    const Dms v = Truncated(x);
    return Joined(g * v.D, v.M, v.S);
}

std::string FormatDMS(double x) {
    const Dms v = Truncated(x);
    return Joined(v.D, v.M, v.S);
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
