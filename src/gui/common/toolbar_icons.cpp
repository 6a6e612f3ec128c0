/*
 * Paints each toolbar picture in code with QPainter instead of loading it from an image.
 * ToolbarIcon makes two transparent pixmaps, 16 and 32 pixels square, and scales the painter so
 * Draw always works in 16-unit coordinates. It adds both pixmaps to one icon with their
 * device-pixel ratios, so Qt can pick the sharper one. A key Draw does not know leaves both
 * pixmaps transparent.
 */
#include "gui/common/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace marsline::gui {

namespace {

// Each picture is drawn on a 16 x 16 grid and rendered at 1x and 2x, so it
// stays sharp on high-density screens without image files.
void Draw(QPainter& p, const QString& key) {
    // The half-pixel coordinates below put one-pixel outlines on pixel centres, so they stay crisp
    // at 1x.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline(0x30, 0x30, 0x30);
    if (key == QLatin1String("New")) {
        QPainterPath page;
        page.moveTo(3.5, 1.5);
        page.lineTo(9.5, 1.5);
        page.lineTo(12.5, 4.5);
        page.lineTo(12.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.setPen(QPen(outline, 1));
        p.setBrush(Qt::white);
        p.drawPath(page);
        p.setBrush(QColor(0xD0, 0xD0, 0xD0));
        // The folded corner is filled grey over the page's top right.
        p.drawPolygon(QPolygonF({QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)}));
    } else if (key == QLatin1String("Save")) {
        p.setPen(QPen(outline, 1));
        p.setBrush(QColor(0x2F, 0x5F, 0xB3));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.setBrush(outline);
        p.drawRect(QRectF(6.5, 10.5, 2, 3));
    } else if (key == QLatin1String("Print")) {
        p.setPen(QPen(outline, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0x9A, 0x9A, 0x9A));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x3C, 0xB0, 0x3C));
        // With the pen off, the small light is a filled dot with no outline.
        p.drawEllipse(QRectF(11.5, 8, 1.8, 1.8));
    } else if (key == QLatin1String("Match")) {
        // Two linked rings.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 1.6));
        p.drawEllipse(QRectF(1.5, 4, 8, 8));
        p.setPen(QPen(QColor(0xB2, 0x22, 0x22), 1.6));
        p.drawEllipse(QRectF(6.5, 4, 8, 8));
    } else if (key == QLatin1String("Help")) {
        p.setPen(QPen(QColor(0x1E, 0x4F, 0xA0), 1));
        p.setBrush(QColor(0x3A, 0x76, 0xD0));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // At 2x the painter's scale doubles the 11-pixel font as well, so the question mark keeps
        // its place in the circle.
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    }
}

}  // namespace

QIcon ToolbarIcon(const QString& key) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.scale(scale, scale);
        Draw(p, key);
        p.end();
        // A ratio of 2 makes the 32-pixel image count as 16 logical pixels, so both entries
        // describe the same logical size.
        pixmap.setDevicePixelRatio(scale);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace marsline::gui
