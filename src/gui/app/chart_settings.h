#pragma once

#include "gui/result/chart_painter.h"

namespace marsline::gui {

// The chart choice remembered between runs, in the user's settings of the
// program (organisation and application "Marsline"). A missing or unknown
// value reads as the default: South Indian, in colour, the birth chart.
ChartChoice ReadChartChoice();
void WriteChartChoice(const ChartChoice& choice);

}  // namespace marsline::gui
