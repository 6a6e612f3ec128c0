/*
 * Drives a whole AppController against a FakeDesktop to check opening a file given at start, and
 * the result window's Export PDF and Print Preview commands. Each test builds a fresh fake and
 * controller in init and opens the sample chart. It then triggers a command, found by its object
 * name through WindowAction, and reads back what the fake recorded: messages, file dialogs with
 * their options, confirm questions and the printer dialog count. The fake is created before the
 * controller, so any desktop call made during Start already reaches it.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "gui/app/app_controller.h"
#include "gui/common/command_actions.h"
#include "gui/common/fake_desktop.h"
#include "gui/common/file_contents.h"
#include "gui/common/window_actions.h"
#include "gui/entry/main_form.h"
#include "gui/report/pdf_text.h"
#include "gui/result/display_form.h"
#include "gui/result/frame_window.h"

using marsline::gui::AppController;

namespace {

// Path of the sample chart file, built from a directory the build defines; every test here except
// the unreadable-file cases opens it.
const QString kDelhi = QStringLiteral(MARSLINE_SAMPLES_DIR "/delhi-1947.kvh");

// Collects the text of every QLabel below a window, so a test can ask whether a line of the
// reading is shown without knowing which label holds it.
QStringList Labels(const QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

}  // namespace

// The report's commands in the result window, and the file given at start.
class ReportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. SetQuit gets a function that does nothing, so a quit the controller
    // asks for has no effect on the test program.
    void init() {
        QVERIFY(folder_.isValid());
        desktop_ = new FakeDesktop;
        app_ = new AppController;
        app_->SetQuit([] {});
        app_->Start();
    }
    // Deletes the controller while the fake is still registered, then the fake. It empties the
    // folder by removing and recreating it, because the QTemporaryDir lives as long as the test
    // object and would otherwise carry files into the next test, where
    // aCancelledExportWritesNothing counts them.
    void cleanup() {
        delete app_;
        delete desktop_;
        QDir(folder_.path()).removeRecursively();
        QDir().mkpath(folder_.path());
    }

    // What "marsline FILE.kvh" does: the file opened as Open does, and its reading shown.
    void aFileGivenAtStartShowsItsReading() {
        // A good file must show no message, a visible result window, a hidden entry form holding
        // the loaded name, and the reading's labels.
        app_->OpenFile(kDelhi);
        QVERIFY(desktop_->messages.isEmpty());
        QVERIFY(app_->Frame() && app_->Frame()->isVisible());
        QVERIFY(!app_->EntryForm().isVisible());
        QCOMPARE(app_->EntryForm().Fields().Name, std::string("Ravi Kumar"));
        const QStringList shown = Labels(app_->Frame()->Display());
        QVERIFY(shown.contains(QStringLiteral("Name: Ravi Kumar")));
        QVERIFY(shown.contains(QStringLiteral("Position of Mars from Lagna is 2")));
    }

    // Each row names a file in the empty temporary folder: one that does not exist and one without
    // the .kvh suffix. Only the start of the message is compared, since the missing-file message
    // goes on past the compared prefix.
    void aFileThatCannotBeOpenedLeavesTheEntryForm_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.kvh" << "Please Check The File.\ncannot read ";
        QTest::newRow("not a .kvh") << "notes.txt" << "Please Check The File.";
    }
    void aFileThatCannotBeOpenedLeavesTheEntryForm() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        app_->OpenFile(folder_.filePath(name));
        QVERIFY2(desktop_->LastMessage().startsWith(message), qPrintable(desktop_->LastMessage()));
        // No result window may exist and the entry form stays visible, so a failed open leaves the
        // screen as it was.
        QVERIFY(!app_->Frame());
        QVERIFY(app_->EntryForm().isVisible());
    }

    // Export and Print Preview stand before Print in the result window's File menu.
    void theFileMenuOffersTheReport() {
        app_->OpenFile(kDelhi);
        const auto& actions = app_->Actions();
        QMenu* file = nullptr;
        // Finds the File menu as the menu-bar menu that holds the Print action, not by its title.
        for (QAction* entry : app_->Frame()->menuBar()->actions()) {
            if (entry->menu() && entry->menu()->actions().contains(actions.Print)) file = entry->menu();
        }
        QVERIFY(file);
        const QList<QAction*> items = file->actions();
        const qsizetype print = items.indexOf(actions.Print);
        // Takes the two items before Print and Print itself; e.g. if Print sits at index 5, mid(3,
        // 3) must be exactly ExportPdf, PrintPreview, Print.
        QCOMPARE(items.mid(print - 2, 3), (QList<QAction*>{actions.ExportPdf, actions.PrintPreview, actions.Print}));
        // The same actions must also be reachable by their mnu object names, which is how the
        // other tests trigger them.
        QCOMPARE(WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf")), actions.ExportPdf);
        QCOMPARE(WindowAction(app_->Frame(), QStringLiteral("mnuPrintPreview")), actions.PrintPreview);

        // A second result window after Back gets them once.
        app_->Back();
        // QTRY_VERIFY polls until Frame() is null, in case the window goes later than Back
        // returns, before Calculate builds a new one.
        QTRY_VERIFY(!app_->Frame());
        app_->Calculate();
        for (QAction* entry : app_->Frame()->menuBar()->actions()) {
            if (entry->menu() && entry->menu()->actions().contains(actions.Print)) {
                // A count of 1 shows that building a second window did not add the shared action
                // to its menu twice.
                QCOMPARE(entry->menu()->actions().count(actions.ExportPdf), 1);
            }
        }
    }

    void exportWritesTheReportAsPdf() {
        app_->OpenFile(kDelhi);
        const QString path = folder_.filePath(QStringLiteral("ravi.pdf"));
        // The fake's save dialog returns this path, so the export writes into the temporary
        // folder.
        desktop_->saveAnswer = path;
        WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf"))->trigger();

        QVERIFY2(desktop_->messages.isEmpty(), qPrintable(desktop_->LastMessage()));
        // The last dialog recorded is the save dialog this trigger opened. Its options must ask
        // for a pdf suffix, filter on *.pdf, confirm overwriting, and start from the loaded name
        // plus .pdf.
        const auto& options = desktop_->dialogs.constLast().Options;
        QVERIFY(desktop_->dialogs.constLast().Save);
        QCOMPARE(options.DefaultSuffix, QStringLiteral("pdf"));
        QVERIFY(options.Filter.contains(QStringLiteral("*.pdf")));
        QVERIFY(options.ConfirmOverwrite);
        QCOMPARE(options.InitialPath, QStringLiteral("Ravi Kumar.pdf"));
        // The file is judged by its PDF header and by the text PdfPageTexts extracts. One or two
        // pages are accepted, and the joined text must hold the universal time line.
        const QByteArray pdf = ReadAll(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        const QStringList pages = PdfPageTexts(pdf);
        QVERIFY(pages.size() == 1 || pages.size() == 2);
        QVERIFY(pages.join(QLatin1Char(' ')).contains(QStringLiteral("Universal time: 14 August 1947 18:30")));

        // The next export offers the same file.
        desktop_->saveAnswer.clear();
        // The empty answer cancels this second dialog; only its initial path, the file written
        // just before, is checked.
        WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf"))->trigger();
        QCOMPARE(desktop_->dialogs.constLast().Options.InitialPath, path);
    }

    void aCancelledExportWritesNothing() {
        app_->OpenFile(kDelhi);
        // An empty answer from the fake's dialog must count as cancel: one dialog, no message, and
        // no file in the folder.
        desktop_->saveAnswer.clear();
        WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf"))->trigger();
        QCOMPARE(desktop_->dialogs.size(), 1);
        QVERIFY(desktop_->messages.isEmpty());
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList());
    }

    // A save that fails says why and leaves the earlier file as it was.
    void aFailedExportSaysWhyAndKeepsTheEarlierFile() {
        app_->OpenFile(kDelhi);
        const QString kept = folder_.filePath(QStringLiteral("kept.pdf"));
        {
            // A file with known bytes, made owner-read-only, shows whether either failed export
            // touches it.
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        QFile::setPermissions(kept, QFile::ReadOwner);
        desktop_->saveAnswer = kept;
        desktop_->confirmAnswer = false;  // not replaced when the user declines
        WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf"))->trigger();
        // Choosing an existing file asks one confirm question, and declining it must leave the
        // bytes as written.
        QCOMPARE(desktop_->questions.size(), 1);
        QCOMPARE(ReadAll(kept), QByteArray("earlier"));

        // A path under folders that do not exist cannot be written. The command must report this
        // with the shown prefix, and the folder still holds only kept.pdf.
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("no/such/folder/ravi.pdf"));
        WindowAction(app_->Frame(), QStringLiteral("mnuExportPdf"))->trigger();
        QVERIFY2(desktop_->LastMessage().startsWith(QStringLiteral("The File Could Not Be Saved.\n")),
                 qPrintable(desktop_->LastMessage()));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{"kept.pdf"});
    }

    // The preview shows the report's pages; closing it prints nothing.
    void printPreviewShowsTheReport() {
        app_->OpenFile(kDelhi);
        // -1 stays if the timer callback never finds a preview dialog, so the check below fails
        // with that number.
        int pages = -1;
        QString title;
        // The preview runs modally inside trigger(). A zero-delay timer queued now fires inside
        // that dialog's event loop, reads its title and page count, and rejects it so trigger()
        // can return.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            title = dialog->windowTitle();
            if (auto* view = dialog->findChild<QPrintPreviewWidget*>()) pages = view->pageCount();
            dialog->reject();
        });
        WindowAction(app_->Frame(), QStringLiteral("mnuPrintPreview"))->trigger();
        QVERIFY2(pages == 1 || pages == 2, qPrintable(QString::number(pages)));
        QVERIFY(title.contains(QStringLiteral("Print Preview")));
        // Rejecting the preview must not open the printer dialog, which the fake counts.
        QCOMPARE(desktop_->printerDialogs, 0);
    }

private:
    // One folder for the whole test object; cleanup empties it between tests.
    QTemporaryDir folder_;
    FakeDesktop* desktop_ = nullptr;
    AppController* app_ = nullptr;
};

QTEST_MAIN(ReportCommandsTest)
#include "report_commands_test.moc"
