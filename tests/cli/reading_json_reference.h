/*
 * Builds an ordered_json tree, which keeps keys in insertion order, so the key order of the dump
 * follows the order of the assignments below. The file and time_zone keys appear only when the
 * source has them. ReadingJsonLine dumps the tree on one line and adds the newline.
 */
#pragma once

// The JSON of one reading as the tool first wrote it, through a document tree:
// the independent statement the streaming writer is checked against.

#include <nlohmann/json.hpp>
#include <string>

#include "cli/cli_report.h"
#include "report/reading_text.h"
#include "report/report_text.h"
#include "vedic/divisions.h"
#include "vedic/planets.h"

namespace marsline {

inline nlohmann::ordered_json ReadingJsonTree(const BirthData& b, const Reading& r, const EntrySource& source) {
    nlohmann::ordered_json j;
    if (!source.File.empty()) j["file"] = source.File;
    j["name"] = b.Name;
    j["ayanamsa"] = r.AyanamsaText;
    j["lagna"] = r.AscendantText;
    j["rashi"] = r.MoonRashiName;
    j["nakshatra"] = r.MoonNakshatraName;
    j["pada"] = r.NakshatraPada;
    j["lord"] = r.NakshatraLord;
    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    for (int i = 0; i < kBodyCount; ++i) {
        const bool retrograde = r.IsRetrogradeSlot(i);
        // Each body becomes an object with the keys body, name, position, longitude and
        // retrograde, in that order; a longitude that is not finite dumps as null.
        bodies.push_back({{"body", kEnglishBodyNames[i]},
                          {"name", kSanskritBodyNames[i]},
                          {"position", r.PlanetPosText[i]},
                          {"longitude", r.Longitude[i]},
                          {"retrograde", retrograde}});
    }
    j["bodies"] = bodies;
    nlohmann::ordered_json chart = nlohmann::ordered_json::array();
    for (int sign = 0; sign < 12; ++sign) chart.push_back(CellLines(r, sign));
    j["chart"] = chart;
    // ManglikLines 0 to 2 belong to the lagna and 3 to 5 to the moon.
    j["lagna_result"] = {r.ManglikLines[0], r.ManglikLines[1], r.ManglikLines[2]};
    j["moon_result"] = {r.ManglikLines[3], r.ManglikLines[4], r.ManglikLines[5]};
    j["details"] = FillPersonalDetails(b);
    j["universal_time"] = UniversalTimeText(r.Birth);
    j["zone_row"] = b.ZoneRow;
    j["dst"] = b.IsDaylightSaving;
    if (!source.TimeZone.empty()) j["time_zone"] = source.TimeZone;
    j["utc_offset"] = UtcOffsetText(r.Birth);
    j["venus_result"] = r.VenusManglikLines;
    nlohmann::ordered_json dosha = nlohmann::ordered_json::array();
    const char* references[] = {"Lagna", "Moon", "Venus"};
    for (int k = 0; k < 3; ++k) {
        const DoshaFacts& f = r.Dosha[k];
        std::vector<std::string> apart;
        const char* planets[] = {"Jupiter", "Mercury", "Sun", "Saturn"};
        // Apart flags map to planets by index (0 Jupiter, 1 Mercury, 2 Sun, 3 Saturn), and only
        // the set ones are listed.
        for (int i = 0; i < 4; ++i)
            if (f.Apart[i]) apart.push_back(planets[i]);
        dosha.push_back({{"reference", references[k]},
                         {"house", f.House},
                         {"dosha_house", f.DoshaHouse},
                         {"sign_exception", f.SignExceptionRow >= 0},
                         {"apart", apart},
                         {"manglik", f.Manglik},
                         {"percentage", std::string(f.Percentage)}});
    }
    j["dosha"] = dosha;
    nlohmann::ordered_json vargas = nlohmann::ordered_json::object();
    // Six divisions, each keyed by its code and holding sign abbreviations for slots 0 through
    // kAscendant.
    for (Division d : {Division::D2, Division::D3, Division::D7, Division::D9, Division::D10, Division::D12}) {
        std::vector<std::string> signs;
        for (int slot = 0; slot <= kAscendant; ++slot)
            signs.emplace_back(SignAbbreviation(DivisionSign(d, r.Longitude[slot])));
        vargas[std::string(DivisionCode(d))] = signs;
    }
    j["vargas"] = vargas;
    return j;
}

// The line as the tool wrote it, line end included.
inline std::string ReadingJsonLine(const BirthData& b, const Reading& r, const EntrySource& source) {
    // Indent -1 means no spaces or line breaks; false leaves non-ASCII characters as raw UTF-8.
    return ReadingJsonTree(b, r, source).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace marsline
