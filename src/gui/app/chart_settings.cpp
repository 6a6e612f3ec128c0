/*
 * Keeps the chart style, colour and division in the user's Qt settings between runs.
 * ReadChartChoice starts from ChartChoice's defaults and replaces only values it recognises.
 * WriteChartChoice writes the same three keys, so a write followed by a read returns the choice.
 */
#include "gui/app/chart_settings.h"

#include <QSettings>

#include "gui/common/qt_text.h"

namespace marsline::gui {

namespace {

// Stored by word, not number, so that reordering the enumeration keeps what users chose.
constexpr std::pair<ChartStyle, const char*> kStyleWords[] = {
    {ChartStyle::South, "South"}, {ChartStyle::North, "North"}, {ChartStyle::East, "East"}};

}  // namespace

ChartChoice ReadChartChoice() {
    ChartChoice choice;
    QSettings settings(QStringLiteral("Marsline"), QStringLiteral("Marsline"));
    const QString style = settings.value(QStringLiteral("chart/style")).toString();
    // A stored word outside the table leaves the default style.
    for (const auto& [value, word] : kStyleWords) {
        if (style == QLatin1String(word)) choice.Style = value;
    }
    const QVariant colour = settings.value(QStringLiteral("chart/colour"));
    // Only a stored value changes the colour; a missing key keeps the default instead of reading
    // as false.
    if (colour.isValid()) choice.Colour = colour.toBool();
    if (const auto division = ParseDivision(Std(settings.value(QStringLiteral("chart/division")).toString()))) {
        choice.Shown = *division;
    }
    return choice;
}

void WriteChartChoice(const ChartChoice& choice) {
    QSettings settings(QStringLiteral("Marsline"), QStringLiteral("Marsline"));
    for (const auto& [value, word] : kStyleWords) {
        // A style missing from the table writes no style key, leaving any earlier value.
        if (choice.Style == value) settings.setValue(QStringLiteral("chart/style"), QLatin1String(word));
    }
    settings.setValue(QStringLiteral("chart/colour"), choice.Colour);
    settings.setValue(QStringLiteral("chart/division"), Qs(DivisionCode(choice.Shown)));
}

}  // namespace marsline::gui
