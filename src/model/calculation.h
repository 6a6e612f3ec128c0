#pragma once

#include "model/birth_data.h"
#include "model/reading.h"

namespace marsline {

// The steps, in the order RunCalculation takes them. Each reads the instant of
// birth from r.Birth and what earlier steps wrote.
void CalcAscendant(const BirthData& b, Reading& r);
void CalcMoonPosition(Reading& r);
void CalcPlanetPositions(Reading& r);
void MarkRetrogrades(Reading& r);
void LookupNakshatraLordPada(Reading& r);
void FillChartCells(Reading& r);
void CheckManglik(DoshaReference kind, Reading& r);

// The fixed order of steps for one validated entry.
void RunCalculation(const BirthData& b, Reading& r);

}  // namespace marsline
