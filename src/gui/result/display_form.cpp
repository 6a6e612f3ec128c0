#include "gui/result/display_form.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "gui/common/ui_metrics.h"
#include "gui/result/chart_view.h"
#include "gui/common/qt_text.h"
#include "report/reading_text.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


// A rectangle given in twips.
QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

QGroupBox* MakePanel(const char* name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* panel = new QGroupBox(caption, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFont(UiFont(8.25, true));
    panel->setGeometry(place);
    return panel;
}

QLabel* MakeLabel(const QString& name, const QString& text, const QRect& place, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(UiFont(8.25, bold));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

constexpr int kRowTops[] = {240, 465, 690, 915, 1140, 1365, 1590};
constexpr int kDetailTops[] = {240, 435, 630, 825, 1020, 1215, 1410, 1605};

}  // namespace

DisplayForm::DisplayForm(const BirthData& birth, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(Qs(kProductCaption));
    setFixedSize(Twips(10830), Twips(7440));
    // Captions sit on the panel's border line, so the rows keep their twip places below it.
    setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #9a9a9a; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));
    // Its own colours, not those of the frame's dark client area around it.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    BuildTopPanels();

    chart_ = new ChartView(this);
    chart_->move(0, Twips(1995));

    BuildInterpretation();
    FillPersonalDetails(birth);
}

void DisplayForm::BuildTopPanels() {
    QGroupBox* western = MakePanel("fraWestern", QStringLiteral("Vedic Planetary Position"),
                                   TwipRect(0, 0, 2895, 1900), this);
    for (int row = 0; row < 11; ++row) {
        // Rahu, Ketu, the ascendant and the midheaven are kept below the visible rows.
        const int top = row < 7 ? kRowTops[row] : 1900 + 225 * (row - 6);
        if (row < 7) {
            MakeLabel(QStringLiteral("lblPlanetCaption%1").arg(row), Qs(kPlanetRowCaptions[row]),
                      TwipRect(120, top, 1665, 225), true, western);
        }
        planet_[row] = MakeLabel(QStringLiteral("Planet%1").arg(row), QString(), TwipRect(1785, top, 1005, 225),
                                 false, western);
        planet_[row]->setVisible(row < 7);
    }

    QGroupBox* vedic = MakePanel("fraVedic", QStringLiteral("Other Vedic Details"), TwipRect(3000, 0, 2895, 1900),
                                 this);
    const char* names[] = {"lblAyanamsha", "lblLagna", "lblRashi", "lblNakshatra", "lblPada", "lblLord"};
    QLabel** values[] = {&lblAyanamsha_, &lblLagna_, &lblRashi_, &lblNakshatra_, &lblPada_, &lblLord_};
    for (int row = 0; row < 6; ++row) {
        MakeLabel(QStringLiteral("lblVedicCaption%1").arg(row), Qs(kVedicRowCaptions[row]),
                  TwipRect(120, kRowTops[row], 1665, 225), true, vedic);
        *values[row] = MakeLabel(QLatin1String(names[row]), QString(), TwipRect(1785, kRowTops[row], 1005, 225),
                                 false, vedic);
    }

    QGroupBox* personal = MakePanel("fraPersonal", QStringLiteral("Personal Details"),
                                    TwipRect(6000, 0, 4750, 1900), this);
    const char* detailNames[] = {"lblName", "lblCity",     "lblState",    "lblCountry",
                                 "lblDOB",  "lblTOB",      "lblLatitude", "lblLongitude"};
    for (int row = 0; row < 8; ++row) {
        details_[row] = MakeLabel(QLatin1String(detailNames[row]), QString(),
                                  TwipRect(120, kDetailTops[row], 4550, 195), true, personal);
    }
}

void DisplayForm::BuildInterpretation() {
    auto* showInterpretation = new QPushButton(QStringLiteral("Manglik Interpretation"), this);
    showInterpretation->setObjectName(QStringLiteral("cmdInterpretation"));
    showInterpretation->setGeometry(TwipRect(5520, 2040, 2655, 375));
    auto* showEffects = new QPushButton(QStringLiteral("Effects && Remedies"), this);
    showEffects->setObjectName(QStringLiteral("cmdEffects"));
    showEffects->setGeometry(TwipRect(8280, 2040, 2535, 375));
    for (QPushButton* button : {showInterpretation, showEffects}) button->setFont(UiFont(8.25, true));
    connect(showInterpretation, &QPushButton::clicked, this, &DisplayForm::ShowInterpretation);
    connect(showEffects, &QPushButton::clicked, this, &DisplayForm::ShowEffectsAndRemedies);

    interpretation_ = MakePanel("fraInterpretation", QStringLiteral("Mangal Dosha Interpretation"),
                                TwipRect(5520, 2520, 5250, 4860), this);
    QGroupBox* lagna = MakePanel("fraLagna", QStringLiteral("Ascendant (Lagna)"), TwipRect(120, 360, 5000, 1335),
                                 interpretation_);
    QGroupBox* moon = MakePanel("fraMoon", QStringLiteral("Moon Sign (Rashi)"), TwipRect(120, 1920, 5000, 1335),
                                interpretation_);
    const auto addResults = [this](QGroupBox* panel, int first, int twoLineWidth) {
        const QString result = QStringLiteral("Result");
        lblResult_[first] = MakeLabel(QStringLiteral("lblResult%1").arg(first), result,
                                      TwipRect(120, 240, 4800, 225), true, panel);
        lblResult_[first + 1] = MakeLabel(QStringLiteral("lblResult%1").arg(first + 1), result,
                                          TwipRect(120, 480, twoLineWidth, 450), true, panel);
        lblResult_[first + 1]->setWordWrap(true);
        lblResult_[first + 2] = MakeLabel(QStringLiteral("lblResult%1").arg(first + 2), result,
                                          TwipRect(120, 960, 4800, 225), true, panel);
    };
    addResults(lagna, 0, 4680);
    addResults(moon, 3, 4800);

    auto* homePage = MakeLabel(QStringLiteral("lblHomePage"), Qs(kHomePageInvitation),
                               TwipRect(120, 3360, 5055, 555), true, interpretation_);
    homePage->setWordWrap(true);
    homePage->setStyleSheet(QStringLiteral("color: blue;"));
    homePage->setCursor(Qt::PointingHandCursor);
    homePage->installEventFilter(this);
    lblResult_[6] = MakeLabel(QStringLiteral("lblResult6"), Qs(kConsultationNote), TwipRect(120, 3960, 5055, 435),
                              true, interpretation_);
    lblResult_[6]->setWordWrap(true);
    lblResult_[6]->setStyleSheet(QStringLiteral("color: crimson;"));

    effects_ = MakePanel("fraEffects", QStringLiteral("Effects && Remedies"), TwipRect(5520, 2520, 5250, 4860), this);
    richTextBox1_ = new QTextEdit(effects_);
    richTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    richTextBox1_->setReadOnly(true);
    richTextBox1_->setFont(UiFont(8.25));
    richTextBox1_->setGeometry(TwipRect(120, 300, 5010, 4440));
    effects_->hide();
}

bool DisplayForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched->objectName() == QLatin1String("lblHomePage") && event->type() == QEvent::MouseButtonRelease) {
        emit WebPageRequested(WebPage::Home);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DisplayForm::FillPersonalDetails(const BirthData& birth) {
    const auto lines = marsline::FillPersonalDetails(birth);
    for (size_t i = 0; i < lines.size(); ++i) details_[i]->setText(Qs(lines[i]));
}

void DisplayForm::ShowReading(const Reading& r) {
    lblAyanamsha_->setText(Qs(r.AyanamsaText));
    lblLagna_->setText(Qs(r.AscendantText));
    lblNakshatra_->setText(Qs(r.MoonNakshatraName));
    lblRashi_->setText(Qs(r.MoonRashiName));
    lblPada_->setText(Qs(r.NakshatraPada));
    lblLord_->setText(Qs(r.NakshatraLord));
    for (size_t i = 0; i < planet_.size(); ++i) planet_[i]->setText(Qs(r.PlanetPosText[i]));
    std::array<std::vector<std::string>, 12> cells;
    for (int sign = 0; sign < 12; ++sign) cells[sign] = CellLines(r, sign);
    chart_->SetCells(cells);
    for (size_t i = 0; i < r.ManglikLines.size(); ++i) lblResult_[i]->setText(Qs(r.ManglikLines[i]));
}

void DisplayForm::ShowInterpretation() {
    interpretation_->show();
    effects_->hide();
}

void DisplayForm::ShowEffectsAndRemedies() {
    effects_->show();
    interpretation_->hide();
    // The texts are fixed, so one copy is enough however often the button is pressed.
    if (!richTextBox1_->document()->isEmpty()) return;
    QTextCursor cursor(richTextBox1_->document());
    for (const TextRun& run : EffectsAndRemediesRuns()) {
        QTextCharFormat format;
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        cursor.setCharFormat(format);
        cursor.insertText(Qs(run.Text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
    richTextBox1_->moveCursor(QTextCursor::Start);
}

}  // namespace marsline::gui
