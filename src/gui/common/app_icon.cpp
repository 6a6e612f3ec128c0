/*
 * Gathers the built-in icon images at eight sizes, from 16 to 256 pixels, into one icon.
 */
#include "gui/common/app_icon.h"

namespace marsline::gui {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/marsline-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace marsline::gui
