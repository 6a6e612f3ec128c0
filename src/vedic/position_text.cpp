/*
 * Splits longitudes into truncated degrees, minutes and seconds and writes them as the long "D° M'
 * S\" Sgn" text or as signed text. It also cuts a long text back to the short "DD Sgn MM" form by
 * searching for the degree sign and the apostrophe. Sign abbreviations are three-character slices
 * of SignAbbrevs, indexed 0 to 11.
 */
#include "vedic/position_text.h"

#include <cmath>

#include "entry/birth_data.h"

namespace marsline {

namespace {

struct Dms {
    long long D, M, S;
};

// Works on the magnitude, so the sign of x is lost. Each unit is truncated from the fraction left
// by the one before: 199.4626 gives 199, then 27.756 gives 27, and 60 × 0.756 = 45.36 gives 45.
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

std::string TwoDigits(std::string_view text) {
    std::string t = Trim(text);
    return t.size() <= 1 ? "0" + t : t;
}

}  // namespace

// Changes x in place as well as returning it: -10 becomes 350, but 725 becomes only 365.
double NormalizeDegrees(double& x) {
    if (x < 0) x += 360;
    if (x > 360) x -= 360;
    return x;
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

std::string FormatSignPosition(double x) {
    Dms v = Truncated(x);
    // Exactly 360 has no sign: the abbreviation is left empty rather than read past the table.
    const int s = static_cast<int>(v.D / 30);
    while (v.D >= 30) v.D -= 30;
    std::string text = Joined(v.D, v.M, v.S);
    text += ' ';
    text += SignAbbreviation(s);
    return text;
}

std::string FormatSignedDMS(double x) {
    const long long g = x < 0 ? -1 : 1;
    const Dms v = Truncated(x);
    return Joined(g * v.D, v.M, v.S);
}

std::string ToShortPosition(std::string_view longText) {
    const std::string t = Trim(longText);
    const size_t degree = t.find(kDegreeSign);
    const size_t apostrophe = t.find('\'');
    // Degrees are the text before the degree sign, minutes the text between it and the apostrophe,
    // and the sign the last three characters, so "3° 59' 14\" Can" becomes "03 Can 59".
    std::string degrees = t.substr(0, degree == std::string::npos ? t.size() : degree);
    std::string minutes;
    if (degree != std::string::npos) {
        const size_t from = degree + kDegreeSign.size();
        if (apostrophe != std::string::npos && apostrophe >= from) minutes = t.substr(from, apostrophe - from);
    }
    const std::string sign = t.size() >= 3 ? t.substr(t.size() - 3) : t;
    return TwoDigits(degrees) + ' ' + sign + ' ' + TwoDigits(minutes);
}

}  // namespace marsline
