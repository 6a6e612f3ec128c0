/*
 * Drives the whole application through its file commands: saving and opening readings, saving the
 * result window as JPEG, and printing. Each test builds a fresh FakeDesktop and AppController in
 * init, fills the entry form and calls Calculate to get a result window. It then sets the answers
 * the fake desktop hands back to dialogs and triggers a command by action name, button or
 * controller method. Outcomes are read back from files in a temporary folder and from what the
 * fake desktop recorded: dialogs, messages, questions and printer dialogs. cleanup deletes both
 * objects and empties the folder, so no test sees another's files.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <unistd.h>

#include "gui/app/app_controller.h"
#include "gui/result/frame_window.h"
#include "gui/entry/main_form.h"
#include "gui/common/fake_desktop.h"
#include "gui/common/file_contents.h"
#include "gui/common/file_size_limit.h"
#include "gui/common/window_actions.h"
#include "gui/result/display_form.h"
#include "gui/report/pdf_text.h"

using marsline::EntryFields;
using marsline::gui::AppController;
using marsline::gui::FrameWindow;

namespace {

// One fixed entry used by every test that needs a calculated reading; the year is kept as a row
// counted from 1901, so 1976 - 1901 gives row 75.
EntryFields SampleEntry() {
    EntryFields f;
    f.Name = "Ravi Shankar";
    f.MonthRow = 6;
    f.DayRow = 3;
    f.YearRow = 1976 - 1901;
    f.HourRow = 10;
    f.MinuteRow = 45;
    f.ZoneRow = 20;
    f.DaylightSaving = true;
    f.LatDeg = "40";
    f.LatMin = "43";
    f.LonDeg = "74";
    f.LonMin = "0";
    // Each hemisphere pair has exactly one flag set; the open test checks that all four come back
    // as they were written.
    f.North = false;
    f.South = true;
    f.East = false;
    f.West = true;
    f.City = "New York";
    f.State = "New York";
    f.Country = "United States";
    return f;
}

// Everything the result window shows, to compare two readings.
QStringList ShownReading(const FrameWindow* frame) {
    QStringList texts;
    // Each label becomes objectName=text, so comparing two lists checks both which labels exist
    // and what they say, in findChildren order.
    for (const QLabel* label : frame->Display()->findChildren<QLabel*>()) {
        texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    return texts;
}

}  // namespace

// The folder, desktop and controller are members shared by all slots; QtTest runs init before and
// cleanup after each test function and each data row.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The temporary folder is created once with the test object, so its validity is checked
        // before every test.
        QVERIFY(folder_.isValid());
        // The fake desktop is made before the controller and deleted after it in cleanup.
        desktop_ = new FakeDesktop;
        app_ = new AppController;
        // The quit action is an empty callable, so a quit the controller asks for does nothing
        // while the tests run.
        app_->SetQuit([] {});
        // Points the default image folder into the temporary folder, so picture tests write there.
        app_->SetDefaultImageFolder(folder_.path());
        app_->Start();
        // Waits until the entry form is on screen; tests that click its buttons need it shown.
        QVERIFY(QTest::qWaitForWindowExposed(&app_->EntryForm()));
    }
    void cleanup() {
        delete app_;
        delete desktop_;
        // removeRecursively deletes the folder itself, so mkpath recreates the same path for the
        // next test.
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
    }

    void saveThenOpenGivesBackTheEntryAndTheReading() {
        const EntryFields entry = SampleEntry();
        app_->EntryForm().SetFields(entry);
        app_->Calculate();
        // The reading shown before saving; it is compared with the reading after reopening.
        const QStringList reading = ShownReading(app_->Frame());
        const QString path = folder_.filePath(QStringLiteral("ravi.kvh"));

        desktop_->saveAnswer = path;
        // Triggers the toolbar action found by its object name in the result window.
        WindowAction(app_->Frame(), QStringLiteral("TBSave"))->trigger();
        QVERIFY(QFile::exists(path));
        QCOMPARE(app_->LastSavedPath(), path);
        // The last save dialog must suggest the kvh suffix and filter and, on this first save, no
        // starting path.
        QCOMPARE(desktop_->dialogs.constLast().Options.DefaultSuffix, QStringLiteral("kvh"));
        QVERIFY(desktop_->dialogs.constLast().Options.Filter.contains(QStringLiteral("*.kvh")));
        QVERIFY(desktop_->dialogs.constLast().Options.InitialPath.isEmpty());

        // The next save offers the same path.
        WindowAction(app_->Frame(), QStringLiteral("mnuSaveAsText"))->trigger();
        QCOMPARE(desktop_->dialogs.constLast().Options.InitialPath, path);

        app_->Back();
        // The frame may go only once events run, so QTRY keeps polling until Frame() is null.
        QTRY_VERIFY(!app_->Frame());
        // Empty fields make sure the values checked below come from the file, not from the form.
        app_->EntryForm().SetFields(EntryFields{});

        desktop_->openAnswer = path;
        // Opens through the entry form's cmdOpen button, using the path handed back for the open
        // dialog.
        QTest::mouseClick(app_->EntryForm().findChild<QPushButton*>(QStringLiteral("cmdOpen")), Qt::LeftButton);
        QCOMPARE(desktop_->dialogs.constLast().Options.Title, QStringLiteral("Select the source file"));
        // No message means the file was accepted; the result window then replaces the entry form.
        QVERIFY(desktop_->messages.isEmpty());
        QVERIFY(app_->Frame());
        QVERIFY(!app_->EntryForm().isVisible());
        const EntryFields loaded = app_->EntryForm().Fields();
        QCOMPARE(loaded.Name, entry.Name);
        QCOMPARE(loaded.MonthRow, entry.MonthRow);
        QCOMPARE(loaded.DayRow, entry.DayRow);
        QCOMPARE(loaded.YearRow, entry.YearRow);
        QCOMPARE(loaded.HourRow, entry.HourRow);
        QCOMPARE(loaded.MinuteRow, entry.MinuteRow);
        QCOMPARE(loaded.ZoneRow, entry.ZoneRow);
        QCOMPARE(loaded.DaylightSaving, entry.DaylightSaving);
        QCOMPARE(loaded.LatDeg, entry.LatDeg);
        QCOMPARE(loaded.LatMin, entry.LatMin);
        QCOMPARE(loaded.LonDeg, entry.LonDeg);
        QCOMPARE(loaded.LonMin, entry.LonMin);
        QVERIFY(loaded.South && !loaded.North && loaded.West && !loaded.East);
        QCOMPARE(loaded.City, entry.City);
        QCOMPARE(loaded.State, entry.State);
        QCOMPARE(loaded.Country, entry.Country);
        // The reopened reading shows the same labels and texts as before saving, and the saved
        // path is kept.
        QCOMPARE(ShownReading(app_->Frame()), reading);
        QCOMPARE(app_->LastSavedPath(), path);
    }

    void cancelledDialogsChangeNothing() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        // An empty answer stands for a cancelled dialog: neither the reading save nor the JPEG
        // save writes a file or records a path.
        desktop_->saveAnswer.clear();
        app_->SaveReading();
        app_->SaveAsJpeg();
        QVERIFY(app_->LastSavedPath().isEmpty());
        QVERIFY(QDir(folder_.path()).isEmpty());
        app_->Back();
        // The cancelled open shows no message and the entry form stays up.
        desktop_->openAnswer.clear();
        app_->OpenSavedReading();
        QVERIFY(desktop_->messages.isEmpty());
        QVERIFY(app_->EntryForm().isVisible());
    }

    void shortFileStopsAtTheMissingCountry() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString full = folder_.filePath(QStringLiteral("full.kvh"));
        desktop_->saveAnswer = full;
        app_->SaveReading();
        app_->Back();
        app_->EntryForm().SetFields(EntryFields{});

        QList<QByteArray> lines = ReadAll(full).split('\n');
        QCOMPARE(lines.size(), 18);  // 17 lines and the empty rest after the last line end
        const QString shortFile = folder_.filePath(QStringLiteral("short.kvh"));
        // mid(0, 16) keeps the first 16 lines and drops the 17th; the trailing '\n' keeps the
        // usual line end on the last kept line.
        WriteAll(shortFile, lines.mid(0, 16).join('\n') + '\n');
        desktop_->openAnswer = shortFile;
        app_->OpenSavedReading();

        // The open stops at the validation message; fields read before it, such as name and state,
        // stay in the form while the country is empty.
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("Please Enter Your Country name"));
        QTRY_VERIFY(!app_->Frame());
        QVERIFY(app_->EntryForm().isVisible());
        QCOMPARE(app_->EntryForm().Fields().Name, SampleEntry().Name);
        QCOMPARE(app_->EntryForm().Fields().State, SampleEntry().State);
        QCOMPARE(app_->EntryForm().Fields().Country, std::string());
    }

    void openRefusesAnotherExtension_data() {
        QTest::addColumn<QString>("name");
        // Only lower-case kvh is accepted: the upper-case row shows the extension check is
        // case-sensitive.
        QTest::newRow("upper case") << "chart.KVH";
        QTest::newRow("text file") << "chart.txt";
    }
    void openRefusesAnotherExtension() {
        QFETCH(QString, name);
        const QString path = folder_.filePath(name);
        // The content does not matter; the name alone must cause the refusal, with an error icon,
        // no frame and the form untouched.
        WriteAll(path, "whatever\r\n");
        app_->EntryForm().SetFields(SampleEntry());
        desktop_->openAnswer = path;
        app_->OpenSavedReading();
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("Please Check The File."));
        QCOMPARE(desktop_->messages.constLast().Icon, marsline::MessageIcon::Error);
        QCOMPARE(app_->EntryForm().Fields().Name, SampleEntry().Name);
        QVERIFY(!app_->Frame());
    }

    // A failed save says why and leaves the earlier file as it was.
    void failedSaveKeepsTheEarlierFile_data() {
        // Each row makes the save fail a different way: a file size limit or a folder without
        // write permission.
        QTest::addColumn<QString>("cause");
        QTest::newRow("disk full") << "full";
        QTest::newRow("read-only folder") << "read-only";
    }
    void failedSaveKeepsTheEarlierFile() {
        QFETCH(QString, cause);
        // Root ignores folder permissions, so the read-only case could not fail there and is
        // skipped.
        if (cause == QLatin1String("read-only") && geteuid() == 0) QSKIP("root writes into read-only folders");
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString path = folder_.filePath(QStringLiteral("kept.kvh"));
        WriteAll(path, "earlier content");
        desktop_->saveAnswer = path;
        {
            // The limit exists only inside this block, and write permission is given back in the
            // same block, before files are read or cleanup runs.
            std::unique_ptr<FileSizeLimit> limit;
            if (cause == QLatin1String("full")) limit = std::make_unique<FileSizeLimit>(20);
            else QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner);
            app_->SaveReading();
            QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Exactly one message: the fixed heading followed by a cause, since it must be longer than
        // the heading alone.
        QCOMPARE(desktop_->messages.size(), 1);
        QVERIFY2(desktop_->LastMessage().startsWith(QStringLiteral("The File Could Not Be Saved.\n")),
                 qPrintable(desktop_->LastMessage()));
        QVERIFY(desktop_->LastMessage().size() > QStringLiteral("The File Could Not Be Saved.\n").size());
        QCOMPARE(ReadAll(path), QByteArray("earlier content"));
        // Only the earlier file remains, so a failed save leaves no other file beside it.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{"kept.kvh"});
    }

    // What the path names decides: a read-only file is replaced only when the user says
    // so, and a pipe or a device is never replaced at all.
    void saveAsksBeforeReplacingAReadOnlyFile() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString path = folder_.filePath(QStringLiteral("locked.kvh"));
        WriteAll(path, "earlier content");
        // Read-only for owner, group and others.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        desktop_->saveAnswer = path;

        // Declining the question must leave the file as it was and show no error.
        desktop_->confirmAnswer = false;
        app_->SaveReading();
        QCOMPARE(desktop_->questions.size(), 1);
        QVERIFY(desktop_->questions.constFirst().contains(QStringLiteral("read-only")));
        QVERIFY(desktop_->messages.isEmpty());
        QCOMPARE(ReadAll(path), QByteArray("earlier content"));

        desktop_->confirmAnswer = true;
        app_->SaveReading();
        // Over 100 bytes shows the reading replaced the 15-byte earlier content.
        QVERIFY(ReadAll(path).size() > 100);
        const auto userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        // Current-user bits are masked out; the remaining bits must still be the read-only set, so
        // the replaced file keeps its earlier permissions.
        QCOMPARE(QFile::permissions(path) & ~userBits, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{"locked.kvh"});
    }
    void saveRefusesWhatIsNoRegularFile() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString fifo = folder_.filePath(QStringLiteral("pipe.kvh"));
        // A named pipe stands where a file is expected; opening a pipe for writing waits for a
        // reader, so the save must refuse it first.
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        desktop_->saveAnswer = fifo;
        app_->SaveReading();
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("The File Could Not Be Saved.\n") + fifo +
                                              QStringLiteral(" is not a regular file"));
        // The pipe is left in place and is still no regular file.
        QVERIFY(QFileInfo(fifo).isFile() == false);
    }
    void openRefusesWhatIsNoBirthDataFile() {
        const QString notes = folder_.filePath(QStringLiteral("notes.kvh"));
        // A kvh name whose content is not birth data; the refusal names the path.
        WriteAll(notes, "shopping list\nmilk, eggs\n");
        desktop_->openAnswer = notes;
        app_->OpenSavedReading();
        QCOMPARE(desktop_->LastMessage(),
                 QStringLiteral("Please Check The File.\n") + notes + QStringLiteral(" is not a birth-data file"));
        QVERIFY(!app_->Frame());
        const QString fifo = folder_.filePath(QStringLiteral("pipe.kvh"));
        QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        desktop_->openAnswer = fifo;
        app_->OpenSavedReading();  // returns at once instead of waiting for a writer
        QVERIFY(desktop_->LastMessage().endsWith(QStringLiteral(" is not a regular file")));
    }

    void jpegNamesNeverReplaceAFile_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // A free name is used as it is, a taken name gets _001, then _002 once that is taken too,
        // and any other or missing extension becomes .jpg.
        QTest::newRow("new name") << QStringList() << "chart.jpg" << "chart.jpg";
        QTest::newRow("existing name") << QStringList{"chart.jpg"} << "chart.jpg" << "chart_001.jpg";
        QTest::newRow("second copy") << QStringList{"chart.jpg", "chart_001.jpg"} << "chart.jpg" << "chart_002.jpg";
        QTest::newRow("other extension") << QStringList() << "chart.png" << "chart.jpg";
        QTest::newRow("no extension") << QStringList() << "ravi" << "ravi.jpg";
    }
    void jpegNamesNeverReplaceAFile() {
        QFETCH(QStringList, existing);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // Existing files get known content so the test can show that none was overwritten.
        for (const QString& name : existing) WriteAll(folder_.filePath(name), "earlier");
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        desktop_->saveAnswer = folder_.filePath(chosen);
        // Saves through the result window's cmdSaveAsJPEG button.
        QTest::mouseClick(app_->Frame()->findChild<QPushButton*>(QStringLiteral("cmdSaveAsJPEG")), Qt::LeftButton);

        QVERIFY2(desktop_->messages.isEmpty(), qPrintable(desktop_->LastMessage()));
        QCOMPARE(desktop_->dialogs.constLast().Options.DefaultSuffix, QStringLiteral("jpg"));
        for (const QString& name : existing) QCOMPARE(ReadAll(folder_.filePath(name)), QByteArray("earlier"));
        QImageReader reader(folder_.filePath(written));
        // The written file must read back as JPEG and decode to an image.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        // The whole result window, pixel for pixel in size.
        const QWidget* display = app_->Frame()->Display();
        // The picture is in device pixels: a 400x300 display at ratio 2 gives 800x600.
        QCOMPARE(image.size(), display->size() * display->devicePixelRatioF());
        // Exactly one new file was added.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files).size(), existing.size() + 1);
    }

    void jpegWithAllCopiesTakenIsRefused() {
        WriteAll(folder_.filePath(QStringLiteral("chart.jpg")), "earlier");
        // Writes chart_001 to chart_999; arg pads n to three digits, so 7 becomes 007, and with
        // chart.jpg that makes 1000 taken names.
        for (int n = 1; n <= 999; ++n) {
            WriteAll(folder_.filePath(QStringLiteral("chart_%1.jpg").arg(n, 3, 10, QLatin1Char('0'))), "earlier");
        }
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("chart.jpg"));
        WindowAction(app_->Frame(), QStringLiteral("mnuSaveAsJpeg"))->trigger();

        // One error message, and the count stays at 1000, so nothing new was written.
        QCOMPARE(desktop_->messages.size(), 1);
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("There are too many Copies of this file  chart.jpg"));
        QCOMPARE(desktop_->messages.constLast().Title, QStringLiteral(" UNABLE  TO  CREATE  NEW  FILEchart.jpg"));
        QCOMPARE(desktop_->messages.constLast().Icon, marsline::MessageIcon::Error);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files).size(), 1000);
    }

    void jpegPictureIsTheWindowNotWhatCoversIt() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        FrameWindow* frame = app_->Frame();
        // Move the window mostly off the screen; the picture still shows all of it.
        frame->move(-frame->width() + 40, -frame->height() + 40);
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("off.jpg"));
        app_->SaveAsJpeg();
        const QImage image(folder_.filePath(QStringLiteral("off.jpg")));
        // grab renders the widget itself, which is what the saved picture must hold.
        const QImage expected = frame->Display()->grab().toImage();
        QCOMPARE(image.size(), expected.size());
        // JPEG is lossy: compare the mean brightness of the whole picture.
        const auto mean = [](const QImage& picture) {
            qint64 sum = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) sum += qGray(picture.pixel(x, y));
            }
            return double(sum) / (picture.width() * picture.height());
        };
        // Means are on the 0-255 gray scale; a gap under 2 allows for JPEG loss.
        QVERIFY(qAbs(mean(image) - mean(expected)) < 2.0);
    }

    // Print sends the report, A4 upright, not a picture of the window.
    void printWritesTheReport() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString pdf = folder_.filePath(QStringLiteral("reading.pdf"));
        desktop_->printerAccepted = true;
        // Records the layout the printer had before the fake setup changes its output, to check A4
        // portrait.
        QPageLayout offered;
        // The setup sends the printer's output to a PDF in the folder so its pages can be read
        // back.
        desktop_->setUpPrinter = [pdf, &offered](QPrinter& printer) {
            offered = printer.pageLayout();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        WindowAction(app_->Frame(), QStringLiteral("TBPrint"))->trigger();
        QCOMPARE(desktop_->printerDialogs, 1);
        QVERIFY(desktop_->messages.isEmpty());
        QCOMPARE(offered.pageSize().id(), QPageSize::A4);
        QCOMPARE(offered.orientation(), QPageLayout::Portrait);
        const QByteArray bytes = ReadAll(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        const QStringList pages = PdfPageTexts(bytes);
        // The report may take one or two pages; the name must be on the first, the closing phrase
        // anywhere.
        QVERIFY2(pages.size() == 1 || pages.size() == 2, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.constFirst().contains(QStringLiteral("Ravi Shankar")));
        QVERIFY(pages.join(QLatin1Char(' ')).contains(QStringLiteral("Chant Hanuman Chalisa")));
    }

    void cancelledPrintPrintsNothing() {
        app_->EntryForm().SetFields(SampleEntry());
        app_->Calculate();
        const QString pdf = folder_.filePath(QStringLiteral("reading.pdf"));
        // The printer dialog is refused: it is still shown once, but no PDF appears.
        desktop_->printerAccepted = false;
        desktop_->setUpPrinter = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        WindowAction(app_->Frame(), QStringLiteral("mnuPrint"))->trigger();
        QCOMPARE(desktop_->printerDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
    }

private:
    // One temporary folder for the whole test object, emptied and recreated in cleanup.
    QTemporaryDir folder_;
    // Created in init and deleted in cleanup, so each test starts with a fresh desktop and
    // controller.
    FakeDesktop* desktop_ = nullptr;
    AppController* app_ = nullptr;
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
