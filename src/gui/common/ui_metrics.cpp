/*
 * Picks the interface font family once and builds fonts from point sizes at a fixed 96 dpi.
 */
#include "gui/common/ui_metrics.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace marsline::gui {

namespace {

QString UiFamily() {
    // Searched only on the first call. Verdana wins when both fonts are installed.
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const char* name : {"Verdana", "DejaVu Sans"}) {
            if (families.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) return QString::fromLatin1(name);
        }
        return QString::fromLatin1("Sans Serif");
    }();
    return family;
}

}  // namespace

QFont UiFont(double points, bool bold) {
    QFont font(UiFamily());
    // For example, 8.25 points gives 8.25 × 96 / 72 = 11 pixels.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

}  // namespace marsline::gui
