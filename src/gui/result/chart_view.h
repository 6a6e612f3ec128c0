#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "gui/result/chart_painter.h"

namespace marsline::gui {

// The chart of the result window (picSouthRasi), drawn by PaintChart: the birth
// chart or a division, in any style, in colour or black on white. The South
// Indian chart in colour is the default.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void SetPicture(const ChartPicture& picture);
    void SetStyle(ChartStyle style);
    void SetColour(bool colour);

    const ChartPicture& Picture() const { return picture_; }
    ChartStyle Style() const { return style_; }
    bool Colour() const { return colour_; }

    // The lines shown for a sign, "Asc" first where it stands, joined by "\n".
    QString CellText(int sign) const;
    // Every text as drawn, in the widget's coordinates.
    std::vector<ChartTextItem> Layout() const;
    // The area the chart fills.
    QRectF ChartArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartPicture picture_;
    ChartStyle style_ = ChartStyle::South;
    bool colour_ = true;
};

}  // namespace marsline::gui
