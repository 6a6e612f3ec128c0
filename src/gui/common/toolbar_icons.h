#pragma once

#include <QIcon>
#include <QString>

namespace marsline::gui {

// The pictures of the frame's toolbar, by button key: "New", "Save", "Print", "Help".
QIcon ToolbarIcon(const QString& key);

}  // namespace marsline::gui
