#include "gui/entry/main_form.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/desktop_seam.h"
#include "gui/common/ui_metrics.h"
#include "gui/entry/place_dialog.h"
#include "model/time_zones.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {

QString Qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }
std::string Std(const QString& text) { return text.toUtf8().toStdString(); }

constexpr int kMaxCoordinateChars = 3;

// The character code a key press would insert, or -1 for keys that only move
// or edit (arrows, Tab, Home...). Clipboard keys count as their control
// characters even where the platform sends no text for them.
int CharacterCode(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return -1;
    if (key.matches(QKeySequence::Paste)) return 0x16;
    if (key.matches(QKeySequence::Copy)) return 0x03;
    if (key.matches(QKeySequence::Cut)) return 0x18;
    const QString text = key.text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

// Filters what reaches one text box: typed characters through the core's
// rules, and every other way text could arrive (paste, drop, input method).
class KeyFilter : public QObject {
public:
    KeyFilter(QLineEdit* box, EntryField field) : QObject(box), box_(box), kind_(KeyFilterFor(field)) {
        box->setAcceptDrops(false);
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(box, &QWidget::customContextMenuRequested, this, &KeyFilter::ShowMenuWithoutPaste);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int code = CharacterCode(*static_cast<QKeyEvent*>(event));
            return code >= 0 && !Accept(code);
        }
        case QEvent::InputMethod: {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            for (QChar c : commit) {
                if (!Accept(c.unicode())) return true;
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // The X11 selection paste.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        default:
            return false;
        }
    }

private:
    bool Accept(int code) {
        if (const auto rejection = FilterKey(kind_, code)) {
            Desktop().ShowMessage(box_->window(), Qs(rejection->Message), MessageIcon::Error);
            if (rejection->RefocusField) box_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        const bool inserts = code != 8 && code != 127;
        if (kind_ == KeyFilterKind::Digits && inserts &&
            box_->text().size() - box_->selectedText().size() >= kMaxCoordinateChars) {
            return false;
        }
        return true;
    }

    void ShowMenuWithoutPaste(const QPoint& pos) {
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste") ||
                action->text().startsWith(QLatin1String("&Paste"))) {
                menu->removeAction(action);
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(box_->mapToGlobal(pos));
    }

    QLineEdit* box_;
    KeyFilterKind kind_;
};

QComboBox* MakeList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setMaxVisibleItems(15);
    return list;
}

QLineEdit* MakeBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QLabel* MakeText(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setFont(UiFont(8.25, bold));
    return label;
}

QLabel* MakeLink(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent), jpegWriterAvailable_([] { return QImageWriter::supportedImageFormats().contains("jpeg"); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Qs(kProductCaption));
    BuildControls();
    BuildMenus();
    InstallKeyFilters();
}

void MainForm::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->setFont(UiFont(8.25));

    txtName_ = MakeBox("txtName", central);
    cboMonth_ = MakeList("cboMonth", central);
    cboDate_ = MakeList("cboDate", central);
    cboYear_ = MakeList("cboYear", central);
    cboHour_ = MakeList("cboHour", central);
    cboMinute_ = MakeList("cboMinute", central);
    cboTimeZone_ = MakeList("cboTimeZone", central);
    chkDST_ = new QCheckBox(QStringLiteral("Daylight Saving Time"), central);
    chkDST_->setObjectName(QStringLiteral("chkDST"));
    txtLatDeg_ = MakeBox("txtLatDeg", central);
    txtLatMin_ = MakeBox("txtLatMin", central);
    txtLonDeg_ = MakeBox("txtLonDeg", central);
    txtLonMin_ = MakeBox("txtLonMin", central);
    txtCity_ = MakeBox("txtCity", central);
    txtState_ = MakeBox("txtState", central);
    txtCountry_ = MakeBox("txtCountry", central);

    // Lists in the load order of the original form: days, months, years, hours, minutes, zones.
    for (int row = 0; row < kDayRows; ++row) cboDate_->addItem(Qs(DayRowText(row)));
    for (const auto& month : kMonthNames) cboMonth_->addItem(Qs(month));
    for (int row = 0; row < kYearRows; ++row) cboYear_->addItem(Qs(YearRowText(row)));
    for (int row = 0; row < kHourRows; ++row) cboHour_->addItem(Qs(HourRowText(row)));
    for (int row = 0; row < kMinuteRows; ++row) cboMinute_->addItem(Qs(MinuteRowText(row)));
    for (const auto& zone : TimeZoneTable) cboTimeZone_->addItem(Qs(zone.ZoneText));
    for (QComboBox* list : {cboDate_, cboMonth_, cboYear_, cboHour_, cboMinute_, cboTimeZone_}) list->setCurrentIndex(0);

    const auto makeOption = [central](const char* name, const QString& caption) {
        auto* option = new QRadioButton(caption, central);
        option->setObjectName(QLatin1String(name));
        return option;
    };
    optLat_ = {makeOption("optLat0", QStringLiteral("North")), makeOption("optLat1", QStringLiteral("South"))};
    optLong_ = {makeOption("optLong0", QStringLiteral("East")), makeOption("optLong1", QStringLiteral("West"))};
    auto* latGroup = new QButtonGroup(central);
    latGroup->addButton(optLat_[0]);
    latGroup->addButton(optLat_[1]);
    auto* longGroup = new QButtonGroup(central);
    longGroup->addButton(optLong_[0]);
    longGroup->addButton(optLong_[1]);
    optLat_[0]->setChecked(true);
    optLong_[0]->setChecked(true);

    cmdCalculate_ = new QPushButton(QStringLiteral("&Get My Mangal Dosha Reading"), central);
    cmdCalculate_->setObjectName(QStringLiteral("cmdCalculate"));
    cmdCalculate_->setDefault(true);
    cmdOpen_ = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    cmdOpen_->setObjectName(QStringLiteral("cmdOpen"));
    command1_ = new QPushButton(QStringLiteral("Click here to find Latitude && Longitude"), central);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(cmdCalculate_, &QPushButton::clicked, this, &MainForm::CalculateRequested);
    connect(cmdOpen_, &QPushButton::clicked, this, &MainForm::OpenRequested);
    connect(command1_, &QPushButton::clicked, this, &MainForm::FindPlaceOfBirth);

    for (QLineEdit* box : {txtLatDeg_, txtLatMin_, txtLonDeg_, txtLonMin_}) {
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        box->setAlignment(Qt::AlignRight);
    }

    // Layout.
    auto* outer = new QVBoxLayout(central);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->setSpacing(10);

    auto* intro = MakeText(QStringLiteral(
        "Marsline displays if a person suffers from problems created by planet Mars. Mangal Dosha is also known as "
        "Mars Dosha, Manglik Dosha, Mangalik Dosha, Bhom Dosha or Kuja Dosha."), central, true);
    intro->setWordWrap(true);
    outer->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    int line = 0;
    const auto caption = [&](const QString& text) {
        grid->addWidget(MakeText(text, central, true), line, 0, Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto row = [&](std::initializer_list<QWidget*> widgets) {
        auto* box = new QHBoxLayout;
        box->setSpacing(6);
        for (QWidget* w : widgets) box->addWidget(w);
        box->addStretch(1);
        grid->addLayout(box, line, 1);
    };

    caption(QStringLiteral("Name"));
    grid->addWidget(txtName_, line++, 1);
    caption(QStringLiteral("Date of Birth"));
    row({cboMonth_, cboDate_, cboYear_});
    ++line;
    caption(QStringLiteral("Time of Birth"));
    row({cboHour_, cboMinute_, MakeText(QStringLiteral("HH/MM"), central)});
    ++line;
    caption(QStringLiteral("Time Zone"));
    row({cboTimeZone_, chkDST_});
    ++line;
    caption(QStringLiteral("Latitude"));
    row({txtLatDeg_, txtLatMin_, MakeText(QStringLiteral("DEG/MIN"), central), optLat_[0], optLat_[1]});
    ++line;
    caption(QStringLiteral("Longitude"));
    row({txtLonDeg_, txtLonMin_, MakeText(QStringLiteral("DEG/MIN"), central), optLong_[0], optLong_[1]});
    ++line;
    caption(QStringLiteral("City"));
    grid->addWidget(txtCity_, line++, 1);
    caption(QStringLiteral("State"));
    grid->addWidget(txtState_, line++, 1);
    caption(QStringLiteral("Country"));
    grid->addWidget(txtCountry_, line++, 1);
    grid->addWidget(command1_, line++, 1, Qt::AlignLeft);
    outer->addLayout(grid);

    for (const char* text :
         {"One can be Manglik by Lagna (Ascendant) chart or by Chandra (Moon) chart or by both.",
          "This can lead to a lot of delays, frustrations, obstacles and problems in life. Knowing if you are a "
          "Manglik or not helps find remedies to these problems."}) {
        auto* label = MakeText(QString::fromLatin1(text), central);
        label->setWordWrap(true);
        outer->addWidget(label);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdCalculate_);
    buttons->addWidget(cmdOpen_);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    auto* links = new QHBoxLayout;
    links->setSpacing(18);
    auto* label8 = MakeLink("Label8", QStringLiteral("Visit our home page"), central);
    auto* fullBrand = MakeLink("lblFullBrand", QStringLiteral("Sell this software under your own brand"), central);
    auto* cobrand = MakeLink("lblCobrand", QStringLiteral("Co-brand this software"), central);
    connect(label8, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Home); });
    connect(fullBrand, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::BrandingOffer); });
    connect(cobrand, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Cobranding); });
    links->addWidget(label8);
    links->addWidget(fullBrand);
    links->addWidget(cobrand);
    links->addStretch(1);
    outer->addLayout(links);

    // The wrapped texts take the width of the field grid.
    const int textWidth = grid->sizeHint().width();
    for (QLabel* label : central->findChildren<QLabel*>()) {
        if (label->wordWrap()) label->setFixedWidth(textWidth);
    }

    // Keyboard order: the entry in reading order, then the commands.
    QWidget* order[] = {txtName_,  cboDate_,   cboMonth_,  cboYear_,   cboHour_,  cboMinute_,
                        cboTimeZone_, txtLatDeg_, txtLatMin_, txtLonDeg_, txtLonMin_, txtCity_,
                        txtState_, txtCountry_, cmdCalculate_, cmdOpen_, command1_, chkDST_,
                        optLat_[0], optLat_[1], optLong_[0], optLong_[1]};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    txtName_->setFocus();
}

void MainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* calculate = file->addAction(QStringLiteral("Get My &Rasi Chart"));
    calculate->setObjectName(QStringLiteral("mnuCalculate"));
    connect(calculate, &QAction::triggered, this, &MainForm::CalculateRequested);
    file->addSeparator();
    QAction* exit = file->addAction(QStringLiteral("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &MainForm::ExitRequested);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    const auto link = [this, help](const char* name, const QString& text, WebPage page) {
        QAction* action = help->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, [this, page] { emit WebPageRequested(page); });
    };
    link("mnuOnline", QStringLiteral("&Online Help"), WebPage::OnlineHelp);
    link("mnuVisit", QStringLiteral("&Visit Us Online"), WebPage::Home);
    link("mnuUpdate", QStringLiteral("Check for Software &Update"), WebPage::Download);
    help->addSeparator();
    QAction* about = help->addAction(QStringLiteral("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &MainForm::AboutRequested);

    QAction* donate = menuBar()->addAction(QStringLiteral("Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [this] { emit WebPageRequested(WebPage::Donation); });
}

void MainForm::InstallKeyFilters() {
    for (EntryField field : {EntryField::Name, EntryField::LatDeg, EntryField::LatMin, EntryField::LonDeg,
                             EntryField::LonMin, EntryField::City, EntryField::State, EntryField::Country}) {
        new KeyFilter(TextBox(field), field);
    }
}

QLineEdit* MainForm::TextBox(EntryField field) const {
    switch (field) {
    case EntryField::Name: return txtName_;
    case EntryField::LatDeg: return txtLatDeg_;
    case EntryField::LatMin: return txtLatMin_;
    case EntryField::LonDeg: return txtLonDeg_;
    case EntryField::LonMin: return txtLonMin_;
    case EntryField::City: return txtCity_;
    case EntryField::State: return txtState_;
    case EntryField::Country: return txtCountry_;
    case EntryField::None: break;
    }
    return nullptr;
}

EntryFields MainForm::Fields() const {
    EntryFields f;
    f.Name = Std(txtName_->text());
    f.MonthRow = cboMonth_->currentIndex();
    f.DayRow = cboDate_->currentIndex();
    f.YearRow = cboYear_->currentIndex();
    f.HourRow = cboHour_->currentIndex();
    f.MinuteRow = cboMinute_->currentIndex();
    f.ZoneRow = cboTimeZone_->currentIndex();
    f.DaylightSaving = chkDST_->isChecked();
    f.LatDeg = Std(txtLatDeg_->text());
    f.LatMin = Std(txtLatMin_->text());
    f.LonDeg = Std(txtLonDeg_->text());
    f.LonMin = Std(txtLonMin_->text());
    f.North = optLat_[0]->isChecked();
    f.South = optLat_[1]->isChecked();
    f.East = optLong_[0]->isChecked();
    f.West = optLong_[1]->isChecked();
    f.City = Std(txtCity_->text());
    f.State = Std(txtState_->text());
    f.Country = Std(txtCountry_->text());
    return f;
}

void MainForm::SetFields(const EntryFields& f) {
    txtName_->setText(Qs(f.Name));
    const auto select = [](QComboBox* list, int row) {
        if (row >= 0 && row < list->count()) list->setCurrentIndex(row);
    };
    select(cboMonth_, f.MonthRow);
    select(cboDate_, f.DayRow);
    select(cboYear_, f.YearRow);
    select(cboHour_, f.HourRow);
    select(cboMinute_, f.MinuteRow);
    select(cboTimeZone_, f.ZoneRow);
    chkDST_->setChecked(f.DaylightSaving);
    txtLatDeg_->setText(Qs(f.LatDeg));
    txtLatMin_->setText(Qs(f.LatMin));
    txtLonDeg_->setText(Qs(f.LonDeg));
    txtLonMin_->setText(Qs(f.LonMin));
    SetDirections(f);
    txtCity_->setText(Qs(f.City));
    txtState_->setText(Qs(f.State));
    txtCountry_->setText(Qs(f.Country));
}

void MainForm::SetDirections(const EntryFields& f) {
    const auto choose = [](const std::array<QRadioButton*, 2>& pair, bool first, bool second) {
        if (first || second) {
            (first ? pair[0] : pair[1])->setChecked(true);
            return;
        }
        // Neither: reachable only from code, so lift the group's exclusivity for the moment.
        QButtonGroup* group = pair[0]->group();
        group->setExclusive(false);
        pair[0]->setChecked(false);
        pair[1]->setChecked(false);
        group->setExclusive(true);
    };
    choose(optLat_, f.North, f.South);
    choose(optLong_, f.East, f.West);
}

bool MainForm::ValidateEntry() {
    EntryFields fields = Fields();
    const auto failure = ValidateInput(fields, jpegWriterAvailable_ && jpegWriterAvailable_());
    if (!failure) return true;
    Desktop().ShowMessage(this, Qs(failure->Message), failure->Icon);
    ApplyDirectionSelection(*failure, fields);
    SetDirections(fields);
    if (QLineEdit* box = TextBox(failure->Focus)) box->setFocus(Qt::OtherFocusReason);
    return false;
}

void MainForm::FindPlaceOfBirth() {
    PlaceDialog dialog(Fields(), this);
    const int result = runPlaceDialog_ ? runPlaceDialog_(dialog) : dialog.exec();
    if (result == PlaceDialog::kSearchWeb) {
        FindCoordinates();
    } else if (result == QDialog::Accepted) {
        EntryFields fields = Fields();
        dialog.Apply(fields);
        SetFields(fields);
        cmdCalculate_->setFocus(Qt::OtherFocusReason);
    }
}

void MainForm::FindCoordinates() {
    const std::pair<QLineEdit*, const char*> required[] = {
        {txtCity_, "Please Enter City"}, {txtState_, "Please Enter State"}, {txtCountry_, "Please Enter Country"}};
    for (const auto& [box, message] : required) {
        if (box->text().isEmpty()) {
            Desktop().ShowMessage(this, QLatin1String(message), MessageIcon::Error);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    const QString query = txtCity_->text() + QLatin1Char(' ') + txtState_->text() + QLatin1Char(' ') +
                          txtCountry_->text() + QStringLiteral(" Latitude Longitude");
    Desktop().OpenUrl(MapSearchUrl(query));
}

void MainForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit ExitRequested();
}

}  // namespace marsline::gui
