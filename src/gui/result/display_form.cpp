/*
 * Builds the result page at fixed twip positions: three top panels of labels, the chart view below
 * them, and on the right two buttons that swap between the interpretation panel and the effects
 * panel, which share one rectangle. The constructor builds the top panels, then the chart, then
 * the interpretation side, and only then fills the personal details, because that fill writes into
 * labels made by BuildTopPanels. ShowReading fills every label and resets the chart to the birth
 * chart. ShowChart changes only the chart's style, colour and division and the note above the
 * verdicts. Clicks on the home-page label are caught by eventFilter and leave as WebPageRequested.
 */
#include "gui/result/display_form.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "gui/common/ui_metrics.h"
#include "gui/result/chart_view.h"
#include "gui/common/qt_text.h"
#include "report/dosha_text.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


// A rectangle given in twips.
QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// The group box is placed absolutely in its parent's coordinates and takes a bold 8.25 font; the
// parent owns it, so callers keep only the raw pointer.
QGroupBox* MakePanel(const char* name, const QString& caption, const QRect& place, QWidget* parent) {
    auto* panel = new QGroupBox(caption, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFont(UiFont(8.25, true));
    panel->setGeometry(place);
    return panel;
}

// Top-left alignment keeps each label's text on the same row line as its caption, whatever the
// label's height.
QLabel* MakeLabel(const QString& name, const QString& text, const QRect& place, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(UiFont(8.25, bold));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Rows step by 225 twips, the height of each row label; detail rows step by 195, matching the
// 195-twip detail labels.
constexpr int kRowTops[] = {240, 465, 690, 915, 1140, 1365, 1590};
constexpr int kDetailTops[] = {240, 435, 630, 825, 1020, 1215, 1410, 1605};

// The page, in twips: the chart below the top panels at the left, the
// interpretation beside it, tall and wide enough for the longest reasons.
constexpr int kPageWidth = 15000, kPageHeight = 9900;
// With these values the notes start at 1995 + 6600 + 120 = 8715, the right column starts at 6780
// and is 15000 - 6780 - 80 = 8140 twips wide.
constexpr int kChartTop = 1995, kChartSize = 6600;
constexpr int kNotesTop = kChartTop + kChartSize + 120;
constexpr int kRightLeft = kChartSize + 180, kRightWidth = kPageWidth - kRightLeft - 80;
constexpr int kInterpretationTop = 2520;

}  // namespace

DisplayForm::DisplayForm(const BirthData& birth, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(Qs(kProductCaption));
    setFixedSize(PageSize());
    StylePage(this);
    BuildTopPanels();

    // This fixed size replaces the 5340 by 5355 twips that ChartView sets for itself, so the chart
    // becomes a square of kChartSize at the left edge.
    chart_ = new ChartView(this);
    chart_->setFixedSize(Twips(kChartSize), Twips(kChartSize));
    chart_->move(0, Twips(kChartTop));

    BuildInterpretation();
    FillPersonalDetails(birth);
}

void DisplayForm::BuildTopPanels() {
    QGroupBox* western = MakePanel("fraWestern", QStringLiteral("Vedic Planetary Position"),
                                   TwipRect(0, 0, 3400, 1900), this);
    // All eleven position labels are made so that ShowReading can write every PlanetPosText entry;
    // only the first seven get a caption.
    for (int row = 0; row < 11; ++row) {
        // Rahu, Ketu, the ascendant and the midheaven are kept below the visible rows.
        const int top = row < 7 ? kRowTops[row] : 1900 + 225 * (row - 6);
        if (row < 7) {
            MakeLabel(QStringLiteral("lblPlanetCaption%1").arg(row), Qs(kPlanetRowCaptions[row]),
                      TwipRect(120, top, 1665, 225), true, western);
        }
        positionLabels_[row] = MakeLabel(QStringLiteral("Planet%1").arg(row), QString(), TwipRect(1785, top, 1515, 225),
                                 false, western);
        positionLabels_[row]->setVisible(row < 7);
    }

    QGroupBox* vedic = MakePanel("fraVedic", QStringLiteral("Other Vedic Details"), TwipRect(3500, 0, 3900, 1900),
                                 this);
    const char* names[] = {"lblAyanamsha", "lblLagna", "lblRashi", "lblNakshatra", "lblPada", "lblLord"};
    // Pointers to the member pointers let the loop assign each created label to its own member.
    QLabel** values[] = {&ayanamsaLabel_, &lagnaLabel_, &rashiLabel_, &nakshatraLabel_, &padaLabel_, &lordLabel_};
    for (int row = 0; row < 6; ++row) {
        MakeLabel(QStringLiteral("lblVedicCaption%1").arg(row), Qs(kVedicRowCaptions[row]),
                  TwipRect(120, kRowTops[row], 1665, 225), true, vedic);
        *values[row] = MakeLabel(QLatin1String(names[row]), QString(), TwipRect(1785, kRowTops[row], 2015, 225),
                                 false, vedic);
    }

    QGroupBox* personal = MakePanel("fraPersonal", QStringLiteral("Personal Details"),
                                    TwipRect(7500, 0, kPageWidth - 7580, 1900), this);
    const char* detailNames[] = {"lblName", "lblCity",     "lblState",    "lblCountry",
                                 "lblDOB",  "lblTOB",      "lblLatitude", "lblLongitude"};
    for (int row = 0; row < 8; ++row) {
        // Each label is 15000 - 7820 = 7180 twips wide in a 7420-twip panel, leaving 120 twips on
        // both sides.
        detailLabels_[row] = MakeLabel(QLatin1String(detailNames[row]), QString(),
                                  TwipRect(120, kDetailTops[row], kPageWidth - 7820, 195), true, personal);
    }
}

void DisplayForm::BuildInterpretation() {
    // Integer division gives (8140 - 105) / 2 = 4017; placing the second button flush right leaves
    // a gap of 106 twips between them.
    const int buttonWidth = (kRightWidth - 105) / 2;
    auto* showInterpretation = new QPushButton(QStringLiteral("Manglik Interpretation"), this);
    showInterpretation->setObjectName(QStringLiteral("cmdInterpretation"));
    showInterpretation->setGeometry(TwipRect(kRightLeft, 2040, buttonWidth, 375));
    // The doubled ampersand shows one literal "&" instead of marking a keyboard mnemonic.
    auto* showEffects = new QPushButton(QStringLiteral("Effects && Remedies"), this);
    showEffects->setObjectName(QStringLiteral("cmdEffects"));
    showEffects->setGeometry(TwipRect(kRightLeft + kRightWidth - buttonWidth, 2040, buttonWidth, 375));
    for (QPushButton* button : {showInterpretation, showEffects}) button->setFont(UiFont(8.25, true));
    connect(showInterpretation, &QPushButton::clicked, this, &DisplayForm::ShowInterpretation);
    connect(showEffects, &QPushButton::clicked, this, &DisplayForm::ShowEffectsAndRemedies);

    // Both the interpretation and the effects panels use this rectangle, 9900 - 2520 - 80 = 7300
    // twips tall, so exactly one is visible at a time.
    const QRect place = TwipRect(kRightLeft, kInterpretationTop, kRightWidth, kPageHeight - kInterpretationTop - 80);
    interpretationPanel_ = MakePanel("fraInterpretation", QStringLiteral("Mangal Dosha Interpretation"), place, this);
    auto* column = new QVBoxLayout(interpretationPanel_);
    column->setContentsMargins(Twips(120), Twips(300), Twips(120), Twips(120));
    column->setSpacing(Twips(120));

    chartNote_ = MakeWrappedLabel(QStringLiteral("lblChartNote"), QString(), true, interpretationPanel_);
    chartNote_->setStyleSheet(QStringLiteral("color: #1F4E9A;"));
    // The note stays hidden until ShowChart is given a division other than D1.
    chartNote_->hide();
    column->addWidget(chartNote_);

    // Gives three consecutive names from a prefix, for example "lblResult3", "lblResult4" and
    // "lblResult5" for a first index of 3.
    const auto names = [](const char* prefix, int first) {
        return std::array<QString, 3>{QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(first),
                                      QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(first + 1),
                                      QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(first + 2)};
    };
    dosha_[0] = MakeDoshaPanel(QStringLiteral("fraLagna"), QStringLiteral("Ascendant (Lagna)"), names("lblResult", 0),
                               QStringLiteral("lblReason0"), interpretationPanel_);
    dosha_[1] = MakeDoshaPanel(QStringLiteral("fraMoon"), QStringLiteral("Moon Sign (Rashi)"), names("lblResult", 3),
                               QStringLiteral("lblReason1"), interpretationPanel_);
    dosha_[2] = MakeDoshaPanel(QStringLiteral("fraVenus"), QStringLiteral("Mars from Shukra (Venus)"),
                               names("lblVenusResult", 0), QStringLiteral("lblReason2"), interpretationPanel_,
                               QStringLiteral("An additional reference some traditions use; it does not change the "
                                              "verdicts above."));
    // Replaces whatever name MakeDoshaPanel gave the Venus panel's note label.
    dosha_[2].Note->setObjectName(QStringLiteral("lblVenusNote"));
    // resultLabels_ gets the Lagna lines in slots 0 to 2 and the Moon lines in slots 3 to 5;
    // ShowReading writes ManglikLines into these slots in that order.
    for (size_t i = 0; i < 3; ++i) {
        resultLabels_[i] = dosha_[0].Lines[i];
        resultLabels_[i + 3] = dosha_[1].Lines[i];
    }
    for (const DoshaPanel& panel : dosha_) column->addWidget(panel.Box);
    column->addStretch(1);

    // The invitation and the advice under the chart, where they stay with either panel.
    auto* notes = new QWidget(this);
    notes->setObjectName(QStringLiteral("picNotes"));
    notes->setGeometry(TwipRect(0, kNotesTop, kChartSize, kPageHeight - kNotesTop - 80));
    auto* noteColumn = new QVBoxLayout(notes);
    noteColumn->setContentsMargins(Twips(60), 0, Twips(60), 0);
    noteColumn->setSpacing(Twips(90));
    auto* homePage = MakeWrappedLabel(QStringLiteral("lblHomePage"), Qs(kHomePageInvitation), true, notes);
    homePage->setStyleSheet(QStringLiteral("color: blue;"));
    homePage->setCursor(Qt::PointingHandCursor);
    // The label does not act on clicks itself; this filter routes its mouse release to
    // eventFilter.
    homePage->installEventFilter(this);
    noteColumn->addWidget(homePage);
    // Slot 6 starts with the consultation note; a seventh ManglikLines entry in ShowReading
    // replaces that text.
    resultLabels_[6] = MakeWrappedLabel(QStringLiteral("lblResult6"), Qs(kConsultationNote), true, notes);
    resultLabels_[6]->setStyleSheet(QStringLiteral("color: crimson;"));
    noteColumn->addWidget(resultLabels_[6]);
    noteColumn->addStretch(1);

    // The effects panel starts hidden, so the page first shows the interpretation.
    effectsPanel_ = MakePanel("fraEffects", QStringLiteral("Effects && Remedies"), place, this);
    effectsText_ = new QTextEdit(effectsPanel_);
    effectsText_->setObjectName(QStringLiteral("RichTextBox1"));
    effectsText_->setReadOnly(true);
    effectsText_->setFont(UiFont(8.25));
    auto* effectsColumn = new QVBoxLayout(effectsPanel_);
    effectsColumn->setContentsMargins(Twips(120), Twips(300), Twips(120), Twips(120));
    effectsColumn->addWidget(effectsText_);
    effectsPanel_->hide();
}

bool DisplayForm::eventFilter(QObject* watched, QEvent* event) {
    // The label is recognised by its object name, and returning true consumes the release so
    // nothing else handles it.
    if (watched->objectName() == QLatin1String("lblHomePage") && event->type() == QEvent::MouseButtonRelease) {
        emit WebPageRequested(WebPage::Home);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DisplayForm::FillPersonalDetails(const BirthData& birth) {
    const auto lines = marsline::FillPersonalDetails(birth);
    // The lines go into the detail labels in order: name, city, state, country, date, time,
    // latitude, longitude.
    for (size_t i = 0; i < lines.size(); ++i) detailLabels_[i]->setText(Qs(lines[i]));
}

void DisplayForm::ShowReading(const Reading& r) {
    ayanamsaLabel_->setText(Qs(r.AyanamsaText));
    lagnaLabel_->setText(Qs(r.AscendantText));
    nakshatraLabel_->setText(Qs(r.MoonNakshatraName));
    rashiLabel_->setText(Qs(r.MoonRashiName));
    padaLabel_->setText(Qs(r.NakshatraPada));
    lordLabel_->setText(Qs(r.NakshatraLord));
    for (size_t i = 0; i < positionLabels_.size(); ++i) positionLabels_[i]->setText(Qs(r.PlanetPosText[i]));
    // Every new reading resets the picture to the birth chart, keeping the current style and
    // colour, even if a division was chosen earlier.
    chart_->SetPicture(PictureOf(r, Division::D1));
    for (size_t i = 0; i < r.ManglikLines.size(); ++i) resultLabels_[i]->setText(Qs(r.ManglikLines[i]));
    // The Venus verdict lines are written through the third panel directly, since they have no
    // slot in resultLabels_.
    for (size_t i = 0; i < 3; ++i) dosha_[2].Lines[i]->setText(Qs(r.VenusManglikLines[i]));
    const DoshaReference references[] = {DoshaReference::Lagna, DoshaReference::Moon, DoshaReference::Venus};
    // The reference order matches dosha_, so each panel gets the reason for its own reference.
    for (size_t i = 0; i < 3; ++i) dosha_[i].Reason->setText(Qs(DoshaReason(r, references[i])));
}

void DisplayForm::ShowChart(const Reading& reading, const ChartChoice& choice) {
    chart_->SetStyle(choice.Style);
    chart_->SetColour(choice.Colour);
    chart_->SetPicture(PictureOf(reading, choice.Shown));
    // The note is shown only for a division, because the verdicts always come from the birth
    // chart.
    chartNote_->setVisible(choice.Shown != Division::D1);
    chartNote_->setText(QStringLiteral("The chart shows the %1 (%2); the Mangal Dosha reading is from the birth "
                                       "chart (Rasi).")
                            .arg(Qs(DivisionName(choice.Shown)), Qs(DivisionCode(choice.Shown))));
}

QSize DisplayForm::PageSize() { return QSize(Twips(kPageWidth), Twips(kPageHeight)); }

void DisplayForm::StylePage(QWidget* page) {
    // Captions sit on the panel's border line, so the rows keep their twip places below it.
    page->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid #9a9a9a; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0 2px; }"));
    // Its own colours, not those of the frame's dark client area around it.
    page->setBackgroundRole(QPalette::Window);
    // Together with autoFillBackground, the page paints its own window colour instead of letting
    // the surrounding area show through.
    page->setForegroundRole(QPalette::WindowText);
    page->setAutoFillBackground(true);
}

void DisplayForm::ShowInterpretation() {
    interpretationPanel_->show();
    effectsPanel_->hide();
}

void DisplayForm::ShowEffectsAndRemedies() {
    // Showing one panel and hiding the other keeps the two in the same shared rectangle from
    // overlapping.
    effectsPanel_->show();
    interpretationPanel_->hide();
    // The texts are fixed, so one copy is enough however often the button is pressed.
    if (!effectsText_->document()->isEmpty()) return;
    QTextCursor cursor(effectsText_->document());
    for (const TextRun& run : EffectsAndRemediesRuns()) {
        QTextCharFormat format;
        // The format is set on the cursor before inserting, so each run's text takes its own bold
        // or normal weight.
        format.setFontWeight(run.Bold ? QFont::Bold : QFont::Normal);
        cursor.setCharFormat(format);
        // Windows line endings become single newlines, so each line break gives one paragraph
        // break with no stray carriage return.
        cursor.insertText(Qs(run.Text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }
    // Moving the cursor to the start scrolls the text box back to the top after the insertion.
    effectsText_->moveCursor(QTextCursor::Start);
}

}  // namespace marsline::gui
