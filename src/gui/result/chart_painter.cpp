/*
 * Lays out and paints a sign chart in the South, North or East Indian style into any rectangle,
 * scaling its texts from a reference size. Places are polygons taken from fixed tables on a 4 x 4
 * grid, a unit square or a 3 x 3 grid. Grid maps them to the area so that lines fall on whole
 * pixels. LayoutChart visits the twelve places: RulesOf says where each sign number sits and where
 * the occupants aim, then Fit and Flow search font sizes and row positions until the names lie
 * inside the polygon clear of the number. The caption and style name come last. PaintChart draws
 * background and lines and then the texts LayoutChart returns. PictureOf builds the ChartPicture
 * from a Reading.
 */
#include "gui/result/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>

#include "gui/common/qt_text.h"
#include "gui/common/ui_metrics.h"
#include "report/reading_text.h"

namespace marsline::gui {

namespace {

// Background in colour, the centre block and North angular houses, the East ascendant's place, and
// lines plus titles in colour.
const QColor kAmber(0xFF, 0xD3, 0x7A);
const QColor kCentre(0xFF, 0xE7, 0xB0);
const QColor kLagna(0xFF, 0xB8, 0x5C);
const QColor kLine(0x5A, 0x32, 0x0A);

// The area the window's chart paints into; its texts keep their sizes there.
const QSizeF kReference(Twips(5340) - 1, Twips(5355) - 1);

// Pixel sizes of the texts at the reference size.
constexpr double kOccupantPx = 11, kNumberPx = 9, kCaptionPx = 16, kStylePx = 11;
// Crowded places shrink their text down to this, and no further.
constexpr double kSmallestOccupantPx = 6;

// South Indian cells as (column, row), Aries first, clockwise from the second cell of the top row.
constexpr std::array<std::array<int, 2>, 12> kSouthCells = {{
    {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0},
}};

using Shape = std::vector<QPointF>;  // corners on the unit square

// North Indian houses 1..12, counter-clockwise from the top diamond.
const std::array<Shape, 12> kNorthHouses = {{
    {{0.5, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.25}},
    {{0, 0}, {0.25, 0.25}, {0.5, 0}},
    {{0, 0}, {0, 0.5}, {0.25, 0.25}},
    {{0, 0.5}, {0.25, 0.75}, {0.5, 0.5}, {0.25, 0.25}},
    {{0, 0.5}, {0, 1}, {0.25, 0.75}},
    {{0, 1}, {0.5, 1}, {0.25, 0.75}},
    {{0.5, 1}, {0.75, 0.75}, {0.5, 0.5}, {0.25, 0.75}},
    {{0.5, 1}, {1, 1}, {0.75, 0.75}},
    {{1, 1}, {1, 0.5}, {0.75, 0.75}},
    {{1, 0.5}, {0.75, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
    {{1, 0.5}, {1, 0}, {0.75, 0.25}},
    {{1, 0}, {0.5, 0}, {0.75, 0.25}},
}};
// The corner of each house nearest the centre: its sign number sits there.
constexpr std::array<std::array<double, 2>, 12> kNorthInner = {{
    {0.5, 0.5}, {0.25, 0.25}, {0.25, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.25, 0.75},
    {0.5, 0.5}, {0.75, 0.75}, {0.75, 0.75}, {0.5, 0.5}, {0.75, 0.25}, {0.75, 0.25},
}};

// East Indian places on a 3 x 3 grid (thirds), Aries first, counter-clockwise
// from the top middle; each corner cell is cut by its outer-to-inner diagonal.
const std::array<Shape, 12> kEastPlaces = {{
    {{1, 0}, {2, 0}, {2, 1}, {1, 1}},  // Aries
    {{0, 0}, {1, 0}, {1, 1}},          // Taurus
    {{0, 0}, {1, 1}, {0, 1}},          // Gemini
    {{0, 1}, {1, 1}, {1, 2}, {0, 2}},  // Cancer
    {{0, 2}, {1, 2}, {0, 3}},          // Leo
    {{1, 2}, {1, 3}, {0, 3}},          // Virgo
    {{1, 2}, {2, 2}, {2, 3}, {1, 3}},  // Libra
    {{2, 2}, {3, 3}, {2, 3}},          // Scorpio
    {{2, 2}, {3, 2}, {3, 3}},          // Sagittarius
    {{2, 1}, {3, 1}, {3, 2}, {2, 2}},  // Capricorn
    {{2, 1}, {3, 0}, {3, 1}},          // Aquarius
    {{2, 0}, {3, 0}, {2, 1}},          // Pisces
}};

// The smaller ratio keeps the chart's proportions in a non-square area. An area as tall as the
// reference but twice as wide still gives 1.
double ScaleOf(const QRectF& area) {
    return std::min(area.width() / kReference.width(), area.height() / kReference.height());
}

QFont FontPx(double px, bool bold = false) {
    QFont font = UiFont(8.25, bold);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    return font;
}

// A grid line: whole pixels from the area's corner, as the window always drew them.
double Grid(double origin, double length, int i, int n) { return origin + std::floor(length * i / n + 1e-9); }

// North Indian: the square, with the caption below it.
struct NorthFrame {
    // Square holds the chart; Caption is the full-width strip directly under it, as tall as
    // CaptionHeight.
    QRectF Square, Caption;
};

// Room for the bold caption line, the style-name line and 6 scaled pixels between and around them.
double CaptionHeight(double scale) {
    return QFontMetricsF(FontPx(kCaptionPx * scale, true)).height() + QFontMetricsF(FontPx(kStylePx * scale)).height() +
           6 * scale;
}

// Takes the square's side as the smaller of the width and the height left after the strip, floored
// and never negative. The square and strip together are centred. A 400 x 300 area with a 40-pixel
// strip gives side 260, left 70, top 0.
NorthFrame NorthFrameOf(const QRectF& area) {
    const double strip = CaptionHeight(ScaleOf(area));
    const double side = std::floor(std::max(0.0, std::min(area.width(), area.height() - strip)));
    const double left = std::floor(area.left() + (area.width() - side) / 2);
    const double top = std::floor(area.top() + (area.height() - side - strip) / 2);
    return {QRectF(left, top, side, side), QRectF(area.left(), top + side, area.width(), strip)};
}

// The sign indexes kSouthCells directly, so it must be 0..11. Both edges come from Grid, so
// neighbouring cells share exactly the same line.
QRectF SouthCell(int sign, const QRectF& area) {
    const auto [col, row] = kSouthCells[static_cast<size_t>(sign)];
    const double x0 = Grid(area.left(), area.width(), col, 4), x1 = Grid(area.left(), area.width(), col + 1, 4);
    const double y0 = Grid(area.top(), area.height(), row, 4), y1 = Grid(area.top(), area.height(), row + 1, 4);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The middle cell of the 3 x 3 grid, on the same whole-pixel lines as PaintChart's East grid.
QRectF EastCentre(const QRectF& area) {
    return QRectF(QPointF(Grid(area.left(), area.width(), 1, 3), Grid(area.top(), area.height(), 1, 3)),
                  QPointF(Grid(area.left(), area.width(), 2, 3), Grid(area.top(), area.height(), 2, 3)));
}

// The mean of the vertices, not the area's centroid. An empty polygon gives the origin because the
// divisor is held at 1.
QPointF Centroid(const QPolygonF& polygon) {
    QPointF sum;
    for (const QPointF& p : polygon) sum += p;
    return sum / std::max<qsizetype>(1, polygon.size());
}

// Whether a rectangle lies inside a convex polygon, at least margin from every edge.
bool Inside(const QPolygonF& polygon, const QRectF& rect, double margin) {
    // The shoelace sum's sign tells which way the polygon runs, so each edge's distance is
    // measured towards the inside whichever the winding.
    double twiceArea = 0;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % n];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    const double orientation = twiceArea < 0 ? -1 : 1;
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % n];
        const QPointF edge = b - a;
        const double length = std::hypot(edge.x(), edge.y());
        // A repeated vertex makes a zero-length edge with no direction; it is skipped rather than
        // divided by.
        if (length <= 0) continue;
        for (const QPointF& c : corners) {
            const QPointF v = c - a;
            // Each edge is a half-plane. A corner nearer the edge line than margin, or beyond it,
            // fails, which is enough only because the polygon is convex.
            if (orientation * (edge.x() * v.y() - edge.y() * v.x()) / length < margin) return false;
        }
    }
    return true;
}

// Any overlap with any obstacle rejects the rectangle; an empty list accepts everything.
bool Clear(const QRectF& rect, const std::vector<QRectF>& obstacles) {
    return std::none_of(obstacles.begin(), obstacles.end(), [&](const QRectF& o) { return o.intersects(rect); });
}

// The horizontal room of a convex polygon at height y: [left, right], or nothing.
std::optional<std::pair<double, double>> Span(const QPolygonF& polygon, double y) {
    // Collects the x where each edge crosses height y, with both ends of a horizontal edge. A y
    // outside every edge gives nullopt. The unit diamond (0.5,0),(0,0.5),(0.5,1),(1,0.5) at y 0.25
    // gives [0.25, 0.75].
    std::optional<std::pair<double, double>> span;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = polygon[i], b = polygon[(i + 1) % n];
        if (y < std::min(a.y(), b.y()) || y > std::max(a.y(), b.y())) continue;
        const auto take = [&span](double x) {
            if (!span) span = std::make_pair(x, x);
            span->first = std::min(span->first, x);
            span->second = std::max(span->second, x);
        };
        if (a.y() == b.y()) {
            take(a.x());
            take(b.x());
        } else {
            take(a.x() + (y - a.y()) / (b.y() - a.y()) * (b.x() - a.x()));
        }
    }
    return span;
}

// How the names of one place are set: the rows' alignment about Target.x, and
// whether Target.y is the block's middle or its top.
struct Setting {
    // Obstacles are rectangles no name may overlap, normally the sign number; Margin is the least
    // distance from the outline's edges.
    QPolygonF Outline;
    std::vector<QRectF> Obstacles;
    QPointF Target;
    bool ByCentre = true;
    Qt::Alignment Align = Qt::AlignHCenter;
    double Margin = 1;
};

// Names flowed into rows from the given top, as many to a row as the place is wide
// there (at most perRow); the rectangle of each name, or nothing if they do not all fit.
std::optional<std::vector<QRectF>> Flow(const QStringList& names, const QFont& font, int perRow, const Setting& setting,
                                        double top, double anchorX) {
    // The gap between names on a row is the width of two spaces in this font.
    const QFontMetricsF metrics(font);
    const double height = metrics.height(), gap = metrics.horizontalAdvance(QStringLiteral("  "));
    const double bottom = setting.Outline.boundingRect().bottom();
    const double inset = setting.Margin * 1.5;
    std::vector<double> widths;
    for (const QString& name : names) {
        // The larger of advance and ink extent, rounded up plus one pixel, so a glyph that
        // overhangs its advance is not cut off.
        widths.push_back(std::ceil(std::max(metrics.horizontalAdvance(name), metrics.boundingRect(name).right()) + 1));
    }
    std::vector<QRectF> rects;
    double y = top;
    // Whole pixels from line to line, as a label spaces its lines. Where that rounds below the
    // font's height a line's box is cut to the step: its descent then reaches under a pixel into
    // the next line's box, where there is only the space above the letters.
    const double step = std::round(metrics.lineSpacing());
    const double box = std::min(height, step);
    for (size_t i = 0; i < widths.size(); y += step) {
        // A row must end above the place's lowest point, or the names do not fit from this top.
        if (y + height > bottom) return std::nullopt;
        // The room is the narrower of the spans just above and just below the row. In a convex
        // polygon the width over a band is least at one of its ends, so the whole row fits between
        // them.
        const auto upper = Span(setting.Outline, y - setting.Margin);
        const auto lower = Span(setting.Outline, y + height + setting.Margin);
        if (!upper || !lower) return std::nullopt;
        double left = std::max(upper->first, lower->first) + inset;
        double right = std::min(upper->second, lower->second) - inset;
        for (const QRectF& o : setting.Obstacles) {
            // Obstacles outside this row's band or outside its current room are ignored.
            if (o.top() >= y + height || o.bottom() <= y || o.right() <= left || o.left() >= right) continue;
            // Keep the wider side of the obstacle.
            if (o.left() - left >= right - o.right()) {
                right = o.left();
            } else {
                left = o.right();
            }
        }
        size_t count = 0;
        double rowWidth = 0;
        // Greedy: names join the row while the row, with gaps, stays within the room and under
        // perRow.
        while (i + count < widths.size() && static_cast<int>(count) < perRow) {
            const double wider = rowWidth + (count ? gap : 0) + widths[i + count];
            if (wider > right - left) break;
            rowWidth = wider;
            ++count;
        }
        // The next name alone does not fit here, so this top fails as a whole.
        if (count == 0) return std::nullopt;
        double x = anchorX - rowWidth / 2;
        if (setting.Align & Qt::AlignLeft) x = anchorX;
        if (setting.Align & Qt::AlignRight) x = anchorX - rowWidth;
        // The row starts where Align and anchorX put it, then is pushed back into [left, right -
        // rowWidth].
        x = std::max(left, std::min(x, right - rowWidth));
        for (size_t k = 0; k < count; ++k, ++i) {
            const QRectF rect(x, y, widths[i], box);
            // The span test checks only the band's edges, so each name is tested again against the
            // whole outline and the obstacles.
            if (!Inside(setting.Outline, rect, setting.Margin) || !Clear(rect, setting.Obstacles)) return std::nullopt;
            rects.push_back(rect);
            x += widths[i] + gap;
        }
    }
    return rects;
}

// The flow that comes nearest the target, trying tops down the place.
std::optional<std::vector<QRectF>> Fit(const QStringList& names, const QFont& font, int perRow,
                                       const Setting& setting) {
    // Tries candidate tops and keeps the flow whose middle (or top, when not ByCentre) is nearest
    // Target.y; on a tie the earlier, higher top stays.
    const QFontMetricsF metrics(font);
    const QRectF bounds = setting.Outline.boundingRect();
    std::optional<std::vector<QRectF>> best;
    double bestDistance = 0;
    const auto consider = [&](double top, double anchorX) {
        auto rects = Flow(names, font, perRow, setting, top, anchorX);
        if (!rects) return;
        const double blockBottom = rects->back().bottom();
        const double y = setting.ByCentre ? (top + blockBottom) / 2 : top;
        const double distance = std::abs(y - setting.Target.y());
        if (!best || distance < bestDistance) {
            best = std::move(rects);
            bestDistance = distance;
        }
    };
    // A top-left target is tried at exactly that point first. Only if it fails, and always for a
    // centred target, 65 tops are scanned from the place's top down to one line height above its
    // bottom.
    if (!setting.ByCentre) consider(setting.Target.y(), setting.Target.x());
    if (!best) {
        constexpr int kSteps = 64;
        const double span = bounds.height() - metrics.height();
        for (int i = 0; i <= kSteps; ++i) consider(bounds.top() + span * i / kSteps, setting.Target.x());
    }
    if (!best) return best;
    if (setting.Align & Qt::AlignHCenter) {
        // Rows pushed off the middle by a side move the others with them, so all share one middle.
        double shift = 0;
        for (size_t i = 0; i < best->size();) {
            size_t last = i;
            while (last + 1 < best->size() && (*best)[last + 1].top() == (*best)[i].top()) ++last;
            const double offset = ((*best)[i].left() + (*best)[last].right()) / 2 - setting.Target.x();
            if (std::abs(offset) > std::abs(shift)) shift = offset;
            i = last + 1;
        }
        if (std::abs(shift) > 0.5) {
            if (auto moved = Flow(names, font, perRow, setting, best->front().top(), setting.Target.x() + shift)) {
                return moved;
            }
        }
        return best;
    }
    // Rows set against one side line up with the row that had to move furthest.
    double edge = setting.Align & Qt::AlignLeft ? best->front().left() : best->front().right();
    for (const QRectF& r : *best) {
        edge = setting.Align & Qt::AlignLeft ? std::min(edge, r.left()) : std::max(edge, r.right());
    }
    if (auto aligned = Flow(names, font, perRow, setting, best->front().top(), edge)) return aligned;
    return best;
}

// How a style places the texts of one place.
struct PlaceRules {
    // The place's polygon in the area's coordinates, as PlacePolygon gives it.
    QPolygonF Outline;
    QRectF Number;          // the sign number's rectangle
    QPointF Target;         // where the occupants should go
    bool ByCentre = true;   // Target is the block's centre, else its top-left corner
    // Only its horizontal part is used when the names are flowed.
    Qt::Alignment Align = Qt::AlignHCenter | Qt::AlignTop;
    // A triangle's crowd goes against its widest side instead: rows aligned to SideTarget.x.
    Qt::Alignment SideAlign = {};
    QPointF SideTarget;
};

// Only the size is kept; each style positions the rectangle itself.
QRectF NumberSize(const QString& text, const QFont& font) {
    // Whole pixels, measured as a label measures its text.
    const QRect bounds =
        QFontMetrics(font).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text);
    return QRectF(0, 0, bounds.width(), bounds.height());
}

// The number slides from the given corner towards the middle of the place until it fits.
QRectF NumberNear(const QPolygonF& outline, const QPointF& corner, const QRectF& size, double margin) {
    // Tries 41 positions on the line from the corner (i = 0) to the centroid (i = 40). The first
    // that lies inside with margin wins, and if none does, the number is centred on the centroid
    // regardless.
    const QPointF middle = Centroid(outline);
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const QPointF at = corner + (middle - corner) * (static_cast<double>(i) / kSteps);
        const QRectF rect(at - QPointF(size.width() / 2, size.height() / 2), size.size());
        if (Inside(outline, rect, margin)) return rect;
    }
    return QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size.size());
}

PlaceRules RulesOf(ChartStyle style, int place, const QRectF& area, const QString& number, const QFont& numberFont,
                   double scale) {
    PlaceRules rules;
    rules.Outline = PlacePolygon(style, place, area);
    const QRectF size = NumberSize(number, numberFont);
    // Distance the sign number keeps from the place's edges.
    const double margin = 2 * scale;
    switch (style) {
        case ChartStyle::South: {
            // The window's places: number at the bottom right, occupants from the top left, listed downward.
            const QRectF cell = SouthCell(place, area);
            // South numbers sit at the cell's bottom right, inset by Twips(150) across and
            // Twips(60) up at this scale.
            rules.Number = QRectF(cell.right() - Twips(150) * scale - size.width(),
                                  cell.bottom() - Twips(60) * scale - size.height(), size.width(), size.height());
            rules.Target = QPointF(cell.left() + Twips(330) * scale, cell.top() + 2 * scale);
            rules.ByCentre = false;
            rules.Align = Qt::AlignLeft | Qt::AlignTop;
            break;
        }
        case ChartStyle::North: {
            const QRectF square = NorthFrameOf(area).Square;
            // The table index is the place, so the number starts at that house's innermost corner.
            const auto [u, v] = kNorthInner[static_cast<size_t>(place)];
            const QPointF inner(square.left() + u * square.width(), square.top() + v * square.height());
            rules.Number = NumberNear(rules.Outline, inner, size, margin);
            rules.Target = Centroid(rules.Outline);
            // The side triangles are tall and narrow at the apex: their lines keep to the outer edge.
            if (place == 2 || place == 4) {
                rules.SideAlign = Qt::AlignLeft;
                rules.SideTarget = QPointF(square.left(), rules.Target.y());
            }
            if (place == 8 || place == 10) {
                rules.SideAlign = Qt::AlignRight;
                rules.SideTarget = QPointF(square.right(), rules.Target.y());
            }
            break;
        }
        case ChartStyle::East: {
            const QPolygonF& outline = rules.Outline;
            // Four corners mark the squares at the middle of each edge and the centre-adjacent
            // places; the three-cornered ones are the chart's corner triangles.
            if (outline.size() == 4) {
                const QRectF cell = outline.boundingRect();
                rules.Number = QRectF(cell.right() - Twips(150) * scale - size.width(),
                                      cell.bottom() - Twips(60) * scale - size.height(), size.width(), size.height());
                rules.Target = cell.center();
            } else {
                // A triangle: its number in the chart's corner, which is too narrow for names; a
                // crowd of names against the upright side at the right angle, where it is widest.
                const QPointF middle = Centroid(outline);
                qsizetype right = 0, outer = 0;
                double farthest = -1;
                // The right angle is the vertex whose sides have a cosine near zero, and the outer
                // vertex is the one farthest from the area's centre. For Taurus in thirds,
                // (0,0),(1,0),(1,1), the right angle is at (1,0) and the outer corner (0,0). Its
                // centroid x is 2/3, so names align right against x = 1/3.
                for (qsizetype i = 0; i < 3; ++i) {
                    const QPointF a = outline[(i + 1) % 3] - outline[i], b = outline[(i + 2) % 3] - outline[i];
                    const double cosine =
                        (a.x() * b.x() + a.y() * b.y()) / (std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y()));
                    if (std::abs(cosine) < 0.1) right = i;
                    const QPointF d = outline[i] - area.center();
                    if (d.x() * d.x() + d.y() * d.y() > farthest) {
                        farthest = d.x() * d.x() + d.y() * d.y();
                        outer = i;
                    }
                }
                rules.Number = NumberNear(outline, outline[outer], size, margin);
                rules.Target = middle;
                rules.SideTarget = QPointF(outline[right].x(), (middle.y() + outline[right].y()) / 2);
                rules.SideAlign = outline[right].x() < middle.x() ? Qt::AlignLeft : Qt::AlignRight;
            }
            break;
        }
    }
    return rules;
}

// Each font shrinks one pixel at a time while its text is wider than the room less 12 scaled
// pixels, and stops at 6 pixels even if still too wide.
void AddCaption(std::vector<ChartTextItem>& items, const QString& caption, ChartStyle style, const QRectF& upper,
                const QRectF& lower, double scale, bool stacked) {
    // Long names shrink to the width they have.
    QFont captionFont = FontPx(kCaptionPx * scale, true);
    const auto tooWide = [scale](const QFont& font, const QString& text, const QRectF& room) {
        return font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > room.width() - 12 * scale;
    };
    while (tooWide(captionFont, caption, upper)) {
        captionFont.setPixelSize(captionFont.pixelSize() - 1);
    }
    QFont styleFont = FontPx(kStylePx * scale);
    const QString styleName = StyleName(style);
    while (tooWide(styleFont, styleName, lower)) {
        styleFont.setPixelSize(styleFont.pixelSize() - 1);
    }
    ChartTextItem title;
    title.What = ChartTextItem::Kind::Caption;
    title.Text = caption;
    title.Font = captionFont;
    ChartTextItem name;
    name.What = ChartTextItem::Kind::StyleName;
    name.Text = styleName;
    name.Font = styleFont;
    const double titleHeight = QFontMetricsF(captionFont).height(), nameHeight = QFontMetricsF(styleFont).height();
    if (stacked) {
        // In the middle of the chart: the title just above the midline, the style just below.
        title.Rect = QRectF(upper.left(), upper.bottom() - titleHeight, upper.width(), titleHeight);
        name.Rect = QRectF(lower.left(), lower.top(), lower.width(), nameHeight);
        title.Align = Qt::AlignHCenter | Qt::AlignBottom;
        name.Align = Qt::AlignHCenter | Qt::AlignTop;
    } else {
        title.Rect = QRectF(upper.left(), upper.top(), upper.width(), titleHeight);
        name.Rect = QRectF(upper.left(), upper.top() + titleHeight, upper.width(), nameHeight);
        title.Align = name.Align = Qt::AlignHCenter | Qt::AlignTop;
    }
    items.push_back(title);
    items.push_back(name);
}

}  // namespace

// Used for the style line under the caption and for the SVG title.
QString StyleName(ChartStyle style) {
    switch (style) {
        case ChartStyle::South: return QStringLiteral("South Indian");
        case ChartStyle::North: return QStringLiteral("North Indian");
        case ChartStyle::East: return QStringLiteral("East Indian");
    }
    return {};
}

// Only North places count from the ascendant. Sign 2 with ascendant 4 gives ((2 - 4) % 12 + 12) %
// 12 = 10. An ascendant below 0 counts as 0.
int PlaceOfSign(ChartStyle style, int sign, int ascendantSign) {
    if (style != ChartStyle::North) return sign;
    return ((sign - std::max(0, ascendantSign)) % 12 + 12) % 12;
}

// The inverse of PlaceOfSign: place 10 with ascendant 4 gives (10 + 4) % 12 = 2.
int SignOfPlace(ChartStyle style, int place, int ascendantSign) {
    if (style != ChartStyle::North) return place;
    return (place + std::max(0, ascendantSign)) % 12;
}

// A place outside 0..11 gives an empty polygon, which keeps the table lookups below in range.
QPolygonF PlacePolygon(ChartStyle style, int place, const QRectF& area) {
    if (place < 0 || place > 11) return {};
    switch (style) {
        case ChartStyle::South: {
            const QRectF cell = SouthCell(place, area);
            return QPolygonF({cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft()});
        }
        case ChartStyle::North: {
            const QRectF square = NorthFrameOf(area).Square;
            QPolygonF polygon;
            for (const QPointF& p : kNorthHouses[static_cast<size_t>(place)]) {
                polygon << QPointF(square.left() + p.x() * square.width(), square.top() + p.y() * square.height());
            }
            return polygon;
        }
        case ChartStyle::East: {
            QPolygonF polygon;
            for (const QPointF& p : kEastPlaces[static_cast<size_t>(place)]) {
                // The table's corners are whole thirds; Grid puts them on the same pixel lines
                // PaintChart draws.
                polygon << QPointF(Grid(area.left(), area.width(), static_cast<int>(p.x()), 3),
                                   Grid(area.top(), area.height(), static_cast<int>(p.y()), 3));
            }
            return polygon;
        }
    }
    return {};
}

// Returns every text with its rectangle, font and alignment: per place a sign number, then the Asc
// line and occupants, and finally the caption and style name.
std::vector<ChartTextItem> LayoutChart(ChartStyle style, const ChartPicture& picture, const QRectF& area) {
    std::vector<ChartTextItem> items;
    const double scale = ScaleOf(area);
    // An empty area gives a scale of 0 and no texts at all.
    if (scale <= 0) return items;
    const QFont numberFont = FontPx(kNumberPx * scale);
    const double margin = 1.5 * scale;
    // The shrink limit follows the scale but never drops under 4 pixels.
    const double smallest = std::max(4.0, kSmallestOccupantPx * scale);

    for (int place = 0; place < 12; ++place) {
        const int sign = SignOfPlace(style, place, picture.AscendantSign);
        // Signs are counted from 0 internally and shown from 1.
        const QString number = QString::number(sign + 1);
        const PlaceRules rules = RulesOf(style, place, area, number, numberFont, scale);

        ChartTextItem numberItem;
        numberItem.What = ChartTextItem::Kind::SignNumber;
        numberItem.Text = number;
        numberItem.Rect = rules.Number;
        numberItem.Font = numberFont;
        numberItem.Align = Qt::AlignLeft | Qt::AlignVCenter;
        numberItem.Place = place;
        numberItem.Sign = sign;
        items.push_back(numberItem);

        QStringList lines;
        // Asc is always the first line, which is why only index 0 can become the Ascendant kind
        // below.
        const bool lagna = sign == picture.AscendantSign;
        if (lagna) lines << QStringLiteral("Asc");
        lines << picture.Occupants[static_cast<size_t>(sign)];
        if (lines.isEmpty()) continue;

        // The largest text that fits: listed downward while the text stays near its full
        // size, then as many to a row as the place takes.
        Setting setting;
        setting.Outline = rules.Outline;
        // The number is widened by one scaled pixel on each side so that names do not touch it.
        setting.Obstacles = {rules.Number.adjusted(-scale, -scale, scale, scale)};
        setting.Target = rules.Target;
        setting.ByCentre = rules.ByCentre;
        setting.Align = rules.Align & Qt::AlignHorizontal_Mask;
        setting.Margin = margin;
        const double full = kOccupantPx * scale;
        std::optional<std::vector<QRectF>> rects;
        QFont font;
        Setting side = setting;
        side.Target = rules.SideTarget;
        side.Align = rules.SideAlign;
        const auto attempt = [&](double from, double to, int perRow) {
            // Each step drops by 6%, floored, and always by at least a pixel: at scale 2, 22 px
            // goes to 20, then 18. At each size the side setting is tried only after the normal
            // one fails.
            for (double px = from; !rects && px >= to; px = std::min(px - 1, std::floor(px * 0.94))) {
                font = FontPx(px);
                rects = Fit(lines, font, perRow, setting);
                if (!rects && rules.SideAlign) rects = Fit(lines, font, perRow, side);
            }
        };
        // The first pass keeps one name per row but only down to 80% of full size, rounded up. The
        // second starts again at full size and allows any number per row, down to the smallest
        // size.
        attempt(full, std::ceil(full * 0.8), 1);
        attempt(full, smallest, static_cast<int>(lines.size()));
        // These rectangles are stacked about the centroid with no check against the outline or the
        // number.
        if (!rects) {
            // Nothing fits even at the smallest size: a list round the middle, as good as it gets.
            font = FontPx(smallest);
            const QFontMetricsF metrics(font);
            const QPointF middle = Centroid(rules.Outline);
            rects.emplace();
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const double width = metrics.horizontalAdvance(lines[i]) + 1;
                rects->emplace_back(middle.x() - width / 2,
                                    middle.y() + (i - lines.size() / 2.0) * metrics.lineSpacing(), width,
                                    metrics.height());
            }
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            ChartTextItem item;
            // Every name is drawn at the one font found for the whole place.
            item.What = lagna && i == 0 ? ChartTextItem::Kind::Ascendant : ChartTextItem::Kind::Occupant;
            item.Text = lines[i];
            item.Rect = (*rects)[static_cast<size_t>(i)];
            item.Font = font;
            item.Align = Qt::AlignLeft | Qt::AlignTop;
            item.Place = place;
            item.Sign = sign;
            items.push_back(item);
        }
    }

    switch (style) {
        case ChartStyle::South: {
            // The centre block's outline is included, as the window always measured it.
            const QRectF centre(
                QPointF(Grid(area.left(), area.width(), 1, 4), Grid(area.top(), area.height(), 1, 4)),
                QPointF(Grid(area.left(), area.width(), 3, 4) + 1, Grid(area.top(), area.height(), 3, 4) + 1));
            // The upper half ends at the midline for the title; the lower half starts 4 scaled
            // pixels below it for the style name.
            const double half = std::floor(centre.height() / 2);
            const QRectF upper(centre.left(), centre.top(), centre.width(), half);
            const QRectF lower(centre.left(), std::floor((centre.top() + centre.bottom() - 1) / 2) + 4 * scale,
                               centre.width(), half - 4 * scale);
            AddCaption(items, picture.Caption, style, upper, lower, scale, true);
            break;
        }
        case ChartStyle::East: {
            const QRectF centre = EastCentre(area);
            const QRectF upper(centre.left(), centre.top(), centre.width(), centre.height() / 2);
            const QRectF lower(centre.left(), centre.center().y() + 2 * scale, centre.width(),
                               centre.height() / 2 - 2 * scale);
            AddCaption(items, picture.Caption, style, upper, lower, scale, true);
            break;
        }
        case ChartStyle::North: {
            // The North caption sits in the strip under the square, 3 scaled pixels below it, with
            // the title over the style name.
            const QRectF strip = NorthFrameOf(area).Caption.adjusted(0, 3 * scale, 0, 0);
            AddCaption(items, picture.Caption, style, strip, strip, scale, false);
            break;
        }
    }
    return items;
}

// White when not in colour, so printed monochrome charts have no tint.
QColor ChartBackground(bool colour) { return colour ? kAmber : QColor(Qt::white); }

// save and restore hand the painter back with its state unchanged. The pen is at least one pixel
// wide at any scale, and mitred so the corners stay square.
void PaintChart(QPainter& painter, const QRectF& area, ChartStyle style, const ChartPicture& picture, bool colour) {
    painter.save();
    const double scale = ScaleOf(area);
    const QColor line = colour ? kLine : QColor(Qt::black);
    painter.fillRect(area, ChartBackground(colour));
    QPen pen(line, std::max(1.0, scale));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);

    switch (style) {
        case ChartStyle::South: {
            const double l = area.left(), t = area.top(), w = area.width(), h = area.height();
            const double x1 = Grid(l, w, 1, 4), x2 = Grid(l, w, 2, 4), x3 = Grid(l, w, 3, 4), r = Grid(l, w, 4, 4);
            const double y1 = Grid(t, h, 1, 4), y2 = Grid(t, h, 2, 4), y3 = Grid(t, h, 3, 4), b = Grid(t, h, 4, 4);
            // The centre block is filled before any line so that the lines draw over its edges.
            if (colour) painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x3, y3)), kCentre);
            painter.drawRect(QRectF(QPointF(l, t), QPointF(r, b)));
            for (double x : {x1, x3}) painter.drawLine(QPointF(x, t), QPointF(x, b));
            for (double y : {y1, y3}) painter.drawLine(QPointF(l, y), QPointF(r, y));
            // The middle lines stop at the undivided centre block.
            painter.drawLine(QPointF(x2, t), QPointF(x2, y1));
            painter.drawLine(QPointF(x2, y3), QPointF(x2, b));
            painter.drawLine(QPointF(l, y2), QPointF(x1, y2));
            painter.drawLine(QPointF(x3, y2), QPointF(r, y2));
            break;
        }
        case ChartStyle::North: {
            const QRectF s = NorthFrameOf(area).Square;
            if (colour) {
                // The four angular houses (1, 4, 7, 10) in the lighter colour.
                for (int house : {0, 3, 6, 9}) {
                    QPainterPath path;
                    path.addPolygon(PlacePolygon(style, house, area));
                    painter.fillPath(path, kCentre);
                }
            }
            painter.drawRect(s);
            // Antialiasing is only on for the diagonals; the square stays on crisp whole-pixel
            // lines.
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawLine(s.topLeft(), s.bottomRight());
            painter.drawLine(s.topRight(), s.bottomLeft());
            const QPointF top(s.center().x(), s.top()), bottom(s.center().x(), s.bottom());
            const QPointF left(s.left(), s.center().y()), right(s.right(), s.center().y());
            painter.drawPolygon(QPolygonF({top, left, bottom, right}));
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
        case ChartStyle::East: {
            const double l = area.left(), t = area.top(), w = area.width(), h = area.height();
            const double x1 = Grid(l, w, 1, 3), x2 = Grid(l, w, 2, 3), r = Grid(l, w, 3, 3);
            const double y1 = Grid(t, h, 1, 3), y2 = Grid(t, h, 2, 3), b = Grid(t, h, 3, 3);
            if (colour) {
                painter.fillRect(EastCentre(area), kCentre);
                // An East place index equals its sign, so the ascendant's polygon is found
                // directly. An ascendant outside 0..11 gets no fill.
                if (picture.AscendantSign >= 0 && picture.AscendantSign < 12) {
                    QPainterPath path;
                    path.addPolygon(PlacePolygon(style, picture.AscendantSign, area));
                    painter.fillPath(path, kLagna);
                }
            }
            painter.drawRect(QRectF(QPointF(l, t), QPointF(r, b)));
            for (double x : {x1, x2}) painter.drawLine(QPointF(x, t), QPointF(x, b));
            for (double y : {y1, y2}) painter.drawLine(QPointF(l, y), QPointF(r, y));
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.drawLine(QPointF(l, t), QPointF(x1, y1));
            painter.drawLine(QPointF(r, t), QPointF(x2, y1));
            painter.drawLine(QPointF(l, b), QPointF(x1, y2));
            painter.drawLine(QPointF(r, b), QPointF(x2, y2));
            painter.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
    }

    // The layout is worked out afresh on each paint from the same area, so texts follow the chart
    // at any size.
    for (const ChartTextItem& item : LayoutChart(style, picture, area)) {
        const bool title = item.What == ChartTextItem::Kind::Caption || item.What == ChartTextItem::Kind::StyleName;
        // In colour the caption and style name take the line colour; every other text is black.
        painter.setPen(colour && title ? kLine : QColor(Qt::black));
        QFont font = item.Font;
        // Black on white stays free of the coloured fringes of subpixel smoothing.
        if (!colour) font.setStyleStrategy(QFont::NoSubpixelAntialias);
        painter.setFont(font);
        painter.drawText(item.Rect, static_cast<int>(item.Align), item.Text);
    }
    painter.restore();
}

// AscendantSign stays -1 when no cell of the division holds kAscendant. Each other slot becomes a
// trimmed display name in its sign's list.
ChartPicture PictureOf(const Reading& reading, Division division) {
    ChartPicture picture;
    picture.AscendantSign = -1;
    const SignCells cells = DivisionCells(reading, division);
    for (int sign = 0; sign < 12; ++sign) {
        for (int slot : cells[sign]) {
            if (slot == kAscendant) picture.AscendantSign = sign;
            else picture.Occupants[static_cast<size_t>(sign)] << Qs(DisplayName(reading, slot)).trimmed();
        }
    }
    const std::string_view name = DivisionName(division);
    picture.Caption = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return picture;
}

}  // namespace marsline::gui
