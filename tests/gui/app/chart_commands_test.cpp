/*
 * Drives the whole application through its menu actions to check the chart in the result window.
 * The style, colour and division choices each form a group of checkable actions. The tests check
 * that one action per group is checked, that the ChartView shown matches, and that the choice
 * comes back after a restart through QSettings. Saving as JPEG and exporting the chart as text go
 * through a fake desktop that answers the file dialogs and questions. Each test starts with an
 * empty settings store in a temporary folder and a fresh controller filled with the same sample
 * birth and calculated.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

#include "gui/app/app_controller.h"
#include "gui/common/fake_desktop.h"
#include "gui/common/file_contents.h"
#include "gui/common/file_size_limit.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_actions.h"
#include "gui/entry/main_form.h"
#include "gui/result/chart_view.h"
#include "gui/result/display_form.h"
#include "gui/result/frame_window.h"
#include "support/births.h"

using marsline::gui::AppController;
using marsline::gui::ChartStyle;
using marsline::gui::ChartView;

// Registers ChartStyle with the Qt meta-type system so it can be a column type in the data-driven
// test.
Q_DECLARE_METATYPE(marsline::gui::ChartStyle)

namespace {

// The checked action of each group, by name.
QStringList Checked(QWidget* frame) {
    // Checked names are listed in the fixed order of the array, so expected lists must follow that
    // order. A missing action returns a one-item list naming it, which makes any comparison fail
    // visibly.
    QStringList names;
    for (const char* name : {"mnuStyleNorth", "mnuStyleSouth", "mnuStyleEast", "mnuColourOn", "mnuColourOff",
                             "mnuChart", "mnuD2", "mnuD3", "mnuD7", "mnuD9", "mnuD10", "mnuD12"}) {
        QAction* action = WindowAction(frame, QLatin1String(name));
        if (!action) return {QStringLiteral("missing %1").arg(QLatin1String(name))};
        if (action->isChecked()) names << QLatin1String(name);
    }
    return names;
}

}  // namespace

class ChartCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Never the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(settingsFolder_.isValid());
        QVERIFY(folder_.isValid());
        // Native and INI user-scope settings both point at the temporary folder, so nothing
        // reaches the real store whichever format QSettings uses.
        for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
        }
    }
    void init() {
        // Clearing the settings before each test makes every test start from the defaults,
        // whatever the previous test saved.
        QSettings(QStringLiteral("Marsline"), QStringLiteral("Marsline")).clear();
        // A new fake desktop for each test, so its recorded dialogs, messages and questions start
        // empty; cancelledExportWritesNothing counts on that.
        desktop_ = new FakeDesktop;
        Start();
    }
    void cleanup() {
        delete app_;
        delete desktop_;
        // Restores owner permissions on the folder and on each file before removing it, undoing
        // any read-only file a test left behind.
        QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) {
            QFile::setPermissions(folder_.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(folder_.filePath(name));
        }
    }

    void defaultIsTheSouthIndianBirthChartInColour() {
        QCOMPARE(Checked(app_->Frame()), (QStringList{"mnuStyleSouth", "mnuColourOn", "mnuChart"}));
        const ChartView* chart = app_->Frame()->Display()->Chart();
        QCOMPARE(chart->Style(), ChartStyle::South);
        QVERIFY(chart->Colour());
        QCOMPARE(chart->Picture().Caption, QStringLiteral("Rasi"));
        QCOMPARE(chart->Picture().AscendantSign, 1);  // Taurus
        // The chart note stays hidden while the birth chart itself is shown.
        QVERIFY(!app_->Frame()->Display()->findChild<QLabel*>(QStringLiteral("lblChartNote"))->isVisible());
    }

    // Each command changes the chart shown, checks itself alone in its group, and
    // is what the next run starts with.
    void chartCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<ChartStyle>("style");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("ascendant");
        QTest::addColumn<QStringList>("checked");
        // Each row names the command to trigger and the state expected after it. The checked list
        // has one name per group, in group order.
        const auto row = [](const char* command, ChartStyle style, bool colour, const char* caption, int ascendant,
                            const char* styleName, const char* colourName, const char* chartName) {
            QTest::newRow(command) << command << style << colour << caption << ascendant
                                   << QStringList{styleName, colourName, chartName};
        };
        row("mnuStyleNorth", ChartStyle::North, true, "Rasi", 1, "mnuStyleNorth", "mnuColourOn", "mnuChart");
        row("mnuStyleEast", ChartStyle::East, true, "Rasi", 1, "mnuStyleEast", "mnuColourOn", "mnuChart");
        row("mnuColourOff", ChartStyle::South, false, "Rasi", 1, "mnuStyleSouth", "mnuColourOff", "mnuChart");
        // The Delhi birth's divisional ascendants, by hand from its Lagna at 7° 45' Taurus.
        row("mnuD2", ChartStyle::South, true, "Hora", 3, "mnuStyleSouth", "mnuColourOn", "mnuD2");
        // Worked from Taurus 7°45': the first 10° drekkana keeps Taurus (1). For D2, the first
        // half of an even sign goes to Cancer (3).
        row("mnuD3", ChartStyle::South, true, "Drekkana", 1, "mnuStyleSouth", "mnuColourOn", "mnuD3");
        // Saptamsa parts are 30/7 ≈ 4.29°, so 7°45' falls in the second part. An even sign counts
        // from its seventh sign, Scorpio (7), which gives Sagittarius (8).
        row("mnuD7", ChartStyle::South, true, "Saptamsa", 8, "mnuStyleSouth", "mnuColourOn", "mnuD7");
        // Navamsa parts are 3°20', so 7°45' falls in the third part. Taurus counts from Capricorn
        // (9), which gives Pisces (11).
        row("mnuD9", ChartStyle::South, true, "Navamsa", 11, "mnuStyleSouth", "mnuColourOn", "mnuD9");
        // Dasamsa parts are 3°, so 7°45' falls in the third part. An even sign counts from its
        // ninth sign, Capricorn (9), which gives Pisces (11).
        row("mnuD10", ChartStyle::South, true, "Dasamsa", 11, "mnuStyleSouth", "mnuColourOn", "mnuD10");
        // Dwadasamsa parts are 2°30' counted from the sign itself. 7°45' falls in the fourth part,
        // so 1 + 3 gives Leo (4).
        row("mnuD12", ChartStyle::South, true, "Dwadasamsa", 4, "mnuStyleSouth", "mnuColourOn", "mnuD12");
    }
    void chartCommands() {
        QFETCH(QString, command);
        QFETCH(ChartStyle, style);
        QFETCH(bool, colour);
        QFETCH(QString, caption);
        QFETCH(int, ascendant);
        QFETCH(QStringList, checked);
        // The command is triggered once. The loop then checks the state in the live window and
        // again after a restart.
        WindowAction(app_->Frame(), command)->trigger();
        // Run 0 checks the live window. Run 1 checks a controller rebuilt by Start from the same
        // settings store, which only init clears. The last restart leaves app_ for cleanup to
        // delete.
        for (int run = 0; run < 2; ++run) {
            const ChartView* chart = app_->Frame()->Display()->Chart();
            QCOMPARE(chart->Style(), style);
            QCOMPARE(chart->Colour(), colour);
            QCOMPARE(chart->Picture().Caption, caption);
            QCOMPARE(chart->Picture().AscendantSign, ascendant);
            QCOMPARE(Checked(app_->Frame()), checked);
            // The Mangal Dosha panel says it reads the birth chart whenever a division is shown.
            const QLabel* note = app_->Frame()->Display()->findChild<QLabel*>(QStringLiteral("lblChartNote"));
            // The note is visible exactly when the caption is something other than the birth
            // chart.
            QCOMPARE(note->isVisible(), caption != QLatin1String("Rasi"));
            if (note->isVisible()) {
                QVERIFY(note->text().contains(caption));
                QVERIFY(note->text().contains(QStringLiteral("Mangal Dosha reading is from the birth chart (Rasi)")));
            }
            // The next run.
            delete app_;
            Start();
        }
    }

    // The three choices are independent, and the birth chart comes back with "Chart";
    // choosing what is already shown keeps its check mark.
    void choicesCombineAndTheBirthChartReturns() {
        // Ends on East, colour off and the birth chart. Triggering mnuChart twice and mnuColourOff
        // again re-selects the current choice, which must stay checked and not toggle off.
        for (const char* command :
             {"mnuStyleNorth", "mnuColourOff", "mnuD9", "mnuStyleEast", "mnuChart", "mnuChart", "mnuColourOff"}) {
            WindowAction(app_->Frame(), QLatin1String(command))->trigger();
        }
        QCOMPARE(Checked(app_->Frame()), (QStringList{"mnuStyleEast", "mnuColourOff", "mnuChart"}));
        const ChartView* chart = app_->Frame()->Display()->Chart();
        QCOMPARE(chart->Style(), ChartStyle::East);
        QVERIFY(!chart->Colour());
        QCOMPARE(chart->Picture().Caption, QStringLiteral("Rasi"));
        // What is shown is what Save As JPEG takes.
        app_->SetDefaultImageFolder(folder_.path());
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("chart.jpg"));
        app_->SaveAsJpeg();
        // The frame's picture is compared with a fresh grab of the display, so what is saved must
        // be the widget as it is shown now.
        QCOMPARE(app_->Frame()->Picture(), app_->Frame()->Display()->grab().toImage());
    }

    // Values that are not a known style or division must fall back to the defaults when the
    // program starts.
    void unknownSettingsReadAsTheDefault() {
        delete app_;
        QSettings settings(QStringLiteral("Marsline"), QStringLiteral("Marsline"));
        // The controller is deleted before these are written, and sync flushes them, so the next
        // Start reads exactly these values.
        settings.setValue(QStringLiteral("chart/style"), QStringLiteral("Natal"));
        settings.setValue(QStringLiteral("chart/division"), QStringLiteral("D4"));
        settings.sync();
        Start();
        QCOMPARE(Checked(app_->Frame()), (QStringList{"mnuStyleSouth", "mnuColourOn", "mnuChart"}));
    }

    // The chart shown, as a text grid under the personal details.
    void exportWritesTheChartShown() {
        // Navamsa shown in North style, yet the text grid below is South Indian.
        WindowAction(app_->Frame(), QStringLiteral("mnuD9"))->trigger();
        WindowAction(app_->Frame(), QStringLiteral("mnuStyleNorth"))->trigger();
        const QString path = folder_.filePath(QStringLiteral("navamsa.txt"));
        desktop_->saveAnswer = path;
        WindowAction(app_->Frame(), QStringLiteral("mnuExportChartText"))->trigger();

        // Any message from the fake desktop means the export failed; if so, the last message is
        // printed.
        QVERIFY2(desktop_->messages.isEmpty(), qPrintable(desktop_->LastMessage()));
        const auto& options = desktop_->dialogs.constLast().Options;
        QVERIFY(desktop_->dialogs.constLast().Save);
        QVERIFY(options.ConfirmOverwrite);
        QCOMPARE(options.Filter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(options.DefaultSuffix, QStringLiteral("txt"));
        // value() gives an empty string past the end, so a short file fails the comparisons
        // instead of crashing.
        const QStringList lines = QString::fromUtf8(ReadAll(path)).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(1), QStringLiteral("Navamsa (D9)"));
        QCOMPARE(lines.value(3), QStringLiteral("  Name: Jawahar Lal"));
        // A South Indian grid whatever the style: the Navamsa Lagna in Pisces, the first cell.
        qsizetype pisces = 0;
        while (pisces < lines.size() && !lines[pisces].startsWith(QStringLiteral("| 12 Pis "))) ++pisces;
        // If no Pisces header is found, pisces equals the list size and the test stops here.
        QVERIFY(pisces < lines.size());
        QVERIFY(lines.value(pisces + 1).startsWith(QStringLiteral("| Asc ")));

        // The next export offers the same path.
        desktop_->saveAnswer.clear();
        // With no answer the dialog counts as cancelled; only the initial path it was offered is
        // checked.
        app_->ExportChartAsText();
        QCOMPARE(desktop_->dialogs.constLast().Options.InitialPath, path);
    }

    void cancelledExportWritesNothing() {
        desktop_->saveAnswer.clear();
        app_->ExportChartAsText();
        // One dialog was opened, and cancelling it leaves the folder with no files.
        QCOMPARE(desktop_->dialogs.size(), 1);
        QVERIFY(QDir(folder_.path()).entryList(QDir::Files).isEmpty());
    }

    // A failed or declined export leaves the earlier file whole and nothing beside it.
    void failedExportKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("cause");
        QTest::newRow("disk full") << "full";
        QTest::newRow("read-only file declined") << "read-only";
    }
    void failedExportKeepsTheEarlierFile() {
        QFETCH(QString, cause);
        // The earlier file exists before each export, so a partial or refused write would show up
        // as changed content or an extra file.
        const QString path = folder_.filePath(QStringLiteral("kept.txt"));
        WriteAll(path, "earlier content");
        desktop_->saveAnswer = path;
        if (cause == QLatin1String("full")) {
            // The 20-byte limit holds only while limit is in scope, so the export fails with the
            // save error message.
            FileSizeLimit limit(20);
            app_->ExportChartAsText();
            QCOMPARE(desktop_->messages.size(), 1);
            QVERIFY(desktop_->LastMessage().startsWith(QStringLiteral("The File Could Not Be Saved.\n")));
        } else {
            // The file is read-only, so the controller asks whether to replace it, and the fake
            // desktop declines.
            QFile::setPermissions(path, QFile::ReadOwner);
            desktop_->confirmAnswer = false;
            app_->ExportChartAsText();
            QCOMPARE(desktop_->questions.size(), 1);
            QVERIFY(desktop_->messages.isEmpty());
        }
        QCOMPARE(ReadAll(path), QByteArray("earlier content"));
        // Hidden files are listed too, so any temporary file left beside kept.txt fails the test.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
    }

private:
    // Builds a controller with a quit action that does nothing, fills the entry form with the
    // sample birth and calculates. A failing QVERIFY returns only from Start, so callers go on
    // with whatever app_ holds.
    void Start() {
        app_ = new AppController;
        app_->SetQuit([] {});
        app_->Start();
        marsline::EntryFields entry = marsline::test::Delhi1947Entry();
        app_->EntryForm().SetFields(entry);
        app_->Calculate();
        QVERIFY(app_->Frame());
    }

    // Holds the settings files set up in initTestCase. folder_ receives exported files and is
    // emptied after each test.
    QTemporaryDir settingsFolder_;
    QTemporaryDir folder_;
    FakeDesktop* desktop_ = nullptr;
    AppController* app_ = nullptr;
};

QTEST_MAIN(ChartCommandsTest)
#include "chart_commands_test.moc"
