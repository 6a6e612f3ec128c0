#include "gui/result/chart_view.h"

#include <QLabel>
#include <QPainter>

#include "gui/common/ui_metrics.h"

namespace marsline::gui {

namespace {

// Row and column of each sign, Aries first; going clockwise from the second
// cell of the top row the signs follow the zodiac.
constexpr std::array<QPoint, 12> kCells = {
    QPoint(1, 0), QPoint(2, 0), QPoint(3, 0),  // Aries, Taurus, Gemini (x = column, y = row)
    QPoint(3, 1), QPoint(3, 2), QPoint(3, 3),  // Cancer, Leo, Virgo
    QPoint(2, 3), QPoint(1, 3), QPoint(0, 3),  // Libra, Scorpio, Sagittarius
    QPoint(0, 2), QPoint(0, 1), QPoint(0, 0),  // Capricorn, Aquarius, Pisces
};

const QColor kAmber(0xFF, 0xD3, 0x7A);
const QColor kCentre(0xFF, 0xE7, 0xB0);
const QColor kLine(0x5A, 0x32, 0x0A);

}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picSouthRasi"));
    setFixedSize(Twips(5340), Twips(5355));
    for (int sign = 0; sign < 12; ++sign) {
        const QRect cell = CellRect(sign);

        auto* occupants = new QLabel(this);
        occupants->setObjectName(QStringLiteral("lblPlanets%1").arg(sign));
        occupants->setFont(UiFont(8.25));
        occupants->setAttribute(Qt::WA_TranslucentBackground);
        occupants->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        occupants->move(cell.left() + Twips(330), cell.top() + 2);
        occupants->adjustSize();
        lblPlanets_[sign] = occupants;

        auto* number = new QLabel(QString::number(sign + 1), this);
        number->setObjectName(QStringLiteral("lblSouthPosition%1").arg(sign));
        number->setFont(UiFont(7));
        number->setAttribute(Qt::WA_TranslucentBackground);
        number->adjustSize();
        number->move(cell.right() - Twips(150) - number->width(), cell.bottom() - Twips(60) - number->height());
        lblSouthPosition_[sign] = number;
    }
}

QPoint ChartView::CellOf(int sign) {
    const QPoint p = kCells[static_cast<size_t>(sign)];
    return {p.y(), p.x()};
}

QRect ChartView::CellRect(int sign) const {
    const QPoint p = kCells[static_cast<size_t>(sign)];
    const int x0 = p.x() * (width() - 1) / 4, x1 = (p.x() + 1) * (width() - 1) / 4;
    const int y0 = p.y() * (height() - 1) / 4, y1 = (p.y() + 1) * (height() - 1) / 4;
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void ChartView::SetCells(const std::array<std::vector<std::string>, 12>& cells) {
    for (int sign = 0; sign < 12; ++sign) {
        QStringList lines;
        for (const std::string& line : cells[static_cast<size_t>(sign)]) {
            lines << QString::fromUtf8(line.data(), static_cast<int>(line.size()));
        }
        lblPlanets_[sign]->setText(lines.join(QLatin1Char('\n')));
        lblPlanets_[sign]->adjustSize();
    }
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width() - 1, h = height() - 1;
    p.fillRect(rect(), kAmber);
    const QRect centre(QPoint(w / 4, h / 4), QPoint(3 * w / 4, 3 * h / 4));
    p.fillRect(centre, kCentre);

    p.setPen(QPen(kLine, 1));
    p.drawRect(0, 0, w, h);
    for (int i = 1; i < 4; ++i) {
        const int x = i * w / 4, y = i * h / 4;
        // The inner lines stop at the undivided centre block.
        if (i == 2) {
            p.drawLine(x, 0, x, h / 4);
            p.drawLine(x, 3 * h / 4, x, h);
            p.drawLine(0, y, w / 4, y);
            p.drawLine(3 * w / 4, y, w, y);
        } else {
            p.drawLine(x, 0, x, h);
            p.drawLine(0, y, w, y);
        }
    }

    // The centre carries only a decoration: the chart's name.
    p.setPen(kLine);
    QFont title = UiFont(12, true);
    p.setFont(title);
    const QRect upper(centre.left(), centre.top(), centre.width(), centre.height() / 2);
    p.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Rasi"));
    p.setFont(UiFont(8.25));
    const QRect lower(centre.left(), centre.center().y() + 4, centre.width(), centre.height() / 2 - 4);
    p.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("South Indian"));
}

}  // namespace marsline::gui
