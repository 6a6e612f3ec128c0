#pragma once

#include <QIcon>
#include <QString>

namespace marsline::gui {

// The desktop entry's name, which is also the installed icon's theme name.
inline const QString kDesktopFileName = QStringLiteral("org.marsline.Marsline");

// The program's icon at every size it is drawn at, built into the program so a
// window shows it whether or not the icon theme has it.
QIcon AppIcon();

}  // namespace marsline::gui
