#pragma once

#include <QWidget>

#include <array>

#include "gui/common/web_links.h"
#include "gui/result/chart_painter.h"
#include "gui/result/dosha_panel.h"
#include "entry/entry_fields.h"
#include "model/reading.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace marsline::gui {

class ChartView;

// The result window (frmDisplay): one fixed page with the birth details, the
// positions, the chart and the Mangal Dosha results with their reasons. Its
// layout is also the saved picture, so every panel keeps its twip place; inside
// the interpretation the panels are laid out, as their reasons vary in length.
class DisplayForm : public QWidget {
    Q_OBJECT
public:
    // Loading writes the personal details of the entry.
    explicit DisplayForm(const BirthData& birth, QWidget* parent = nullptr);

    // Writes the value labels, the chart cells and the interpretation lines.
    void ShowReading(const Reading& reading);

    // Shows the chart as chosen; the Mangal Dosha panel says when it is not the birth chart.
    void ShowChart(const Reading& reading, const ChartChoice& choice);

    ChartView* Chart() const { return chart_; }

    // The size and look of the page, which the match page shares.
    static QSize PageSize();
    static void StylePage(QWidget* page);

public slots:
    void ShowInterpretation();
    void ShowEffectsAndRemedies();

signals:
    void WebPageRequested(WebPage page);

private:
    void BuildTopPanels();
    void BuildInterpretation();
    void FillPersonalDetails(const BirthData& birth);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QLabel*, 11> positionLabels_{};
    QLabel* ayanamsaLabel_ = nullptr;
    QLabel* lagnaLabel_ = nullptr;
    QLabel* rashiLabel_ = nullptr;
    QLabel* nakshatraLabel_ = nullptr;
    QLabel* padaLabel_ = nullptr;
    QLabel* lordLabel_ = nullptr;
    std::array<QLabel*, 8> detailLabels_{};
    ChartView* chart_ = nullptr;
    std::array<QLabel*, 7> resultLabels_{};
    // Lagna, Moon, Venus.
    std::array<DoshaPanel, 3> dosha_{};
    QLabel* chartNote_ = nullptr;
    QGroupBox* interpretationPanel_ = nullptr;
    QGroupBox* effectsPanel_ = nullptr;
    QTextEdit* effectsText_ = nullptr;
};

}  // namespace marsline::gui
