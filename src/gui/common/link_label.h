#pragma once

#include <QString>

#include "gui/common/web_links.h"

class QLabel;
class QWidget;

namespace marsline::gui {

class CommandActions;

// A blue underlined label that opens a web page through the shared commands.
QLabel* MakeLinkLabel(const char* name, const QString& caption, WebPage page, CommandActions& actions,
                      QWidget* parent);

}  // namespace marsline::gui
