#pragma once

#include <array>
#include <string>

#include "astro/instant.h"
#include "vedic/chart_cells.h"
#include "vedic/manglik.h"
#include "vedic/planets.h"
#include "vedic/retrogrades.h"
#include "vedic/zodiac.h"

namespace marsline {

// Every value one calculation produces. Each step writes its own fields; a field
// a step cannot produce keeps what it held, as the application keeps one Reading.
struct Reading {
    // RunCalculation: the instant of birth, worked out once for every step.
    Instant Birth;
    // Sidereal longitudes in degrees by body slot, and each one's sign position
    // made once from it (CalcAscendant, CalcMoonPosition, CalcPlanetPositions).
    std::array<double, kBodyCount> Longitude{};
    std::array<SignPosition, kBodyCount> Position{};
    // CalcAscendant
    double AyanamsaOffset = 0;
    std::string AyanamsaSourceText, AscendantPosText, MidheavenPosText;
    // CalcMoonPosition: nakshatra 0..26 and sign 0..11, -1 before the first reading
    std::string MoonPosText;
    int MoonNakshatra = -1;
    int MoonSign = -1;
    // CalcPlanetPositions: "DD Sgn MM" by body slot; slot 11 stays empty
    std::array<std::string, 12> PlanetPosText;
    // MarkRetrogrades: Mercury, Venus, Mars, Jupiter, Saturn
    std::array<bool, kRetrogradePlanetCount> RetrogradeFlag{};
    // Driver
    int LagnaSign = -1;
    std::string AyanamsaText, AscendantText, MoonNakshatraName, MoonRashiName;
    // LookupNakshatraLordPada
    std::string NakshatraLord, NakshatraPada;
    // FillChartCells
    SignCells ChartCells;
    // CheckManglik: three lines from the Lagna, then three from the Moon; the
    // Venus lines apart, as they never enter the verdicts of the other two.
    std::array<std::string, 6> ManglikLines;
    std::array<std::string, 3> VenusManglikLines;
    // The facts behind them: Lagna, Moon, Venus.
    std::array<DoshaFacts, 3> Dosha{};

    bool IsRetrogradeSlot(int slot) const {
        return slot >= kMercury && slot <= kSaturn && RetrogradeFlag[slot - kMercury];
    }
};

}  // namespace marsline
