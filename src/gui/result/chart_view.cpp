#include "gui/result/chart_view.h"

#include <QPainter>

#include "gui/common/ui_metrics.h"

namespace marsline::gui {

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picSouthRasi"));
    setFixedSize(Twips(5340), Twips(5355));
    // Empty until a reading comes: no Lagna to mark.
    picture_.AscendantSign = -1;
}

void ChartView::SetPicture(const ChartPicture& picture) {
    picture_ = picture;
    update();
}

void ChartView::SetStyle(ChartStyle style) {
    style_ = style;
    update();
}

void ChartView::SetColour(bool colour) {
    colour_ = colour;
    update();
}

QString ChartView::CellText(int sign) const {
    if (sign < 0 || sign > 11) return {};
    QStringList lines;
    if (sign == picture_.AscendantSign) lines << QStringLiteral("Asc");
    lines << picture_.Occupants[static_cast<size_t>(sign)];
    return lines.join(QLatin1Char('\n'));
}

QRectF ChartView::ChartArea() const {
    // The outline is drawn on the last row and column of pixels, not past them.
    return QRectF(0, 0, width() - 1, height() - 1);
}

std::vector<ChartTextItem> ChartView::Layout() const { return LayoutChart(style_, picture_, ChartArea()); }

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ChartBackground(colour_));
    PaintChart(painter, ChartArea(), style_, picture_, colour_);
}

}  // namespace marsline::gui
