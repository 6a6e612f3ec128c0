#pragma once

#include <QWidget>

#include <array>

#include "gui/common/web_links.h"
#include "entry/entry_fields.h"
#include "model/reading.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace marsline::gui {

class ChartView;

// The result window (frmDisplay): one fixed page with the birth details, the
// positions, the chart and the Mangal Dosha results. Its layout is also the
// saved picture, so every panel keeps its twip place.
class DisplayForm : public QWidget {
    Q_OBJECT
public:
    // Loading writes the personal details of the entry.
    explicit DisplayForm(const BirthData& birth, QWidget* parent = nullptr);

    // Writes the value labels, the chart cells and the interpretation lines.
    void ShowReading(const Reading& reading);

    ChartView* Chart() const { return chart_; }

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

    std::array<QLabel*, 11> planet_{};
    QLabel* lblAyanamsha_ = nullptr;
    QLabel* lblLagna_ = nullptr;
    QLabel* lblRashi_ = nullptr;
    QLabel* lblNakshatra_ = nullptr;
    QLabel* lblPada_ = nullptr;
    QLabel* lblLord_ = nullptr;
    std::array<QLabel*, 8> details_{};
    ChartView* chart_ = nullptr;
    std::array<QLabel*, 7> lblResult_{};
    QGroupBox* interpretation_ = nullptr;
    QGroupBox* effects_ = nullptr;
    QTextEdit* richTextBox1_ = nullptr;
};

}  // namespace marsline::gui
