/*
 * Builds the birth-data entry window and moves its contents to and from EntryFields. The
 * constructor creates the widgets and layout, puts the shared commands into the menus, and
 * attaches a KeyFilter to each of the eight text boxes. Fields reads every control into an
 * EntryFields, storing list choices as row indexes; SetFields writes one back and skips rows that
 * are out of range. ValidateEntry runs the core's checks, reports the failure it gets and moves
 * focus to that field. The place dialog and the web map search fill in or look up the coordinates.
 */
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

#include "gui/common/command_actions.h"
#include "gui/common/desktop_seam.h"
#include "gui/common/link_label.h"
#include "gui/common/ui_metrics.h"
#include "gui/entry/place_dialog.h"
#include "gui/common/qt_text.h"
#include "model/time_zones.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


// The longest text a Digits-kind box may hold. With three characters and nothing selected, a
// further inserting character is refused; a selection that would be replaced counts as free room.
constexpr int kMaxCoordinateChars = 3;

// The character code a key press would insert, or -1 for keys that only move
// or edit (arrows, Tab, Home...). Clipboard keys count as their control
// characters even where the platform sends no text for them.
int CharacterCode(const QKeyEvent& key) {
    // Tab and Backtab always pass, so focus can still leave the box.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return -1;
    if (key.matches(QKeySequence::Paste)) return 0x16;
    if (key.matches(QKeySequence::Copy)) return 0x03;
    if (key.matches(QKeySequence::Cut)) return 0x18;
    // Only the first character of a key's text is judged; an empty text means the key inserts
    // nothing.
    const QString text = key.text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

// Filters what reaches one text box: typed characters through the core's
// rules, and every other way text could arrive (paste, drop, input method).
class KeyFilter : public QObject {
public:
    // The filter is a child of its box and is destroyed with it. Drops and the stock context menu
    // are turned off or replaced, because both could insert text without a key press.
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
            // Returning true swallows the event. A key is stopped only when it has a code the
            // rules reject; code -1 always reaches the box.
            return code >= 0 && !Accept(code);
        }
        case QEvent::InputMethod: {
            // A composed string is taken whole or dropped whole: the first rejected character
            // blocks the entire commit and shows its message.
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            for (QChar c : commit) {
                if (!Accept(c.unicode())) return true;
            }
            return false;
        }
        // Both press and release of the middle button are swallowed, while every other button
        // passes through to the box.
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
        // A rejection from the core shows its message at once, from inside the event filter, and
        // can send focus back to this box.
        if (const auto rejection = FilterKey(kind_, code)) {
            Desktop().ShowMessage(box_->window(), Qs(rejection->Message), MessageIcon::Error);
            if (rejection->RefocusField) box_->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Codes 8 and 127 do not count as inserting, so the length limit never blocks them.
        const bool inserts = code != 8 && code != 127;
        // The length after the key is the text minus the selection it would replace. For example,
        // "12" with "2" selected counts 1, so a digit passes; "123" with nothing selected counts
        // 3, so the digit is refused.
        if (kind_ == KeyFilterKind::Digits && inserts &&
            box_->text().size() - box_->selectedText().size() >= kMaxCoordinateChars) {
            return false;
        }
        return true;
    }

    void ShowMenuWithoutPaste(const QPoint& pos) {
        QMenu* menu = box_->createStandardContextMenu();
        for (QAction* action : menu->actions()) {
            // A paste entry is matched either by its object name or by its text, and removed, so
            // the menu cannot bring in text past the filter.
            if (action->objectName() == QLatin1String("edit-paste") ||
                action->text().startsWith(QLatin1String("&Paste"))) {
                menu->removeAction(action);
            }
        }
        // The menu deletes itself when it closes, since nothing keeps the pointer.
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

}  // namespace

MainForm::MainForm(CommandActions& actions, QWidget* parent)
    : QMainWindow(parent), actions_(actions), jpegWriterAvailable_([] { return QImageWriter::supportedImageFormats().contains("jpeg"); }) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Caption());
    // Controls must come before the key filters, because InstallKeyFilters reaches the boxes
    // through TextBox, which returns the members BuildControls sets.
    BuildControls();
    BuildMenus();
    InstallKeyFilters();
}

void MainForm::BuildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->setFont(UiFont(8.25));

    nameBox_ = MakeBox("txtName", central);
    monthList_ = MakeList("cboMonth", central);
    dayList_ = MakeList("cboDate", central);
    yearList_ = MakeList("cboYear", central);
    hourList_ = MakeList("cboHour", central);
    minuteList_ = MakeList("cboMinute", central);
    zoneList_ = MakeList("cboTimeZone", central);
    daylightSavingBox_ = new QCheckBox(QStringLiteral("Daylight Saving Time"), central);
    daylightSavingBox_->setObjectName(QStringLiteral("chkDST"));
    latDegreesBox_ = MakeBox("txtLatDeg", central);
    latMinutesBox_ = MakeBox("txtLatMin", central);
    lonDegreesBox_ = MakeBox("txtLonDeg", central);
    lonMinutesBox_ = MakeBox("txtLonMin", central);
    cityBox_ = MakeBox("txtCity", central);
    stateBox_ = MakeBox("txtState", central);
    countryBox_ = MakeBox("txtCountry", central);

    // Lists in the load order of the original form: days, months, years, hours, minutes, zones.
    for (int row = 0; row < kDayRows; ++row) dayList_->addItem(Qs(DayRowText(row)));
    for (const auto& month : kMonthNames) monthList_->addItem(Qs(month));
    for (int row = 0; row < kYearRows; ++row) yearList_->addItem(Qs(YearRowText(row)));
    for (int row = 0; row < kHourRows; ++row) hourList_->addItem(Qs(HourRowText(row)));
    for (int row = 0; row < kMinuteRows; ++row) minuteList_->addItem(Qs(MinuteRowText(row)));
    for (const auto& zone : TimeZoneTable) zoneList_->addItem(Qs(zone.ZoneText));
    // Every list starts on its first row.
    for (QComboBox* list : {dayList_, monthList_, yearList_, hourList_, minuteList_, zoneList_}) list->setCurrentIndex(0);

    const auto makeOption = [central](const char* name, const QString& caption) {
        auto* option = new QRadioButton(caption, central);
        option->setObjectName(QLatin1String(name));
        return option;
    };
    // Each pair sits in its own QButtonGroup, so each pair is exclusive separately; North and East
    // start checked.
    latitudeButtons_ = {makeOption("optLat0", QStringLiteral("North")), makeOption("optLat1", QStringLiteral("South"))};
    longitudeButtons_ = {makeOption("optLong0", QStringLiteral("East")), makeOption("optLong1", QStringLiteral("West"))};
    auto* latGroup = new QButtonGroup(central);
    latGroup->addButton(latitudeButtons_[0]);
    latGroup->addButton(latitudeButtons_[1]);
    auto* longGroup = new QButtonGroup(central);
    longGroup->addButton(longitudeButtons_[0]);
    longGroup->addButton(longitudeButtons_[1]);
    latitudeButtons_[0]->setChecked(true);
    longitudeButtons_[0]->setChecked(true);

    calculateButton_ = new QPushButton(QStringLiteral("&Get My Mangal Dosha Reading"), central);
    calculateButton_->setObjectName(QStringLiteral("cmdCalculate"));
    calculateButton_->setDefault(true);
    openButton_ = new QPushButton(QStringLiteral("&Open Previously Saved Reading"), central);
    openButton_->setObjectName(QStringLiteral("cmdOpen"));
    // The doubled ampersand shows a single one, since a single ampersand marks a mnemonic.
    findPlaceButton_ = new QPushButton(QStringLiteral("Click here to find Latitude && Longitude"), central);
    findPlaceButton_->setObjectName(QStringLiteral("Command1"));
    // The two buttons trigger the shared actions, so a click does exactly what the menu command
    // does. Only the place button has a handler in this class.
    connect(calculateButton_, &QPushButton::clicked, actions_.Calculate, &QAction::trigger);
    connect(openButton_, &QPushButton::clicked, actions_.Open, &QAction::trigger);
    connect(findPlaceButton_, &QPushButton::clicked, this, &MainForm::FindPlaceOfBirth);

    for (QLineEdit* box : {latDegreesBox_, latMinutesBox_, lonDegreesBox_, lonMinutesBox_}) {
        // Each coordinate box is as wide as four zeros in its current font, plus room for the
        // frame.
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        box->setAlignment(Qt::AlignRight);
    }

    // Layout.
    auto* outer = new QVBoxLayout(central);
    // SetFixedSize gives the window the layout's size hint and stops the user resizing it.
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
    // line is the grid row shared by the caption and row helpers; each field group advances it
    // after its row is placed.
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
    grid->addWidget(nameBox_, line++, 1);
    caption(QStringLiteral("Date of Birth"));
    row({monthList_, dayList_, yearList_});
    ++line;
    caption(QStringLiteral("Time of Birth"));
    row({hourList_, minuteList_, MakeText(QStringLiteral("HH/MM"), central)});
    ++line;
    caption(QStringLiteral("Time Zone"));
    row({zoneList_, daylightSavingBox_});
    ++line;
    caption(QStringLiteral("Latitude"));
    row({latDegreesBox_, latMinutesBox_, MakeText(QStringLiteral("DEG/MIN"), central), latitudeButtons_[0], latitudeButtons_[1]});
    ++line;
    caption(QStringLiteral("Longitude"));
    row({lonDegreesBox_, lonMinutesBox_, MakeText(QStringLiteral("DEG/MIN"), central), longitudeButtons_[0], longitudeButtons_[1]});
    ++line;
    caption(QStringLiteral("City"));
    grid->addWidget(cityBox_, line++, 1);
    caption(QStringLiteral("State"));
    grid->addWidget(stateBox_, line++, 1);
    caption(QStringLiteral("Country"));
    grid->addWidget(countryBox_, line++, 1);
    grid->addWidget(findPlaceButton_, line++, 1, Qt::AlignLeft);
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
    buttons->addWidget(calculateButton_);
    buttons->addWidget(openButton_);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    auto* links = new QHBoxLayout;
    links->setSpacing(18);
    auto* label8 = MakeLinkLabel("Label8", QStringLiteral("Visit our home page"), WebPage::Home, actions_, central);
    auto* fullBrand = MakeLinkLabel("lblFullBrand", QStringLiteral("Sell this software under your own brand"),
                                    WebPage::BrandingOffer, actions_, central);
    auto* cobrand = MakeLinkLabel("lblCobrand", QStringLiteral("Co-brand this software"), WebPage::Cobranding,
                                  actions_, central);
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

    // Keyboard order follows the screen: the entry line by line, then the commands.
    QWidget* order[] = {nameBox_,           monthList_,          dayList_,        yearList_,
                        hourList_,          minuteList_,         zoneList_,       daylightSavingBox_,
                        latDegreesBox_,     latMinutesBox_,      latitudeButtons_[0], latitudeButtons_[1],
                        lonDegreesBox_,     lonMinutesBox_,      longitudeButtons_[0], longitudeButtons_[1],
                        cityBox_,           stateBox_,           countryBox_,     findPlaceButton_,
                        calculateButton_,   openButton_};
    // Chains each widget after the one before it, from the name box to the open button.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    nameBox_->setFocus();
}

void MainForm::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(actions_.Calculate);
    file->addAction(actions_.Open);
    file->addSeparator();
    file->addAction(actions_.Exit);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({actions_.OnlineHelp, actions_.Visit, actions_.Update});
    help->addSeparator();
    help->addAction(actions_.About);

    menuBar()->addAction(actions_.Donate);
}

void MainForm::InstallKeyFilters() {
    for (EntryField field : {EntryField::Name, EntryField::LatDeg, EntryField::LatMin, EntryField::LonDeg,
                             EntryField::LonMin, EntryField::City, EntryField::State, EntryField::Country}) {
        // Each filter is parented to its box, so this new has no matching delete.
        new KeyFilter(TextBox(field), field);
    }
}

QLineEdit* MainForm::TextBox(EntryField field) const {
    switch (field) {
    case EntryField::Name: return nameBox_;
    case EntryField::LatDeg: return latDegreesBox_;
    case EntryField::LatMin: return latMinutesBox_;
    case EntryField::LonDeg: return lonDegreesBox_;
    case EntryField::LonMin: return lonMinutesBox_;
    case EntryField::City: return cityBox_;
    case EntryField::State: return stateBox_;
    case EntryField::Country: return countryBox_;
    // None maps to no box; ValidateEntry checks for nullptr before focusing.
    case EntryField::None: break;
    }
    return nullptr;
}

EntryFields MainForm::Fields() const {
    EntryFields f;
    f.Name = Std(nameBox_->text());
    f.MonthRow = monthList_->currentIndex();
    f.DayRow = dayList_->currentIndex();
    f.YearRow = yearList_->currentIndex();
    f.HourRow = hourList_->currentIndex();
    f.MinuteRow = minuteList_->currentIndex();
    f.ZoneRow = zoneList_->currentIndex();
    f.DaylightSaving = daylightSavingBox_->isChecked();
    f.LatDeg = Std(latDegreesBox_->text());
    f.LatMin = Std(latMinutesBox_->text());
    f.LonDeg = Std(lonDegreesBox_->text());
    f.LonMin = Std(lonMinutesBox_->text());
    // Both buttons of each pair are read, so a pair left with neither checked by SetDirections
    // reaches validation that way.
    f.North = latitudeButtons_[0]->isChecked();
    f.South = latitudeButtons_[1]->isChecked();
    f.East = longitudeButtons_[0]->isChecked();
    f.West = longitudeButtons_[1]->isChecked();
    f.City = Std(cityBox_->text());
    f.State = Std(stateBox_->text());
    f.Country = Std(countryBox_->text());
    return f;
}

void MainForm::SetFields(const EntryFields& f) {
    nameBox_->setText(Qs(f.Name));
    const auto select = [](QComboBox* list, int row) {
        // A row outside the list leaves the current selection as it was rather than clearing it.
        if (row >= 0 && row < list->count()) list->setCurrentIndex(row);
    };
    select(monthList_, f.MonthRow);
    select(dayList_, f.DayRow);
    select(yearList_, f.YearRow);
    select(hourList_, f.HourRow);
    select(minuteList_, f.MinuteRow);
    select(zoneList_, f.ZoneRow);
    daylightSavingBox_->setChecked(f.DaylightSaving);
    latDegreesBox_->setText(Qs(f.LatDeg));
    latMinutesBox_->setText(Qs(f.LatMin));
    lonDegreesBox_->setText(Qs(f.LonDeg));
    lonMinutesBox_->setText(Qs(f.LonMin));
    SetDirections(f);
    cityBox_->setText(Qs(f.City));
    stateBox_->setText(Qs(f.State));
    countryBox_->setText(Qs(f.Country));
}

void MainForm::SetDirections(const EntryFields& f) {
    const auto choose = [](const std::array<QRadioButton*, 2>& pair, bool first, bool second) {
        // When both flags are set, the first button wins.
        if (first || second) {
            (first ? pair[0] : pair[1])->setChecked(true);
            return;
        }
        // Neither: reachable only from code, so lift the group's exclusivity for the moment.
        QButtonGroup* group = pair[0]->group();
        // An exclusive group will not uncheck its checked button, so exclusivity is lifted around
        // the two unchecks and then restored.
        group->setExclusive(false);
        pair[0]->setChecked(false);
        pair[1]->setChecked(false);
        group->setExclusive(true);
    };
    choose(latitudeButtons_, f.North, f.South);
    choose(longitudeButtons_, f.East, f.West);
}

bool MainForm::ValidateEntry() {
    EntryFields fields = Fields();
    // With no JPEG callable set, JPEG counts as unavailable.
    const auto failure = ValidateInput(fields, jpegWriterAvailable_ && jpegWriterAvailable_());
    if (!failure) return true;
    Desktop().ShowMessage(this, Qs(failure->Message), failure->Icon);
    // ApplyDirectionSelection works on the copied fields, and only the direction buttons are
    // written back from them; the other controls are left as typed.
    ApplyDirectionSelection(*failure, fields);
    SetDirections(fields);
    if (QLineEdit* box = TextBox(failure->Focus)) box->setFocus(Qt::OtherFocusReason);
    return false;
}

void MainForm::FindPlaceOfBirth() {
    PlaceDialog dialog(Fields(), this);
    // runPlaceDialog_, when set, runs the dialog in place of exec. The result is the dialog's
    // web-search code, an accept, or anything else, which does nothing.
    const int result = runPlaceDialog_ ? runPlaceDialog_(dialog) : dialog.exec();
    if (result == PlaceDialog::kSearchWeb) {
        FindCoordinates();
    } else if (result == QDialog::Accepted) {
        // Apply writes the dialog's result into a fresh copy of the entry, and that copy then
        // replaces the form's controls.
        EntryFields fields = Fields();
        dialog.Apply(fields);
        SetFields(fields);
        calculateButton_->setFocus(Qt::OtherFocusReason);
    }
}

void MainForm::FindCoordinates() {
    // Checked in the order city, state, country; only the first empty box is reported and focused.
    const std::pair<QLineEdit*, const char*> required[] = {
        {cityBox_, "Please Enter City"}, {stateBox_, "Please Enter State"}, {countryBox_, "Please Enter Country"}};
    for (const auto& [box, message] : required) {
        if (box->text().isEmpty()) {
            Desktop().ShowMessage(this, QLatin1String(message), MessageIcon::Error);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // For example, Pune, Maharashtra and India give the query "Pune Maharashtra India Latitude
    // Longitude", which MapSearchUrl percent-encodes.
    const QString query = cityBox_->text() + QLatin1Char(' ') + stateBox_->text() + QLatin1Char(' ') +
                          countryBox_->text() + QStringLiteral(" Latitude Longitude");
    Desktop().OpenUrl(MapSearchUrl(query));
}

void MainForm::closeEvent(QCloseEvent* event) {
    // The close is accepted and then passed to the shared Exit command, so closing the window runs
    // the same handler as File, Exit.
    event->accept();
    actions_.Exit->trigger();
}

}  // namespace marsline::gui
