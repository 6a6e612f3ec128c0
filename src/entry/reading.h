#pragma once

#include <array>
#include <string>

namespace marsline {

// Body slots of the position tables.
enum BodySlot {
    kSun, kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kRahu, kKetu, kAscendant, kMidheaven
};
inline constexpr int kBodyCount = 11;

// Every value one calculation produces. Each step writes its own fields; a field
// a step cannot produce keeps what it held, as the application keeps one Reading.
struct Reading {
    // CalcAscendant
    double AyanamsaOffset = 0;
    std::string AyanamsaSourceText, AscendantPosText, MidheavenPosText;
    // CalcMoonPosition
    std::string MoonPosText, MoonNakshatra, MoonRashi;
    // CalcPlanetPositions
    std::array<std::string, 6> BodyLongText;  // Mercury, Venus, Sun, Mars, Jupiter, Saturn
    std::string RahuText, KetuText;
    std::array<std::string, 12> PlanetPosText;
    std::array<std::string, 11> PlanetSanskritName;
    // MarkRetrogrades: Mercury, Venus, Mars, Jupiter, Saturn
    std::array<bool, 5> RetrogradeFlag{};
    // Driver
    std::string AyanamsaText, LagnaSignAbbreviation, AscendantText;
    std::string MoonNakshatraName, MoonRashiName;
    // LookupNakshatraLordPada
    std::string NakshatraLord, NakshatraPada;
    // FillChartCells: lines joined by CR LF, Aries to Pisces
    std::array<std::string, 12> ChartCells;
    // CheckManglik: three lines from the Lagna, then three from the Moon
    std::array<std::string, 6> ManglikLines;
    // Sidereal longitudes in degrees by body slot, for the command line and tests
    std::array<double, kBodyCount> Longitude{};
};

}  // namespace marsline
