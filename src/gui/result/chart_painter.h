#pragma once

#include <QColor>
#include <QFont>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "model/reading.h"
#include "vedic/divisions.h"

class QPainter;

namespace marsline::gui {

enum class ChartStyle { South, North, East };

// What a chart shows, whatever its style.
// What the user chose to see: the style, colour or black on white, and the division.
struct ChartChoice {
    ChartStyle Style = ChartStyle::South;
    bool Colour = true;
    Division Shown = Division::D1;
};

struct ChartPicture {
    std::array<QStringList, 12> Occupants;  // by sign, Aries first: names as displayed ("Budha (R)")
    int AscendantSign = 0;                  // 0..11; -1 for an empty chart with no Lagna to mark
    QString Caption = QStringLiteral("Rasi");
};

// One text of a laid-out chart, in the coordinates of the area it was laid out in.
struct ChartTextItem {
    enum class Kind { Occupant, Ascendant, SignNumber, Caption, StyleName };
    Kind What = Kind::Occupant;
    QString Text;
    QRectF Rect;
    QFont Font;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
    int Place = -1;  // see PlacePolygon; -1 for the caption texts
    int Sign = -1;   // the sign of that place
};

// "South Indian", "North Indian", "East Indian".
QString StyleName(ChartStyle style);

// The twelve places of a style are numbered 0..11: South and East Indian by the
// sign they are fixed to (0 Aries), North Indian by house less one (0 is house 1,
// the Lagna's). A North Indian chart without a Lagna starts at Aries.
int PlaceOfSign(ChartStyle style, int sign, int ascendantSign);
int SignOfPlace(ChartStyle style, int place, int ascendantSign);

// The outline of a place when the chart fills the area, for tests and hit-testing.
QPolygonF PlacePolygon(ChartStyle style, int place, const QRectF& area);

// Every text of the chart with its font and rectangle; PaintChart draws these.
// Texts shrink, and crowded places wrap into columns, so that nothing crosses a line.
std::vector<ChartTextItem> LayoutChart(ChartStyle style, const ChartPicture& picture, const QRectF& area);

// The colour round and behind the chart.
QColor ChartBackground(bool colour);

// Draws the chart into the area: in the window's colours, or black on white.
void PaintChart(QPainter& painter, const QRectF& area, ChartStyle style, const ChartPicture& picture, bool colour);

// The chart of a reading in a division: Sun to Ketu by their sidereal longitudes,
// with the division's own Lagna and its name as the caption.
ChartPicture PictureOf(const Reading& reading, Division division);

}  // namespace marsline::gui
