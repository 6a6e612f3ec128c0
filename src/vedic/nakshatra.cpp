/*
 * Maps a sidereal longitude to one of 27 equal arcs of 800 arc minutes, and to a quarter of that
 * arc, and names each arc's lord by looking up its name in a reference table. The lord lookup is
 * resolved at compile time into kLordOf, so NakshatraLord is only a bounds check and an index.
 * NakshatraOf and NakshatraPadaOf do their own arithmetic and read neither table.
 */
#include "vedic/nakshatra.h"

#include <cmath>

#include "base/text_buffer.h"

namespace marsline {

constexpr std::array<std::string_view, kNakshatraCount> NakshatraNames = {
    "Aswini",     "Bharani",   "Krittika",          "Rohini",            "Mrigsira",      "Ardra",
    "Punarvasu",  "Pushya",    "Aslesha",           "Magha",             "Purbha Phalguni",
    "Uttara Phalguni", "Hasta", "Chitra",           "Swati",             "Vishakha",      "Anuradha",
    "Jyeshtha",   "Mula",      "Purva Ashadha",     "Uttara Ashadha",    "Shravana",
    "Dhanishtha", "Shatbisha", "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

// Rows are matched by name, not by position. A name can appear on more than one row, and kLordOf
// takes only the first row that matches, so a row whose name equals no entry of NakshatraNames
// never supplies a lord.
constexpr std::array<NakshatraRow, 36> NakshatraRows = {{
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

int NakshatraOf(double siderealLongitude) {
    // Degrees times 60 give arc minutes, and each nakshatra spans 800 of them. For example,
    // 199.4626° is 11967.76', and 11967.76 / 800 = 14.96 floors to 14, Swati; exactly 360° gives
    // 27, which falls outside the range and so returns -1.
    const int k = static_cast<int>(std::floor(siderealLongitude * 60 / 800));
    return k >= 0 && k < kNakshatraCount ? k : -1;
}

namespace {

// The table looked up once, when the program is compiled.
constexpr std::array<std::string_view, kNakshatraCount> kLordOf = [] {
    // A nakshatra whose name matches no row keeps an empty lord, which NakshatraLord then returns.
    std::array<std::string_view, kNakshatraCount> lords{};
    for (int k = 0; k < kNakshatraCount; ++k) {
        for (const NakshatraRow& row : NakshatraRows) {
            if (row.Name == NakshatraNames[k]) {
                lords[k] = row.Lord;
                break;
            }
        }
    }
    return lords;
}();

}  // namespace

std::string_view NakshatraLord(int nakshatra) {
    if (nakshatra < 0 || nakshatra >= kNakshatraCount) return {};
    return kLordOf[nakshatra];
}

std::string NakshatraPadaOf(double moonLongitude) {
    const double arcMinutes = moonLongitude * 60;
    // k counts the whole nakshatras passed, and the remainder, split into 200' quarters, gives the
    // pada. For 199.4626°: 11967.76 − 14 × 800 = 767.76, and 767.76 / 200 floors to 3, so the pada
    // is 4. Because floor rounds down, a negative longitude still leaves a remainder in 0..800.
    const double k = std::floor(arcMinutes / 800);
    const int pada = static_cast<int>(std::floor((arcMinutes - 800 * k) / 200)) + 1;
    TextBuffer<12> text;
    text.Number(pada);
    return text.Str();
}

}  // namespace marsline
