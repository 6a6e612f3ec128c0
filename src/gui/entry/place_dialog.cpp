/*
 * Searches the atlas for the place of birth and works out which zone row applied there at the
 * entered local time. Text typed in the search box feeds Search, which fills a six-column list;
 * the current row drives ShowSelected, which asks AdviseZone about that place at the time fixed
 * when the dialog was built. When the advice has two descriptions, two radio buttons appear, and
 * the use button stays off until a found reading is checked. Apply writes the place and the chosen
 * zone row into the entry, and only under the same conditions that enable the button.
 */
#include "gui/entry/place_dialog.h"
#include "gui/common/qt_text.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/text.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


// The hemisphere letter follows the sign, with zero counted as positive; minutes are padded to two
// digits, so Degrees 51 and Minutes 5 from ToDegreesMinutes print as 51°05′ followed by the
// letter.
QString Coordinate(double value, char positive, char negative) {
    const DegreesMinutes dm = ToDegreesMinutes(value);
    return QStringLiteral("%1\u00B0%2\u2032 %3")
        .arg(dm.Degrees)
        .arg(dm.Minutes, 2, 10, QLatin1Char('0'))
        .arg(QLatin1Char(value >= 0 ? positive : negative));
}

// Blank parts are skipped, so an entry with only a city and a country gives "City, Country", and
// an empty entry gives an empty search.
QString StartingText(const EntryFields& entry) {
    QStringList parts;
    for (const std::string* text : {&entry.City, &entry.State, &entry.Country}) {
        const QString part = Qs(Trim(*text));
        if (!part.isEmpty()) parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

// local_ is computed once, here; every later zone lookup uses this time, whatever the entry holds
// afterwards.
PlaceDialog::PlaceDialog(const EntryFields& entry, QWidget* parent)
    : QDialog(parent), local_(EntryLocalDateTime(entry)) {
    setWindowTitle(Caption() +
                   QStringLiteral(" - Find the place of birth"));

    auto* intro = new QLabel(tr("Type the town of birth, then a comma and its state or country if several "
                                "places share the name. The zone is looked up for %1 as entered.")
                                 .arg(Qs(DescribeDateTime(local_))));
    intro->setWordWrap(true);

    search_ = new QLineEdit;
    search_->setPlaceholderText(tr("Town[, state or country]"));
    // The filter sends the search box's key presses through eventFilter below, which passes the
    // arrow and page keys to the list.
    search_->installEventFilter(this);

    list_ = new QTreeWidget;
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setHeaderLabels({tr("Place"), tr("State"), tr("Country"), tr("Latitude"), tr("Longitude"),
                            tr("Population")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);
    // Every column fits its contents except the state column, which takes the spare width because
    // the last section no longer stretches.
    list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list_->setMinimumSize(720, 260);

    summary_ = new QLabel;
    summary_->setWordWrap(true);
    // Plain text makes atlas names and zone descriptions show literally, never read as markup.
    summary_->setTextFormat(Qt::PlainText);
    summary_->setMinimumHeight(48);

    // The group ids 0 and 1 equal the indexes into readings_, so checkedId in ChosenReading is
    // directly a reading index, or -1 when none is checked.
    readingGroup_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        readings_[i] = new QRadioButton;
        readings_[i]->hide();
        readingGroup_->addButton(readings_[i], i);
    }

    auto* buttons = new QDialogButtonBox;
    use_ = buttons->addButton(tr("&Use this place"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // With ResetRole the web button emits neither accepted nor rejected; it ends the dialog only
    // through its own connection below.
    QPushButton* web = buttons->addButton(tr("Search the &web"), QDialogButtonBox::ResetRole);
    use_->setDefault(true);
    // Turning off auto-default keeps Enter going to the use button, even while the web button has
    // the focus.
    web->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(search_);
    layout->addWidget(list_, 1);
    layout->addWidget(summary_);
    layout->addWidget(readings_[0]);
    layout->addWidget(readings_[1]);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
    connect(list_, &QTreeWidget::currentItemChanged, this, &PlaceDialog::ShowSelected);
    // Enter or a double click on a row accepts only when the use button is enabled, so activation
    // can never accept an unusable choice.
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (use_->isEnabled()) accept();
    });
    connect(readingGroup_, &QButtonGroup::idClicked, this, &PlaceDialog::UpdateUseButton);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // exec() then returns kSearchWeb, which differs from the Accepted and Rejected results, so the
    // caller can open the web search.
    connect(web, &QPushButton::clicked, this, [this] { done(kSearchWeb); });

    // When the starting text is empty, setText emits no textChanged on the empty box, so the
    // direct call below still fills the list and the summary.
    search_->setText(StartingText(entry));
    Search();
    search_->setFocus();
}

bool PlaceDialog::eventFilter(QObject* watched, QEvent* event) {
    // Arrows in the search box walk the list, so typing and choosing need no mouse.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        // A fresh event without modifiers goes to the list; returning true keeps the line edit
        // from also handling the key and moving its cursor.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            QKeyEvent copy(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(list_, &copy);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PlaceDialog::Search() {
    const std::string text = search_->text().toStdString();
    // When the folded text is empty, the atlas is not queried, and the list and the summary fall
    // back to their empty state.
    places_ = FoldForMatch(text).empty() ? std::vector<Place>{} : ListPlaces(text);
    list_->clear();
    const QLocale locale;
    for (const Place& p : places_) {
        auto* item = new QTreeWidgetItem({Qs(p.Name), Qs(p.State), Qs(p.Country), Coordinate(p.Latitude, 'N', 'S'),
                                          Coordinate(p.Longitude, 'E', 'W'), locale.toString(p.Population)});
        // Column 5 holds the population, which is right-aligned.
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        list_->addTopLevelItem(item);
    }
    // The first hit becomes current so that Enter can accept it at once; the call to ShowSelected
    // also covers an empty list, where there is no row to select.
    if (!places_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
    ShowSelected();
}

const Place* PlaceDialog::Selected() const {
    // A row is usable only when it lies inside places_, which Search fills in the same order as
    // the list rows.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    return row >= 0 && row < int(places_.size()) ? &places_[row] : nullptr;
}

void PlaceDialog::ShowSelected() {
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both buttons are cleared and hidden.
    readingGroup_->setExclusive(false);
    for (QRadioButton* button : readings_) {
        button->setChecked(false);
        button->hide();
    }
    readingGroup_->setExclusive(true);

    const Place* place = Selected();
    if (!place) {
        // With no place, Selected() is null, so UpdateUseButton disables the button before it
        // reads any row of the empty advice.
        advice_ = {};
        summary_->setText(search_->text().trimmed().isEmpty() ? tr("Type the name of the town.")
                                                               : tr("No place in the atlas matches."));
        UpdateUseButton();
        return;
    }
    advice_ = AdviseZone(*place, local_);
    // A unique reading shows its description and the zone text of its row, adding the
    // daylight-saving note when the row sets it.
    if (advice_.Unique()) {
        const RowChoice& row = advice_.Rows[0];
        summary_->setText(Qs(advice_.Descriptions[0]) + QStringLiteral("\n") +
                          tr("Time zone: %1%2")
                              .arg(QString::fromUtf8(TimeZoneTable[row.Row].ZoneText.data(),
                                                     int(TimeZoneTable[row.Row].ZoneText.size())),
                                   row.DaylightSaving ? tr(", with Daylight Saving Time") : QString()));
    } else if (advice_.Descriptions.size() == 2) {
        // For two readings the problem is shown and each button carries one description; a reading
        // not found in the zone list is disabled, and since neither button is checked, Use stays
        // off until one is clicked.
        summary_->setText(Qs(advice_.Problem));
        for (int i = 0; i < 2; ++i) {
            QString text = Qs(advice_.Descriptions[i]);
            if (!advice_.Rows[i].Found) text += tr(" (not in the time-zone list)");
            readings_[i]->setText(text);
            readings_[i]->setEnabled(advice_.Rows[i].Found);
            readings_[i]->show();
        }
    } else {
        // Any other advice shows its problem, after the first description when there is one.
        summary_->setText(advice_.Descriptions.empty() ? Qs(advice_.Problem)
                                                       : Qs(advice_.Descriptions[0]) + QStringLiteral("\n") +
                                                             Qs(advice_.Problem));
    }
    UpdateUseButton();
}

// 0 for a unique reading; with two rows it is the checked button's id, or -1 when none is checked;
// otherwise -1.
int PlaceDialog::ChosenReading() const {
    if (advice_.Unique()) return 0;
    if (advice_.Rows.size() == 2) return readingGroup_->checkedId();
    return -1;
}

void PlaceDialog::UpdateUseButton() {
    const int reading = ChosenReading();
    // Short-circuiting reads advice_.Rows only when a place is selected and the reading index is
    // not negative.
    use_->setEnabled(Selected() && reading >= 0 && advice_.Rows[reading].Found);
}

void PlaceDialog::Apply(EntryFields& entry) const {
    const Place* place = Selected();
    const int reading = ChosenReading();
    // The same guard as the use button, so calling Apply with nothing usable chosen leaves the
    // entry untouched.
    if (!place || reading < 0 || !advice_.Rows[reading].Found) return;
    ApplyPlace(*place, entry);
    ApplyZone(advice_.Rows[reading], entry);
}

}  // namespace marsline::gui
