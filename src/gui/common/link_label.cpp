/*
 * Builds a label whose link points only to a placeholder that is never followed. Instead,
 * linkActivated forwards the page to the shared commands' WebPageRequested signal.
 */
#include "gui/common/link_label.h"

#include <QLabel>

#include "gui/common/command_actions.h"
#include "gui/common/ui_metrics.h"

namespace marsline::gui {

QLabel* MakeLinkLabel(const char* name, const QString& caption, WebPage page, CommandActions& actions,
                      QWidget* parent) {
    // The caption is HTML-escaped, so an ampersand or angle bracket shows as typed inside the
    // anchor.
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(UiFont(8.25));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    QObject::connect(label, &QLabel::linkActivated, &actions, [&actions, page] { actions.RequestWebPage(page); });
    return label;
}

}  // namespace marsline::gui
