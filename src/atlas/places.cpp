/*
 * Finds places in the geonames city atlas and narrows them by state or country. Text is compared
 * in a folded form: Fold decodes UTF-8 itself, keeps ASCII letters, maps accented letters to plain
 * ones through BaseLetters and turns everything else into single spaces, and FoldForMatch
 * lowercases that. SearchPlaces asks the library for matching cities, copies each into a Place and
 * orders them by population. ListPlaces searches with the part before the first comma and keeps
 * places whose folded state or country contains every later part. FindPlace prefers places whose
 * whole folded name equals the first part and reports none or several as error text.
 */
#include "atlas/places.h"

#include <algorithm>
#include <cmath>

#include <geonames.h>

namespace marsline {

namespace {

// Code point to its base Latin letters; empty for what has none.
std::string_view BaseLetters(char32_t c) {
    // Indexed by c - 0xC0, one character per code point; a '*' means the code point has no base
    // letter.
    static constexpr std::string_view kLatin1 =  // U+00C0 .. U+00FF, one letter each, '*' for none
        "AAAAAAACEEEEIIIIDNOOOOO*OUUUUY**aaaaaaaceeeeiiiidnooooo*ouuuuy*y";
    // Letters that fold to two letters are returned before the table lookup, because the table
    // holds exactly one character per code point.
    if (c >= 0xC0 && c <= 0xFF) {
        if (c == 0xC6) return "AE";
        if (c == 0xE6) return "ae";
        if (c == 0xDF) return "ss";
        if (c == 0xDE) return "Th";
        if (c == 0xFE) return "th";
        const std::string_view one = kLatin1.substr(c - 0xC0, 1);
        // A '*' becomes empty, which Fold treats as a separator.
        return one == "*" ? std::string_view{} : one;
    }
    // Latin Extended-A comes in upper/lower pairs, mostly in letter order.
    static constexpr std::string_view kExtendedA =  // U+0100 .. U+017F
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    // Indexed by c - 0x100, one character per code point; the ligatures with two-letter bases are
    // caught first.
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x132) return "IJ";
        if (c == 0x133) return "ij";
        if (c == 0x152) return "OE";
        if (c == 0x153) return "oe";
        const std::string_view one = kExtendedA.substr(c - 0x100, 1);
        return one == "*" ? std::string_view{} : one;
    }
    // Outside the two tables only these four code points have a base letter; anything else returns
    // empty.
    switch (c) {
        case 0x218: return "S";  // comma below
        case 0x219: return "s";
        case 0x21A: return "T";
        case 0x21B: return "t";
        default: return {};
    }
}

// Letters kept, accents removed, everything else a separator.
std::string Fold(std::string_view utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        char32_t cp = b0;
        int len = 1;
        // The lead byte decides the length and keeps only its payload bits; bytes below 0xC0,
        // including stray continuation bytes, count as one-byte code points.
        if (b0 >= 0xF0) len = 4, cp = b0 & 0x07;
        else if (b0 >= 0xE0) len = 3, cp = b0 & 0x0F;
        else if (b0 >= 0xC0) len = 2, cp = b0 & 0x1F;
        // Each following byte adds its low six bits; the loop stops at the end of the text, so a
        // cut-off sequence yields only the bits it has.
        for (int k = 1; k < len && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        i += len;
        // The plain ASCII letters pass through unchanged.
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) {
            out.push_back(static_cast<char>(cp));
        } else if (const std::string_view base = BaseLetters(cp); !base.empty()) {
            out += base;
        } else if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Only ASCII letters reach this through FoldForMatch; the unsigned char cast keeps tolower defined
// for any byte.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Turns a null pointer from a geonames getter into an empty string.
std::string Text(const gchar* text) { return text ? text : ""; }

// Always returns at least one part, so parts[0] is valid for any text; "" gives one empty part and
// "Paris, , France" gives "Paris", "", "France".
std::vector<std::string> SplitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        std::string part(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        // On an all-blank part find_first_not_of gives npos and the part is emptied; the next line
        // then erases from npos + 1, which is 0 on an empty string.
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        parts.push_back(part);
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

// One line of the list FindPlace shows when a name is ambiguous.
std::string Describe(const Place& p) { return p.Name + ", " + p.State + ", " + p.Country; }

}  // namespace

// The form every comparison in this file uses: folded and lowercased.
std::string FoldForMatch(std::string_view utf8) { return Lower(Fold(utf8)); }
// Keeps case, unlike FoldForMatch.
std::string PlainLetters(std::string_view utf8) { return Fold(utf8); }

DegreesMinutes ToDegreesMinutes(double degrees) {
    const long total = std::lround(std::fabs(degrees) * 60);
    return {static_cast<int>(total / 60), static_cast<int>(total % 60)};
}

std::vector<Place> SearchPlaces(std::string_view query, size_t limit) {
    std::vector<Place> places;
    const std::string q(query);
    // A query with no letters returns nothing without calling the library.
    if (FoldForMatch(q).empty()) return places;
    guint count = 0;
    GError* error = nullptr;
    // The copy in q supplies the terminating null the C call needs, which a string_view does not
    // promise.
    gint* indexes = geonames_query_cities_sync(q.c_str(), GEONAMES_QUERY_DEFAULT, &count, nullptr, &error);
    if (error) {
        g_error_free(error);
        return places;
    }
    for (guint i = 0; i < count; ++i) {
        GeonamesCity* city = geonames_get_city(indexes[i]);
        // An index the library cannot turn into a city is skipped.
        if (!city) continue;
        places.push_back({Text(geonames_city_get_name(city)), Text(geonames_city_get_state(city)),
                          Text(geonames_city_get_country(city)), Text(geonames_city_get_country_code(city)),
                          Text(geonames_city_get_timezone(city)), geonames_city_get_latitude(city),
                          geonames_city_get_longitude(city), geonames_city_get_population(city)});
        // Each city is freed once its fields are copied; the index array is freed after the loop.
        geonames_city_free(city);
    }
    g_free(indexes);
    // stable_sort keeps the library's order among places of equal population.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.Population > b.Population; });
    // The limit is applied after sorting, so the largest places are the ones kept.
    if (places.size() > limit) places.resize(limit);
    return places;
}

std::vector<Place> ListPlaces(std::string_view text, size_t limit) {
    const std::vector<std::string> parts = SplitAtCommas(text);
    std::vector<Place> places;
    // The search is capped at 5000 so the region filter below works on a wide set before this
    // function's own limit applies.
    for (Place& p : SearchPlaces(parts[0], 5000)) {
        // The fields are joined with '|', which a folded part never contains, so one part cannot
        // match across state and country; a part that folds to nothing matches every place.
        const std::string region = FoldForMatch(p.State) + "|" + FoldForMatch(p.Country);
        bool fits = true;
        for (size_t k = 1; k < parts.size() && fits; ++k)
            fits = region.find(FoldForMatch(parts[k])) != std::string::npos;
        if (fits) places.push_back(std::move(p));
        // Places arrive largest first, so stopping at the limit keeps the largest that fit.
        if (places.size() == limit) break;
    }
    return places;
}

PlaceLookup FindPlace(std::string_view text) {
    const std::vector<std::string> parts = SplitAtCommas(text);
    if (parts.empty() || FoldForMatch(parts[0]).empty()) return {{}, "No place name given."};

    // Works on everything ListPlaces keeps, with its state and country filter already applied.
    std::vector<Place> candidates = ListPlaces(text, 5000);
    // A place named exactly as asked wins over places whose name only starts a word with it.
    const std::string wanted = FoldForMatch(parts[0]);
    std::vector<Place> exact;
    for (const Place& p : candidates)
        if (FoldForMatch(p.Name) == wanted) exact.push_back(p);
    // Exact matches replace the list only when there is at least one, so "York" picks the place
    // named exactly York over longer names.
    if (!exact.empty()) candidates = std::move(exact);

    // Only a single candidate returns with no error text.
    if (candidates.size() == 1) return {candidates, {}};
    if (candidates.empty()) return {{}, "No place in the atlas matches \"" + std::string(text) + "\"."};
    // With several candidates Matches holds all of them and the error lists the first 20, adding
    // "..." when there are more; callers must check that there is exactly one match.
    std::string error = "\"" + std::string(text) + "\" matches several places; add the state or the country:";
    for (size_t i = 0; i < candidates.size() && i < 20; ++i) error += "\n  " + Describe(candidates[i]);
    if (candidates.size() > 20) error += "\n  ...";
    return {candidates, error};
}

}  // namespace marsline
