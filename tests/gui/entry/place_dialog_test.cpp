/*
 * Tests a PlaceDialog built from an entry's typed city, state, country, date and time. Each test
 * reads the dialog's search box, place list, summary, Use button and reading buttons, then calls
 * Apply on an EntryFields to see which zone row, daylight flag, hemisphere and coordinate fields
 * it writes. Offsets that the zone list cannot express, and local times that happened twice, keep
 * Use disabled until they are resolved. The last test goes through MainForm, whose place dialog
 * runner replaces the dialog's own run.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

#include "gui/entry/main_form.h"
#include "gui/entry/place_dialog.h"
#include "gui/common/command_actions.h"
#include "gui/common/fake_desktop.h"

using namespace marsline;
using namespace marsline::gui;

namespace {

// Builds an entry whose date and time fields are zero-based rows: 15 August 1947 0:00 gives
// YearRow 1947 - kFirstYear, MonthRow 7, DayRow 14, HourRow 0 and MinuteRow 0.
EntryFields At(int year, int month, int day, int hour, int minute, const char* city = "", const char* state = "",
               const char* country = "") {
    EntryFields f;
    f.Name = "Test";
    f.YearRow = year - kFirstYear;
    f.MonthRow = month - 1;
    f.DayRow = day - 1;
    f.HourRow = hour;
    f.MinuteRow = minute;
    f.City = city;
    f.State = state;
    f.Country = country;
    return f;
}

}  // namespace

class PlaceDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startsFromWhatWasTyped() {
        // The blanks around the city go, and the empty state drops out of the joined search text.
        // The first row's second column reads "England", not the typed country.
        PlaceDialog dialog(At(1947, 8, 15, 0, 0, " London ", "", "United Kingdom"));
        QCOMPARE(dialog.SearchBox()->text(), QStringLiteral("London, United Kingdom"));
        QCOMPARE(dialog.PlaceList()->topLevelItem(0)->text(0), QStringLiteral("London"));
        QCOMPARE(dialog.PlaceList()->topLevelItem(0)->text(1), QStringLiteral("England"));
    }

    void showsWhatItFoundBeforeTheUserAccepts() {
        PlaceDialog dialog(At(1947, 8, 15, 0, 0, "Delhi"));
        QTreeWidget* list = dialog.PlaceList();
        QVERIFY(list->topLevelItemCount() >= 2);
        // The current item is the first row, so Delhi comes before New Delhi.
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("Delhi"));  // largest first
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("New Delhi"));
        // Column 3 holds the latitude as degrees, a degree sign, minutes, a prime and the
        // hemisphere letter.
        QCOMPARE(list->currentItem()->text(3), QStringLiteral("28\u00B039\u2032 N"));
        // Local midnight on 15 August minus +5:30 gives 18:30 universal time on the 14th.
        QVERIFY(dialog.Summary()->text().startsWith(QStringLiteral(
            "Delhi, India (Asia/Kolkata): +5:30 on 15 August 1947 at 0:00, universal time 14 August 1947 18:30")));
        QVERIFY(dialog.Summary()->text().contains(QStringLiteral("Indian Time, IST, +5.3")));
        QVERIFY(dialog.UseButton()->isEnabled());
        QVERIFY(dialog.UseButton()->isDefault());

        // A fresh entry with no place receives zone row 34 with no daylight saving, the
        // coordinates, and the state name taken from the atlas.
        EntryFields entry = At(1947, 8, 15, 0, 0);
        dialog.Apply(entry);
        QCOMPARE(entry.ZoneRow, 34);
        QVERIFY(!entry.DaylightSaving);
        QCOMPARE(entry.LatDeg, std::string("28"));
        QCOMPARE(entry.LonMin, std::string("14"));
        QCOMPARE(entry.State, std::string("National Capital Territory of Delhi"));
    }

    void keyboardAlone() {
        PlaceDialog dialog(At(1990, 1, 15, 12, 0));
        // Key clicks are sent only after the window is exposed.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(dialog.SearchBox(), QStringLiteral("Sydney"));
        QCOMPARE(dialog.PlaceList()->currentItem()->text(2), QStringLiteral("Australia"));
        // Arrow keys typed into the search box move the list's current item, and Return accepts
        // the dialog.
        QTest::keyClick(dialog.SearchBox(), Qt::Key_Down);
        QCOMPARE(dialog.PlaceList()->currentItem()->text(2), QStringLiteral("Canada"));
        QTest::keyClick(dialog.SearchBox(), Qt::Key_Up);
        QCOMPARE(dialog.PlaceList()->currentItem()->text(2), QStringLiteral("Australia"));
        QTest::keyClick(dialog.SearchBox(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        EntryFields entry = At(1990, 1, 15, 12, 0);
        dialog.Apply(entry);
        // January in Sydney is expected to apply daylight saving and the south flag.
        QCOMPARE(entry.ZoneRow, 8);
        QVERIFY(entry.DaylightSaving);
        QVERIFY(entry.South);
    }

    void anOffsetTheListCannotExpressChangesNothing() {
        // Kathmandu's +5:45 matches no zone row, so Use stays disabled and Apply leaves the
        // entry's zone and latitude as they were.
        PlaceDialog dialog(At(1990, 6, 1, 12, 0, "Kathmandu"));
        QVERIFY(dialog.Summary()->text().contains(QStringLiteral("+5:45")));
        QVERIFY(dialog.Summary()->text().contains(QStringLiteral("cannot express")));
        QVERIFY(!dialog.UseButton()->isEnabled());
        EntryFields entry = At(1990, 6, 1, 12, 0, "Kathmandu");
        const EntryFields before = entry;
        dialog.Apply(entry);
        QCOMPARE(entry.ZoneRow, before.ZoneRow);
        QCOMPARE(entry.LatDeg, before.LatDeg);
    }

    void aRepeatedHourOffersBothReadings() {
        // 1:30 on 31 October 1976 in New York fell in the repeated hour. The first reading is at
        // -4:00, and the second gives 6:30 universal time, which is 1:30 plus five hours.
        PlaceDialog dialog(At(1976, 10, 31, 1, 30, "New York", "New York"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.Summary()->text().contains(QStringLiteral("happened twice")));
        QVERIFY(dialog.ReadingButton(0)->isVisible());
        QVERIFY(dialog.ReadingButton(1)->isVisible());
        QVERIFY(dialog.ReadingButton(0)->text().contains(QStringLiteral("-4:00")));
        QVERIFY(dialog.ReadingButton(1)->text().contains(QStringLiteral("universal time 31 October 1976 6:30")));
        QVERIFY(!dialog.UseButton()->isEnabled());  // never resolved silently

        // Choosing the second reading enables Use. Apply then writes zone row 27 without daylight
        // saving.
        dialog.ReadingButton(1)->click();
        QVERIFY(dialog.UseButton()->isEnabled());
        EntryFields entry = At(1976, 10, 31, 1, 30);
        dialog.Apply(entry);
        QCOMPARE(entry.ZoneRow, 27);
        QVERIFY(!entry.DaylightSaving);

        // Another place clears the choice.
        dialog.SearchBox()->setText(QStringLiteral("Delhi"));
        // Setting the search text searches again at once, and the reading buttons hide.
        QVERIFY(!dialog.ReadingButton(0)->isVisible());
    }

    void nothingMatches() {
        // A name with no atlas match leaves the list empty, disables Use and shows a fixed
        // summary.
        PlaceDialog dialog(At(1990, 1, 1, 0, 0, "Qqqxzz"));
        QCOMPARE(dialog.PlaceList()->topLevelItemCount(), 0);
        QVERIFY(!dialog.UseButton()->isEnabled());
        QCOMPARE(dialog.Summary()->text(), QStringLiteral("No place in the atlas matches."));
    }

    // The entry form's button runs the dialog and writes what the user accepted.
    void theEntryFormTakesThePlace() {
        // desktop.messages is checked empty after the place is taken.
        FakeDesktop desktop;
        marsline::gui::CommandActions actions;
        MainForm form(actions);
        EntryFields start = At(1990, 7, 1, 12, 0);
        form.SetFields(start);
        // The runner stands in for showing the dialog: it types the place, accepts, and returns
        // the result, so clicking Command1 completes without user input.
        form.SetPlaceDialogRunner([](PlaceDialog& dialog) {
            dialog.SearchBox()->setText(QStringLiteral("Auckland, New Zealand"));
            dialog.accept();
            return dialog.result();
        });
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        const EntryFields f = form.Fields();
        QCOMPARE(f.City, std::string("Auckland"));
        QCOMPARE(f.Country, std::string("New Zealand"));
        // Auckland is expected at 36°51′ south and 174 east, with zone row 47 and no daylight
        // saving in July.
        QCOMPARE(f.LatDeg, std::string("36"));
        QCOMPARE(f.LatMin, std::string("51"));
        QVERIFY(f.South && !f.North);
        QCOMPARE(f.LonDeg, std::string("174"));
        QVERIFY(f.East);
        QCOMPARE(f.ZoneRow, 47);
        QVERIFY(!f.DaylightSaving);
        QCOMPARE(f.Name, std::string("Test"));  // the rest of the entry stays
        QVERIFY(desktop.messages.isEmpty());

        // Cancelling changes nothing.
        form.SetPlaceDialogRunner([](PlaceDialog& dialog) {
            dialog.SearchBox()->setText(QStringLiteral("Delhi"));
            dialog.reject();
            return dialog.result();
        });
        // This runner rejects, so the City from the accepted run stays Auckland.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(form.Fields().City, std::string("Auckland"));
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test.
QTEST_MAIN(PlaceDialogTest)
#include "place_dialog_test.moc"
