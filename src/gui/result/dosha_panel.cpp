/*
 * Builds the boxed panel that shows one reference point's Mangal Dosha result: an optional italic
 * note, three bold result lines, then a lighter reason label, stacked top to bottom so wrapped
 * text grows the box downwards. MakeDoshaPanel creates the widgets once with placeholder text, and
 * ShowDosha later writes the real lines and reason into them. MakeWrappedLabel supplies every
 * label here and is also used by the match page.
 */
#include "gui/result/dosha_panel.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/qt_text.h"
#include "gui/common/ui_metrics.h"

namespace marsline::gui {

QLabel* MakeWrappedLabel(const QString& name, const QString& text, bool bold, QWidget* parent, double points) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(UiFont(points, bold));
    label->setWordWrap(true);
    // Word wrap with top-left alignment lets text of any length break onto more lines and stay
    // anchored at the top of its slot.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

DoshaPanel MakeDoshaPanel(const QString& name, const QString& caption, const std::array<QString, 3>& lineNames,
                          const QString& reasonName, QWidget* parent, const QString& note, double points) {
    DoshaPanel panel;
    panel.Box = new QGroupBox(caption, parent);
    panel.Box->setObjectName(name);
    panel.Box->setFont(UiFont(points, true));
    auto* column = new QVBoxLayout(panel.Box);
    // The top margin is larger than the others, leaving room below the box's caption.
    column->setContentsMargins(Twips(120), Twips(210), Twips(120), Twips(120));
    column->setSpacing(Twips(30));
    if (!note.isEmpty()) {
        // The note's object name is derived from the reason's, so a reasonName of "lblReason0"
        // gives "lblReason0Note".
        panel.Note = MakeWrappedLabel(reasonName + QStringLiteral("Note"), note, false, panel.Box, points);
        panel.Note->setStyleSheet(QStringLiteral("color: #555555; font-style: italic;"));
        column->addWidget(panel.Note);
    }
    for (size_t i = 0; i < 3; ++i) {
        // "Result" is only a placeholder until ShowDosha writes the real line.
        panel.Lines[i] = MakeWrappedLabel(lineNames[i], QStringLiteral("Result"), true, panel.Box, points);
        column->addWidget(panel.Lines[i]);
    }
    panel.Reason = MakeWrappedLabel(reasonName, QString(), false, panel.Box, points);
    // Apart from the verdict above it, and a shade lighter.
    panel.Reason->setStyleSheet(QStringLiteral("color: #333333;"));
    column->addSpacing(Twips(45));
    column->addWidget(panel.Reason);
    return panel;
}

// Expects a panel built by MakeDoshaPanel, so all three Lines and Reason exist; the Note, if any,
// is left as made.
void ShowDosha(const DoshaPanel& panel, const std::array<std::string, 3>& lines, const std::string& reason) {
    for (size_t i = 0; i < 3; ++i) panel.Lines[i]->setText(Qs(lines[i]));
    panel.Reason->setText(Qs(reason));
}

}  // namespace marsline::gui
