#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace marsline {

// One place of the built-in atlas.
struct Place {
    std::string Name, State, Country, CountryCode, TimeZone;  // UTF-8; TimeZone is the IANA name
    double Latitude = 0, Longitude = 0;                       // degrees, north and east positive
    unsigned Population = 0;
};

// Places whose name has a word starting with the query, ignoring case and accents;
// largest first.
std::vector<Place> SearchPlaces(std::string_view query, size_t limit = 50);

// "Name[, part...]": places whose name SearchPlaces finds for the first part and
// whose state or country contains every further part (ignoring case and accents);
// largest first.
std::vector<Place> ListPlaces(std::string_view text, size_t limit = 200);

// "Name[, part...]": the name as SearchPlaces finds it, and every further part
// contained (ignoring case and accents) in the state or the country.
struct PlaceLookup {
    std::vector<Place> Matches;  // exactly one: found
    std::string Error;           // nothing found, or several that nothing tells apart
};
PlaceLookup FindPlace(std::string_view text);

// Lower-case ASCII with accents removed, for comparisons.
std::string FoldForMatch(std::string_view utf8);
// Letters and single spaces only, accents removed: what the entry form accepts.
std::string PlainLetters(std::string_view utf8);

// Degrees to whole degrees and minutes, rounded to the nearest minute; the sign is dropped.
struct DegreesMinutes {
    int Degrees, Minutes;
};
DegreesMinutes ToDegreesMinutes(double degrees);

}  // namespace marsline
