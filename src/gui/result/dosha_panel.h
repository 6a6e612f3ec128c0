#pragma once

#include <QString>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QWidget;

namespace marsline::gui {

// One reference point's Mangal Dosha evaluation as the windows show it: its three
// lines in bold, then in plain words why it came out so. Laid out top to bottom,
// so a long reason pushes what follows down instead of running into it.
struct DoshaPanel {
    QGroupBox* Box = nullptr;
    std::array<QLabel*, 3> Lines{};
    QLabel* Reason = nullptr;
    QLabel* Note = nullptr;  // above the lines; only when the panel was made with one
};

// lineNames name the three line labels, reasonName the reason's; an empty note makes none.
DoshaPanel MakeDoshaPanel(const QString& name, const QString& caption, const std::array<QString, 3>& lineNames,
                          const QString& reasonName, QWidget* parent, const QString& note = QString(),
                          double points = 8.25);

void ShowDosha(const DoshaPanel& panel, const std::array<std::string, 3>& lines, const std::string& reason);

// A word-wrapped label in the windows' small type, for the laid-out panels.
QLabel* MakeWrappedLabel(const QString& name, const QString& text, bool bold, QWidget* parent, double points = 8.25);

}  // namespace marsline::gui
