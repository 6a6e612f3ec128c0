#pragma once

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;

namespace marsline::gui {

// The birth chart in the South Indian arrangement (picSouthRasi): twelve cells
// round a 4 x 4 square, each fixed to one sign, with the occupants listed
// downward from the top of the cell.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    // The lines of each cell, Aries..Pisces.
    void SetCells(const std::array<std::vector<std::string>, 12>& cells);

    // Row and column (0-based) of a sign's cell.
    static QPoint CellOf(int sign);
    QRect CellRect(int sign) const;

    QLabel* CellLabel(int sign) const { return lblPlanets_[sign]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 12> lblPlanets_{};
    std::array<QLabel*, 12> lblSouthPosition_{};
};

}  // namespace marsline::gui
