/*
 * Runs one calculation in a fixed order. The position steps fill the Reading first; the display
 * texts, chart cells and Manglik checks then read what those steps wrote.
 */
#include "entry/calculation.h"

#include "astro/ascendant.h"
#include "astro/moon.h"
#include "entry/chart_cells.h"
#include "vedic/manglik.h"
#include "vedic/nakshatra.h"
#include "vedic/planets.h"
#include "vedic/retrogrades.h"

namespace marsline {

void RunCalculation(const BirthData& b, Reading& r) {
    CalcAscendant(b, r);
    CalcMoonPosition(b, r);
    CalcPlanetPositions(b, r);
    MarkRetrogrades(b, r);

    // The ayanamsa text drops the first character of its source. The Lagna abbreviation is the
    // last three characters of AscendantPosText. AscendantText keeps its old value when no
    // Sanskrit name is found.
    if (!r.AyanamsaSourceText.empty()) r.AyanamsaText = r.AyanamsaSourceText.substr(1);
    if (r.AscendantPosText.size() >= 3)
        r.LagnaSignAbbreviation = r.AscendantPosText.substr(r.AscendantPosText.size() - 3);
    const std::string_view ascendantName = SanskritSignName(r.LagnaSignAbbreviation);
    if (!ascendantName.empty()) r.AscendantText = ascendantName;
    r.MoonNakshatraName = r.MoonNakshatra;
    r.MoonRashiName = r.MoonRashi;
    LookupNakshatraLordPada(r);

    FillChartCells(r);
    CheckManglik(r.PlanetPosText[kAscendant], ChartKind::LagnaChart, r);
    CheckManglik(r.PlanetPosText[kMoon], ChartKind::RashiChart, r);
}

}  // namespace marsline
