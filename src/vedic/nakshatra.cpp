#include "vedic/nakshatra.h"

#include <cmath>
#include <string>

namespace marsline {

const std::array<std::string_view, 13> SignAbbreviationTable = {
    "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis", ""};

const std::array<NakshatraRow, 36> NakshatraRows = {{
    {"Aswini", "Ketu", "4"},           {"Bharani", "Venus", "4"},
    {"Krittika", "Sun", "1"},          {"Krittika", "Sun", "3"},
    {"Rohini", "Moon", "4"},           {"Mrigsira", "Mars", "2"},
    {"Mrigsira", "Mars", "2"},         {"Ardra", "Rahu", "4"},
    {"Punarvasu", "Jupiter", "3"},     {"Punarvasu", "Jupiter", "1"},
    {"Pushya", "Saturn", "4"},         {"Aslesha", "Mercury", "4"},
    {"Magha", "Ketu", "4"},            {"Purbha Phalguni", "Venus", "4"},
    {"Uttara Phalguni", "Sun", "1"},   {"Uttara Phalguni", "Sun", "3"},
    {"Hasta", "Moon", "4"},            {"Chitra", "Mars", "2"},
    {"Chitra", "Mars", "2"},           {"Swati", "Rahu", "4"},
    {"Vishakha", "Jupiter", "3"},      {"Vishakha", "Jupiter", "1"},
    {"Anuradha", "Saturn", "4"},       {"Jyeshtha", "Mercury", "4"},
    {"Mula", "Ketu", "4"},             {"Purva Ashadha", "Venus", "4"},
    {"Uttara Ashadha", "Sun", "1"},    {"Uttara Ashadha", "Sun", "3"},
    {"Shravana", "Moon", "4"},         {"Dhanistha", "Mars", "2"},
    {"Dhanishtha", "Mars", "2"},       {"Shatbisha", "Rahu", "4"},
    {"Poorva Bhadrapada", "Jupiter", "3"}, {"Poorva Bhadrapada", "Jupiter", "1"},
    {"Uttara Bhadrapada", "Saturn", "4"},  {"Revati", "Mercury", "4"},
}};

namespace {
constexpr std::array<std::string_view, 12> kSanskritSignNames = {
    "Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha", "Kanya",
    "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};
}

std::string_view SanskritSignName(std::string_view abbreviation) {
    for (int k = 0; k < 12; ++k)
        if (SignAbbreviationTable[k] == abbreviation) return kSanskritSignNames[k];
    return {};
}

std::string NakshatraPadaOf(double moonLongitude) {
    const double arcMinutes = moonLongitude * 60;
    const double k = std::floor(arcMinutes / 800);
    const int pada = static_cast<int>(std::floor((arcMinutes - 800 * k) / 200)) + 1;
    return std::to_string(pada);
}

void LookupNakshatraLordPada(Reading& r) {
    bool signKnown = false;
    for (int s = 0; s < 12; ++s) signKnown = signKnown || SignAbbreviationTable[s] == r.LagnaSignAbbreviation;
    if (signKnown) {
        for (const NakshatraRow& row : NakshatraRows) {
            if (row.Name == r.MoonNakshatraName) {
                r.NakshatraLord = row.Lord;
                break;
            }
        }
    }
    // The pada shown is the Moon's own quarter, not the table's count of quarters in a sign.
    r.NakshatraPada = NakshatraPadaOf(r.Longitude[kMoon]);
}

}  // namespace marsline
