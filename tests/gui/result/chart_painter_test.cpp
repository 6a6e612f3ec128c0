#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

#include "model/calculation.h"
#include "report/reading_text.h"
#include "gui/result/chart_painter.h"
#include "gui/result/chart_view.h"
#include "support/births.h"

using marsline::Division;
using marsline::Reading;
using marsline::gui::ChartPicture;
using marsline::gui::ChartStyle;
using marsline::gui::ChartTextItem;
using marsline::gui::LayoutChart;
using marsline::gui::PlacePolygon;
using Kind = marsline::gui::ChartTextItem::Kind;

Q_DECLARE_METATYPE(ChartStyle)
Q_DECLARE_METATYPE(ChartPicture)

namespace {

const QRectF kWindowArea(0, 0, 355, 356);  // what the result window's chart paints into

Reading Delhi() {
    Reading r;
    marsline::RunCalculation(marsline::test::Delhi1947(), r);
    return r;
}

const QStringList kSix = {"Surya", "Chandra", "Budha (R)", "Shukra (R)", "Mangala (R)", "Guru (R)"};
const QStringList kNine = kSix + QStringList{"Shani (R)", "Rahu", "Ketu"};

// Six planets and the Lagna in one sign, and the other three bodies crowded into another.
ChartPicture Crowded(int sign) {
    ChartPicture p;
    p.AscendantSign = sign;
    p.Occupants[static_cast<size_t>(sign)] = kSix;
    p.Occupants[static_cast<size_t>((sign + 1) % 12)] = {"Shani (R)", "Rahu", "Ketu"};
    p.Caption = QStringLiteral("Dwadasamsa");
    return p;
}

// The square the twelve places fill.
QRectF Square(ChartStyle style, const QRectF& area) {
    QRectF bounds;
    for (int place = 0; place < 12; ++place) bounds |= PlacePolygon(style, place, area).boundingRect();
    return bounds;
}

bool Within(const QPolygonF& polygon, const QRectF& rect) {
    for (const QPointF& p : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        if (!polygon.containsPoint(p, Qt::OddEvenFill)) return false;
    }
    return true;
}

double Area(const QPolygonF& polygon) {
    double twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

}  // namespace

class ChartPainterTest : public QObject {
    Q_OBJECT

private slots:
    // Each place stated on its own: a point well inside it, as a fraction of the square
    // the places fill, and the direction the places run round the centre.
    void placeTablesAreWhole_data() {
        QTest::addColumn<ChartStyle>("style");
        QTest::addColumn<QList<QPointF>>("probes");
        QTest::addColumn<int>("turn");  // +1 counter-clockwise on the screen, -1 clockwise
        // South Indian: (column, row) of the sign's cell in the 4 x 4 square, Aries second in the top row.
        const int south[12][2] = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                  {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}};
        QList<QPointF> southProbes;
        for (const auto& cell : south) southProbes << QPointF((cell[0] + 0.5) / 4, (cell[1] + 0.5) / 4);
        QTest::newRow("South Indian") << ChartStyle::South << southProbes << -1;
        // North Indian houses 1..12: the top diamond, the top-left triangles (upper, then left),
        // the left diamond, the bottom-left triangles, the bottom diamond, and so on round.
        QTest::newRow("North Indian") << ChartStyle::North
                                      << QList<QPointF>{{0.5, 0.25},     {0.25, 1 / 12.}, {1 / 12., 0.25},
                                                        {0.25, 0.5},     {1 / 12., 0.75}, {0.25, 11 / 12.},
                                                        {0.5, 0.75},     {0.75, 11 / 12.}, {11 / 12., 0.75},
                                                        {0.75, 0.5},     {11 / 12., 0.25}, {0.75, 1 / 12.}}
                                      << 1;
        // East Indian signs: Aries top middle; Taurus above the top-left corner's diagonal, Gemini below
        // it; Cancer left middle; Leo and Virgo the bottom-left corner's upper and lower triangles;
        // Libra bottom middle; Scorpio and Sagittarius the bottom-right corner's lower and upper ones;
        // Capricorn right middle; Aquarius and Pisces the top-right corner's lower and upper triangles.
        QTest::newRow("East Indian") << ChartStyle::East
                                     << QList<QPointF>{{0.5, 1 / 6.},    {0.25, 1 / 12.}, {1 / 12., 0.25},
                                                       {1 / 6., 0.5},    {1 / 12., 0.75}, {0.25, 11 / 12.},
                                                       {0.5, 5 / 6.},    {0.75, 11 / 12.}, {11 / 12., 0.75},
                                                       {5 / 6., 0.5},    {11 / 12., 0.25}, {0.75, 1 / 12.}}
                                     << 1;
    }
    void placeTablesAreWhole() {
        QFETCH(ChartStyle, style);
        QFETCH(QList<QPointF>, probes);
        QFETCH(int, turn);
        for (const QRectF& area : {kWindowArea, QRectF(10, 20, 600, 600)}) {
            const QRectF square = Square(style, area);
            double total = 0, turned = 0, previous = 0;
            for (int place = 0; place < 12; ++place) {
                const QPointF probe = square.topLeft() + QPointF(probes[place].x() * square.width(),
                                                                 probes[place].y() * square.height());
                for (int other = 0; other < 12; ++other) {
                    const bool inside = PlacePolygon(style, other, area).containsPoint(probe, Qt::OddEvenFill);
                    if (inside != (other == place)) {
                        QFAIL(qPrintable(QStringLiteral("place %1: probe %2 inside place %3")
                                             .arg(place)
                                             .arg(inside ? "is" : "is not")
                                             .arg(other)));
                    }
                }
                const QPolygonF polygon = PlacePolygon(style, place, area);
                total += Area(polygon);
                QPointF middle;
                for (const QPointF& p : polygon) middle += p / polygon.size();
                // Screen y runs down, so the angle is taken with y flipped.
                const double angle = std::atan2(square.center().y() - middle.y(), middle.x() - square.center().x());
                if (place > 0) turned += std::remainder(angle - previous, 2 * M_PI);
                previous = angle;
            }
            if (style == ChartStyle::South) total += square.width() * square.height() / 4;  // the centre block
            if (style == ChartStyle::East) total += square.width() * square.height() / 9;   // the centre cell
            // Whole-pixel grid lines may give a cell a pixel more or less than its share.
            QVERIFY(std::abs(total - square.width() * square.height()) < 2 * (square.width() + square.height()));
            // Eleven steps of a twelfth of a turn each, all the same way.
            QVERIFY2(std::abs(turned - turn * 2 * M_PI * 11 / 12) < 0.3, qPrintable(QString::number(turned)));
            QVERIFY(area.contains(square));
        }
    }

    // Charts to lay out in every style and in several sizes.
    void everyNameInItsPlace_data() {
        QTest::addColumn<ChartStyle>("style");
        QTest::addColumn<ChartPicture>("picture");
        QTest::addColumn<QRectF>("area");
        const Reading r = Delhi();
        const struct {
            const char* name;
            ChartPicture picture;
        } charts[] = {
            {"birth chart", marsline::gui::PictureOf(r, Division::D1)},
            {"navamsa", marsline::gui::PictureOf(r, Division::D9)},
            {"hora", marsline::gui::PictureOf(r, Division::D2)},
            {"six in Taurus", Crowded(1)},
            {"six in Cancer", Crowded(3)},
            {"six in Virgo", Crowded(5)},
            {"six in Pisces", Crowded(11)},
        };
        const struct {
            const char* name;
            ChartStyle style;
        } styles[] = {{"South", ChartStyle::South}, {"North", ChartStyle::North}, {"East", ChartStyle::East}};
        const struct {
            const char* name;
            QRectF area;
        } areas[] = {
            {"window", kWindowArea}, {"picture", QRectF(0, 0, 599, 599)}, {"page", QRectF(40, 60, 4000, 3000)}};
        for (const auto& s : styles) {
            for (const auto& c : charts) {
                for (const auto& a : areas) {
                    QTest::addRow("%s %s %s", s.name, c.name, a.name) << s.style << c.picture << a.area;
                }
            }
        }
    }
    void everyNameInItsPlace() {
        QFETCH(ChartStyle, style);
        QFETCH(ChartPicture, picture);
        QFETCH(QRectF, area);
        const std::vector<ChartTextItem> items = LayoutChart(style, picture, area);

        std::array<QStringList, 12> shown;
        int ascendants = 0, numbers = 0, captions = 0;
        for (const ChartTextItem& item : items) {
            if (item.What == Kind::Caption || item.What == Kind::StyleName) {
                ++captions;
                QVERIFY(area.contains(item.Rect));
                // In the middle of the South and East Indian charts, below the North Indian square.
                const QRectF square = Square(style, area);
                const double inner = style == ChartStyle::South ? 0.25 : 1 / 3.;
                const QRectF middle(square.left() + inner * square.width(), square.top() + inner * square.height(),
                                    (1 - 2 * inner) * square.width(), (1 - 2 * inner) * square.height());
                if (style == ChartStyle::North) {
                    QVERIFY(item.Rect.top() >= square.bottom());
                } else {
                    QVERIFY(middle.contains(item.Rect.center()));
                }
                continue;
            }
            const QPolygonF polygon = PlacePolygon(style, item.Place, area);
            QVERIFY2(polygon.containsPoint(item.Rect.center(), Qt::OddEvenFill), qPrintable(item.Text));
            // Wholly inside, so no text crosses a line.
            QVERIFY2(Within(polygon, item.Rect), qPrintable(item.Text));
            QCOMPARE(item.Sign, marsline::gui::SignOfPlace(style, item.Place, picture.AscendantSign));
            if (item.What == Kind::SignNumber) {
                ++numbers;
                QCOMPARE(item.Text, QString::number(item.Sign + 1));
            } else if (item.What == Kind::Ascendant) {
                ++ascendants;
                QCOMPARE(item.Text, QStringLiteral("Asc"));
                QCOMPARE(item.Sign, picture.AscendantSign);
            } else {
                shown[static_cast<size_t>(item.Sign)] << item.Text;
            }
        }
        QCOMPARE(numbers, 12);
        QCOMPARE(ascendants, 1);
        QCOMPARE(captions, 2);
        for (int sign = 0; sign < 12; ++sign) QCOMPARE(shown[sign], picture.Occupants[sign]);

        // No two texts overlap.
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                QVERIFY2(!items[i].Rect.intersects(items[j].Rect),
                         qPrintable(items[i].Text + QStringLiteral(" / ") + items[j].Text));
            }
        }
    }

    // Six planets and the Lagna in any place of the window's chart keep a readable size.
    void crowdedPlacesStayReadable_data() {
        QTest::addColumn<ChartStyle>("style");
        QTest::newRow("South") << ChartStyle::South;
        QTest::newRow("North") << ChartStyle::North;
        QTest::newRow("East") << ChartStyle::East;
    }
    void crowdedPlacesStayReadable() {
        QFETCH(ChartStyle, style);
        for (int sign = 0; sign < 12; ++sign) {
            for (int ascendant : {sign, (sign + 6) % 12}) {
                ChartPicture picture;
                picture.AscendantSign = ascendant;
                picture.Occupants[static_cast<size_t>(sign)] = kSix;
                for (const ChartTextItem& item : LayoutChart(style, picture, kWindowArea)) {
                    if (item.What != Kind::Occupant) continue;
                    QVERIFY2(item.Font.pixelSize() >= 8, qPrintable(QStringLiteral("sign %1: %2 px")
                                                                         .arg(sign)
                                                                         .arg(item.Font.pixelSize())));
                    QVERIFY(Within(PlacePolygon(style, item.Place, kWindowArea), item.Rect));
                }
            }
        }
    }

    // All nine bodies and the Lagna in one place: smaller, but still inside and apart.
    void nineBodiesInOnePlaceFit() {
        for (ChartStyle style : {ChartStyle::South, ChartStyle::North, ChartStyle::East}) {
            for (int sign = 0; sign < 12; ++sign) {
                ChartPicture picture;
                picture.AscendantSign = sign;
                picture.Occupants[static_cast<size_t>(sign)] = kNine;
                const std::vector<ChartTextItem> items = LayoutChart(style, picture, kWindowArea);
                for (size_t i = 0; i < items.size(); ++i) {
                    if (items[i].Place < 0) continue;
                    QVERIFY(Within(PlacePolygon(style, items[i].Place, kWindowArea), items[i].Rect));
                    QVERIFY(items[i].Font.pixelSize() >= 6);
                    for (size_t j = i + 1; j < items.size(); ++j) QVERIFY(!items[i].Rect.intersects(items[j].Rect));
                }
            }
        }
    }

    // North Indian house n holds the (asc + n - 1)th sign; South and East keep their signs fixed.
    void housesFollowTheLagna() {
        for (int ascendant = 0; ascendant < 12; ++ascendant) {
            ChartPicture picture;
            picture.AscendantSign = ascendant;
            for (ChartStyle style : {ChartStyle::South, ChartStyle::North, ChartStyle::East}) {
                for (const ChartTextItem& item : LayoutChart(style, picture, kWindowArea)) {
                    if (item.What == Kind::SignNumber) {
                        const int sign = style == ChartStyle::North ? (ascendant + item.Place) % 12 : item.Place;
                        QCOMPARE(item.Text, QString::number(sign + 1));
                        QCOMPARE(marsline::gui::PlaceOfSign(style, sign, ascendant), item.Place);
                    }
                    if (item.What == Kind::Ascendant) {
                        QCOMPARE(item.Place, style == ChartStyle::North ? 0 : ascendant);
                    }
                }
            }
        }
    }

    // The divisional picture of the Delhi reading, and its birth chart as the window's cells show it.
    void pictureOfTheDelhiReading() {
        const Reading r = Delhi();
        const ChartPicture navamsa = marsline::gui::PictureOf(r, Division::D9);
        QCOMPARE(navamsa.Caption, QStringLiteral("Navamsa"));
        QCOMPARE(navamsa.AscendantSign, 11);
        QVERIFY(navamsa.Occupants[4].contains(QStringLiteral("Chandra")));
        QVERIFY(navamsa.Occupants[8].contains(QStringLiteral("Mangala")));

        // The birth chart holds what the cells of the text grid and the JSON list.
        const ChartPicture rasi = marsline::gui::PictureOf(r, Division::D1);
        QCOMPARE(rasi.Caption, QStringLiteral("Rasi"));
        for (int sign = 0; sign < 12; ++sign) {
            QStringList lines;
            for (const std::string& line : marsline::CellLines(r, sign)) lines << QString::fromStdString(line).trimmed();
            const bool ascendant = !lines.isEmpty() && lines.constFirst() == QLatin1String("Asc");
            QCOMPARE(rasi.AscendantSign == sign, ascendant);
            if (ascendant) lines.removeFirst();
            QCOMPARE(rasi.Occupants[sign], lines);
        }
    }

    // Black on white leaves no colour; in colour the chart keeps to its area.
    void colourAndBlackOnWhite() {
        const ChartPicture picture = marsline::gui::PictureOf(Delhi(), Division::D9);
        for (ChartStyle style : {ChartStyle::South, ChartStyle::North, ChartStyle::East}) {
            for (bool colour : {false, true}) {
                QImage image(420, 420, QImage::Format_RGB32);
                image.fill(QColor(0, 0, 255));
                QPainter painter(&image);
                const QRect area(30, 30, 359, 359);
                marsline::gui::PaintChart(painter, area, style, picture, colour);
                painter.end();
                bool coloured = false, outside = false;
                for (int y = 0; y < image.height(); ++y) {
                    for (int x = 0; x < image.width(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        // A pen on the area's edge may reach one pixel past it.
                        if (!area.adjusted(-1, -1, 1, 1).contains(x, y)) outside |= c != QColor(0, 0, 255);
                        if (area.contains(x, y)) coloured |= c.red() != c.green() || c.green() != c.blue();
                    }
                }
                QVERIFY(!outside);
                QCOMPARE(coloured, colour);
            }
        }
    }
};

QTEST_MAIN(ChartPainterTest)
#include "chart_painter_test.moc"
