/*
 * Checks the entry form on its own: the contents of its lists, which keys each text box accepts,
 * and the order of checks when an entry is validated. It also covers tab order, the Enter key and
 * the place dialog's web search. Each test builds a FakeDesktop and a shown, active MainForm over
 * a CommandActions held by the test object. Messages, URLs and focus are then read from the fake
 * and from QApplication. Entries start from the shared sample and change a few fields, so a
 * failure points at one rule.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "gui/entry/main_form.h"
#include "gui/entry/place_dialog.h"
#include "gui/common/command_actions.h"
#include "gui/common/fake_desktop.h"
#include "support/births.h"

using marsline::EntryFields;
using marsline::MessageIcon;
using marsline::gui::MainForm;
using marsline::gui::PlaceDialog;

// Registers MessageIcon with the meta-type system so it can be a column type in QTest data tables.
Q_DECLARE_METATYPE(MessageIcon)

namespace {

// The shared sample entry. It passes validation as given: rows that change only its date to a
// valid one expect no message.
EntryFields DelhiEntry() { return marsline::test::Delhi1947Entry(); }

// Equality over the listed EntryFields members: the name, date and time rows, DST flag,
// coordinates, direction flags and place. It is used to prove validation left the fields as
// loaded.
bool SameEntry(const EntryFields& a, const EntryFields& b) {
    return a.Name == b.Name && a.MonthRow == b.MonthRow && a.DayRow == b.DayRow && a.YearRow == b.YearRow &&
           a.HourRow == b.HourRow && a.MinuteRow == b.MinuteRow && a.ZoneRow == b.ZoneRow &&
           a.DaylightSaving == b.DaylightSaving && a.LatDeg == b.LatDeg && a.LatMin == b.LatMin &&
           a.LonDeg == b.LonDeg && a.LonMin == b.LonMin && a.North == b.North && a.South == b.South &&
           a.East == b.East && a.West == b.West && a.City == b.City && a.State == b.State && a.Country == b.Country;
}

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    // The form is shown and made active because the key, focus and tab tests need real focus;
    // qWaitForWindowActive fails the test if activation never comes.
    void init() {
        desktop_ = new FakeDesktop;
        form_ = new MainForm(actions_);
        form_->show();
        QApplication::setActiveWindow(form_);
        QVERIFY(QTest::qWaitForWindowActive(form_));
    }
    // The form goes before the fake, so the seam is still set while the form is destroyed.
    void cleanup() {
        delete form_;
        delete desktop_;
    }

    // Each list must be read-only, start at row 0, and hold the stated count and end texts. For
    // example, the year list has 150 rows from 1901, so row 149 must read 2050. The time zone
    // list's last text is not checked.
    void showsTheLoadDefaults() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Marsline v1.15"));
        const auto list = [this](const char* name) { return form_->findChild<QComboBox*>(QLatin1String(name)); };
        struct Expected { const char* name; int rows; const char* first; const char* last; };
        for (const Expected& e : {Expected{"cboMonth", 12, "January", "December"}, Expected{"cboDate", 31, "1", "31"},
                                  Expected{"cboYear", 150, "1901", "2050"}, Expected{"cboHour", 25, "0", "24"},
                                  Expected{"cboMinute", 60, "0", "59"},
                                  Expected{"cboTimeZone", 71, "Alaska/Hawaii Daylight Time,AHDT,-9.0", nullptr}}) {
            QComboBox* box = list(e.name);
            QVERIFY2(box, e.name);
            QCOMPARE(box->count(), e.rows);
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->itemText(0), QLatin1String(e.first));
            if (e.last) QCOMPARE(box->itemText(e.rows - 1), QLatin1String(e.last));
            QVERIFY2(!box->isEditable(), e.name);
        }
        // Row 34 pins the time zone order, since entries carry the zone as ZoneRow, a row index.
        QCOMPARE(list("cboTimeZone")->itemText(34), QStringLiteral("Indian Time, IST, +5.3"));
        const EntryFields f = form_->Fields();
        // A fresh form defaults to North and East, DST off, and empty text boxes.
        QVERIFY(f.North && !f.South && f.East && !f.West);
        QVERIFY(!f.DaylightSaving);
        QVERIFY(f.Name.empty() && f.LatDeg.empty() && f.City.empty());
    }

    // Each row sets a box's text, sends one key with its text and modifiers, and gives the text
    // expected after and the single error message expected, or empty for none. Name, city, state
    // and country take plain letters, spaces and backspace. Degree and minute boxes take digits
    // and backspace. Other characters, Return and Ctrl+V are refused with the box's message.
    void filtersTypedCharacters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");

        const QString letters = QStringLiteral("Please enter only letters");
        const QString numbers = QStringLiteral("Please enter only numbers");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("letter in name") << "txtName" << "Ra" << int(Qt::Key_M) << "m" << none << "Ram" << "";
        QTest::newRow("space in name") << "txtName" << "Ram" << int(Qt::Key_Space) << " " << none << "Ram " << "";
        QTest::newRow("capital in country") << "txtCountry" << "" << int(Qt::Key_I) << "I" << none << "I" << "";
        QTest::newRow("backspace in city") << "txtCity" << "Delhi" << int(Qt::Key_Backspace) << "\b" << none
                                           << "Delh" << "";
        QTest::newRow("hyphen in city") << "txtCity" << "New" << int(Qt::Key_Minus) << "-" << none << "New"
                                        << letters;
        QTest::newRow("apostrophe in name") << "txtName" << "O" << int(Qt::Key_Apostrophe) << "'" << none << "O"
                                            << letters;
        QTest::newRow("digit in state") << "txtState" << "" << int(Qt::Key_1) << "1" << none << "" << letters;
        QTest::newRow("accented letter in name") << "txtName" << "Ren" << int(Qt::Key_Eacute)
                                                 << QString(QChar(0xE9)) << none << "Ren" << letters;
        QTest::newRow("enter in name") << "txtName" << "Ram" << int(Qt::Key_Return) << "\r" << none << "Ram"
                                       << letters;
        QTest::newRow("paste in name") << "txtName" << "Ram" << int(Qt::Key_V) << QString(QChar(0x16)) << ctrl
                                       << "Ram" << letters;
        // Ctrl+V with no key text still counts as a paste and is refused with the numbers message.
        QTest::newRow("paste without text") << "txtLatDeg" << "2" << int(Qt::Key_V) << "" << ctrl << "2" << numbers;
        QTest::newRow("digit in degrees") << "txtLatDeg" << "2" << int(Qt::Key_8) << "8" << none << "28" << "";
        QTest::newRow("minus in degrees") << "txtLonDeg" << "77" << int(Qt::Key_Minus) << "-" << none << "77"
                                          << numbers;
        QTest::newRow("full stop in minutes") << "txtLatMin" << "3" << int(Qt::Key_Period) << "." << none << "3"
                                              << numbers;
        QTest::newRow("letter in minutes") << "txtLonMin" << "" << int(Qt::Key_A) << "a" << none << "" << numbers;
        QTest::newRow("space in minutes") << "txtLonMin" << "1" << int(Qt::Key_Space) << " " << none << "1"
                                          << numbers;
        // A box already holding three digits drops the fourth without any message, unlike a wrong
        // character.
        QTest::newRow("fourth digit is dropped") << "txtLonDeg" << "123" << int(Qt::Key_4) << "4" << none << "123"
                                                 << "";
        QTest::newRow("backspace at three digits") << "txtLatDeg" << "123" << int(Qt::Key_Backspace) << "\b"
                                                   << none << "12" << "";
        // A key with no text, like an arrow, changes nothing and shows nothing.
        QTest::newRow("arrow is not a character") << "txtLatMin" << "12" << int(Qt::Key_Left) << "" << none
                                                  << "12" << "";
    }
    void filtersTypedCharacters() {
        QFETCH(QString, box);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, message);

        // The clipboard holds text that a paste would bring in, so the paste rows show a real
        // refusal, not an empty clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("xyz-1"));
        auto* edit = form_->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setText(before);
        edit->setFocus();
        // A Click sends press and release carrying the row's text, so the form sees exactly the
        // character the row chooses, including none.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(edit->text(), after);
        if (message.isEmpty()) {
            QVERIFY(desktop_->messages.isEmpty());
        } else {
            QCOMPARE(desktop_->messages.size(), 1);
            QCOMPARE(desktop_->LastMessage(), message);
            // Refusals are error boxes, and exactly one is shown per refused key.
            QCOMPARE(desktop_->messages.constFirst().Icon, MessageIcon::Error);
        }
    }

    // A refused letter puts the focus back into its box, wherever the message box left it.
    void refusedLetterRefocusesItsBox_data() {
        QTest::addColumn<QString>("box");
        for (const char* name : {"txtName", "txtCity", "txtState", "txtCountry"}) QTest::newRow(name) << name;
    }
    void refusedLetterRefocusesItsBox() {
        QFETCH(QString, box);
        auto* edit = form_->findChild<QLineEdit*>(box);
        // focusThief makes the fake move focus to the year list while showing the message, as a
        // real box would. The test then requires focus back in the text box.
        desktop_->focusThief = form_->findChild<QComboBox*>(QStringLiteral("cboYear"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Minus, Qt::NoModifier);
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("Please enter only letters"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // Drops are refused and the default context menu replaced, so no mouse paste is offered. The
    // middle-click selection paste is tried only where the platform has a selection clipboard.
    void pasteByMouseIsBlocked() {
        auto* edit = form_->findChild<QLineEdit*>(QStringLiteral("txtLatDeg"));
        QVERIFY(!edit->acceptDrops());
        QCOMPARE(edit->contextMenuPolicy(), Qt::CustomContextMenu);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard->supportsSelection()) QSKIP("no selection clipboard on this platform");
        clipboard->setText(QStringLiteral("-1"), QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton);
        QCOMPARE(edit->text(), QString());
    }

    // Text set by SetFields bypasses the key filter: four digits in degrees and a hyphen in a city
    // are kept as loaded.
    void loadedTextIsShownAsLoaded() {
        EntryFields f = DelhiEntry();
        f.LatDeg = "1234";
        f.City = "Saint-Denis";
        form_->SetFields(f);
        QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("txtLatDeg"))->text(), QStringLiteral("1234"));
        QCOMPARE(form_->Fields().City, std::string("Saint-Denis"));
    }

    // Each row changes the sample through space-separated words: key=value sets a text field, and
    // other words set dates, directions, the hour or the JPEG check. message is the single box
    // expected, empty when validation passes. focus is the widget that must hold focus afterwards,
    // empty when not checked.
    void validatesInOrder_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("focus");

        const MessageIcon error = MessageIcon::Error, info = MessageIcon::Information;
        QTest::newRow("no name") << "name=" << "Please Enter Your Name" << error << "txtName";
        QTest::newRow("no latitude degrees") << "latdeg=" << "Please Enter Degree of Latitude" << error
                                             << "txtLatDeg";
        QTest::newRow("no latitude minutes") << "latmin=" << "Please Enter Minutes of Latitude" << error
                                             << "txtLatMin";
        QTest::newRow("no longitude degrees") << "londeg=" << "Please Enter Degree of Longitude" << error
                                              << "txtLonDeg";
        QTest::newRow("no longitude minutes") << "lonmin=" << "Please Enter Minute of Longitude" << error
                                              << "txtLonMin";
        QTest::newRow("no city") << "city=" << "Please Enter Your City name" << error << "txtCity";
        QTest::newRow("no state") << "state=" << "Please Enter Your State name" << error << "txtState";
        QTest::newRow("no country") << "country=" << "Please Enter Your Country name" << error << "txtCountry";
        // With two fields missing, only the first in check order is reported.
        QTest::newRow("name and city missing") << "name= city=" << "Please Enter Your Name" << error << "txtName";
        QTest::newRow("no latitude direction") << "nolat" << "Please Select Direction For The Latitude" << error
                                               << "";
        QTest::newRow("no longitude direction") << "nolong" << "Please Select Direction For The Longitude"
                                                << error << "";
        QTest::newRow("loaded letters in degrees") << "latdeg=2x" << "Please enter only numbers" << error
                                                   << "txtLatDeg";
        // Date words set row indexes: with January, 1 and 1901 at row 0, MonthRow 1 is February,
        // DayRow 28 is the 29th, and YearRow 0, 3 and 99 are 1901, 1904 and 2000.
        QTest::newRow("29 February 1901") << "feb29-1901" << "Please Enter Correct Date Or Month!" << info << "";
        QTest::newRow("30 February 2000") << "feb30-2000" << "Please Enter Correct Date Or Month!" << info << "";
        // The April text has a space before the exclamation mark that the February text lacks, and
        // both are compared exactly.
        QTest::newRow("31 April") << "apr31" << "Please Enter Correct Date Or Month !" << info << "";
        // nojpeg makes the injected JPEG writer check return false.
        QTest::newRow("no JPEG writer") << "nojpeg" << "Required File Is Missing. Please Reinstall The Software."
                                        << error << "";
        // The value is percent-decoded, so %20 gives a name of one space, which counts as no name.
        QTest::newRow("name of one space") << "name=%20" << "Please Enter Your Name" << error << "txtName";
        QTest::newRow("29 February 1904") << "feb29-1904" << "" << error << "";
        // hour24 sets HourRow 24, the list's last row showing 24. With latitude 89 degrees 59
        // minutes, the entry still passes.
        QTest::newRow("hour 24, odd degrees") << "hour24 latdeg=89 latmin=59" << "" << error << "";
    }
    void validatesInOrder() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(MessageIcon, icon);
        QFETCH(QString, focus);

        EntryFields f = DelhiEntry();
        bool jpeg = true;
        for (const QString& part : change.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString key = part.section(QLatin1Char('='), 0, 0);
            // section(..., 1) takes all after the first '=', so a bare word like nolat gets an
            // empty value that its branch ignores.
            const std::string value = QUrl::fromPercentEncoding(part.section(QLatin1Char('='), 1).toUtf8()).toStdString();
            if (key == QLatin1String("name")) f.Name = value;
            else if (key == QLatin1String("latdeg")) f.LatDeg = value;
            else if (key == QLatin1String("latmin")) f.LatMin = value;
            else if (key == QLatin1String("londeg")) f.LonDeg = value;
            else if (key == QLatin1String("lonmin")) f.LonMin = value;
            else if (key == QLatin1String("city")) f.City = value;
            else if (key == QLatin1String("state")) f.State = value;
            else if (key == QLatin1String("country")) f.Country = value;
            else if (key == QLatin1String("nolat")) f.North = f.South = false;
            else if (key == QLatin1String("nolong")) f.East = f.West = false;
            else if (key == QLatin1String("feb29-1901")) { f.MonthRow = 1; f.DayRow = 28; f.YearRow = 0; }
            else if (key == QLatin1String("feb30-2000")) { f.MonthRow = 1; f.DayRow = 29; f.YearRow = 99; }
            else if (key == QLatin1String("feb29-1904")) { f.MonthRow = 1; f.DayRow = 28; f.YearRow = 3; }
            else if (key == QLatin1String("apr31")) { f.MonthRow = 3; f.DayRow = 30; }
            else if (key == QLatin1String("hour24")) f.HourRow = 24;
            else if (key == QLatin1String("nojpeg")) jpeg = false;
            else QFAIL(qPrintable(QStringLiteral("unknown change ") + part));
        }
        // Injects the JPEG writer check so the missing-writer rule can be reached without changing
        // the installation.
        form_->SetJpegWriterCheck([jpeg] { return jpeg; });
        form_->SetFields(f);
        // Start elsewhere, so a focus move is seen.
        form_->findChild<QComboBox*>(QStringLiteral("cboYear"))->setFocus();

        const bool passed = form_->ValidateEntry();

        // A pass must show nothing; a failure must show exactly one box with the row's text and
        // icon.
        QCOMPARE(passed, message.isEmpty());
        if (passed) {
            QVERIFY(desktop_->messages.isEmpty());
            return;
        }
        QCOMPARE(desktop_->messages.size(), 1);
        QCOMPARE(desktop_->LastMessage(), message);
        QCOMPARE(desktop_->messages.constFirst().Icon, icon);
        // Only rows naming a box check focus, which was first moved to the year list so a move is
        // visible.
        if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);

        // Nothing changes but the automatic direction.
        EntryFields expected = f;
        // With no direction chosen, validation selects North (or East) itself; e.g. nolat clears
        // both North and South, so the expected fields get North back. Every other field must stay
        // as loaded.
        if (change == QLatin1String("nolat")) expected.North = true;
        if (change == QLatin1String("nolong")) expected.East = true;
        QVERIFY(SameEntry(form_->Fields(), expected));
    }

    void tabsThroughTheEntryInOrder() {
        // As the screen reads: line by line, each line left to right, then the commands. A pair of
        // direction buttons is one stop, at the chosen one; the arrow keys choose within it.
        const QStringList expected = {"txtName",   "cboMonth",  "cboDate",    "cboYear",   "cboHour",
                                      "cboMinute", "cboTimeZone", "chkDST",   "txtLatDeg", "txtLatMin",
                                      "optLat0",   "txtLonDeg", "txtLonMin",  "optLong0",  "txtCity",
                                      "txtState",  "txtCountry", "Command1",  "cmdCalculate", "cmdOpen"};
        // Walks Tab from the name box one step per expected stop, recording the focused widget's
        // name each time.
        auto* name = form_->findChild<QLineEdit*>(QStringLiteral("txtName"));
        name->setFocus();
        QStringList visited = {QApplication::focusWidget()->objectName()};
        while (visited.size() < expected.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);

        auto* north = form_->findChild<QRadioButton*>(QStringLiteral("optLat0"));
        north->setFocus();
        // Right arrow on North chooses South, and the next Tab leaves the pair for the longitude
        // degrees instead of stopping at South.
        QTest::keyClick(north, Qt::Key_Right);
        QVERIFY(form_->Fields().South);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtLonDeg"));
    }

    // Return and Enter in a list must not trigger Calculate, though the Calculate button is the
    // default. The spy counts the shared action's triggered signal, and Return on the focused
    // button must fire it once.
    void enterInAListDoesNotCalculate() {
        form_->SetFields(DelhiEntry());
        QSignalSpy calculate(actions_.Calculate, &QAction::triggered);
        for (const char* name : {"cboYear", "cboTimeZone"}) {
            auto* list = form_->findChild<QComboBox*>(QLatin1String(name));
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
            QTest::keyClick(list, Qt::Key_Enter);
        }
        QCOMPARE(calculate.count(), 0);
        auto* calculateButton = form_->findChild<QPushButton*>(QStringLiteral("cmdCalculate"));
        QVERIFY(calculateButton->isDefault());
        calculateButton->setFocus();
        QTest::keyClick(calculateButton, Qt::Key_Return);
        QCOMPARE(calculate.count(), 1);
    }

    // The place dialog's web search goes to a map search in the browser; a missing part is asked for first.
    void findCoordinates_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("url");
        QTest::newRow("no city") << "" << "" << "" << "Please Enter City" << "txtCity" << "";
        QTest::newRow("no state") << "Delhi" << "" << "India" << "Please Enter State" << "txtState" << "";
        QTest::newRow("no country") << "Delhi" << "Delhi" << "" << "Please Enter Country" << "txtCountry" << "";
        QTest::newRow("complete") << "New Delhi" << "Delhi" << "India" << "" << ""
                                  << "https://www.openstreetmap.org/search?query="
                                     "New%20Delhi%20Delhi%20India%20Latitude%20Longitude";
        QTest::newRow("loaded signs stay in the query") << "A&B #1" << "x=y" << "India" << "" << ""
                                                        << "https://www.openstreetmap.org/search?query="
                                                           "A%26B%20%231%20x%3Dy%20India%20Latitude%20Longitude";
    }
    void findCoordinates() {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, country);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, url);
        EntryFields f = DelhiEntry();
        f.City = city.toStdString();
        f.State = state.toStdString();
        f.Country = country.toStdString();
        form_->SetFields(f);
        form_->findChild<QComboBox*>(QStringLiteral("cboYear"))->setFocus();
        // The runner stands in for running the dialog: it clicks the web search button directly
        // and returns the dialog's result without an event loop.
        form_->SetPlaceDialogRunner([](PlaceDialog& dialog) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Search the &web")) button->click();
            return dialog.result();
        });

        // Command1 opens the place dialog through the injected runner.
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

        if (message.isEmpty()) {
            QVERIFY(desktop_->messages.isEmpty());
            QCOMPARE(desktop_->urls.size(), 1);
            // toEncoded gives the percent-encoded form, compared as Latin-1 text.
            QCOMPARE(QString::fromLatin1(desktop_->urls.constFirst().toEncoded()), url);
        } else {
            QCOMPARE(desktop_->LastMessage(), message);
            QCOMPARE(desktop_->messages.constLast().Icon, MessageIcon::Error);
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QVERIFY(desktop_->urls.isEmpty());
        }
    }

private:
    FakeDesktop* desktop_ = nullptr;
    // Kept by the test object and passed to each new form, so its actions outlive the form deleted
    // in cleanup and the Calculate spy can watch them.
    marsline::gui::CommandActions actions_;
    MainForm* form_ = nullptr;
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
