/*
 * Builds a chart's text export in this order: the caption, the division's title, a blank line,
 * each personal-details line trimmed and indented by two spaces, another blank line, and then the
 * grid of the division's cells.
 */
#include "report/chart_text.h"

#include "base/text.h"
#include "base/version.h"
#include "report/reading_text.h"
#include "report/report_text.h"

namespace marsline {

std::string ChartTitle(Division division) {
    return std::string(DivisionName(division)) + " (" + std::string(DivisionCode(division)) + ")";
}

std::string ChartTextExport(const BirthData& birth, const Reading& reading, Division division) {
    std::string text = std::string(kProductCaption) + "\n" + ChartTitle(division) + "\n\n";
    for (const std::string& line : FillPersonalDetails(birth)) text += "  " + Trim(line) + "\n";
    text += "\n" + ChartGrid(reading, DivisionCells(reading, division));
    return text;
}

}  // namespace marsline
