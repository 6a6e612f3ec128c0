#pragma once

#include <QObject>

#include <array>

#include "gui/common/web_links.h"

class QAction;

namespace marsline::gui {

// Every command of the program, created once: the menus of both windows and the
// toolbar show these same actions, so a command has one shortcut, one state and
// one handler.
class CommandActions : public QObject {
    Q_OBJECT
public:
    explicit CommandActions(QObject* parent = nullptr);

    QAction* Calculate;   // Get My Rasi Chart
    QAction* Open;        // Open Previously Saved Reading
    QAction* New;
    QAction* SaveAs;
    QAction* SaveAsJpeg;
    QAction* Print;
    QAction* Back;
    QAction* Exit;
    QAction* OnlineHelp;
    QAction* Visit;
    QAction* Update;
    QAction* About;
    QAction* Donate;

    // The printed report.
    QAction* ExportPdf;     // Export Report as PDF
    QAction* PrintPreview;

    // The result window's second person and its chart.
    QAction* Match;            // Match With Partner...
    QAction* ExportChartText;  // Export Chart As Text...
    // Each a group of checkable commands, one checked (AppController sees to it):
    // the style (North, South, East Indian, the menu's order), the colour (On,
    // Off) and the chart shown (the birth chart, then D2 to D12 as kDivisions).
    std::array<QAction*, 3> ChartStyles{};
    std::array<QAction*, 2> ColourStyles{};
    std::array<QAction*, 7> Divisions{};

    // For the link labels, which open pages but are no menu commands.
    void RequestWebPage(WebPage page) { emit WebPageRequested(page); }

signals:
    void WebPageRequested(WebPage page);
};

}  // namespace marsline::gui
