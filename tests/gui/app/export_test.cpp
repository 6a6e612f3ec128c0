/*
 * Runs the built GUI program as a child process with every display variable removed and checks its
 * command-line export. Each supported format must be written. Bad arguments and unreadable or
 * invalid input must be refused with a status and a message, and nothing written. An existing
 * output may be replaced only with --force, and a write cut short must keep the earlier file.
 * Marsline starts the process, optionally under a file-size limit, and collects its status and
 * both output streams into Run. folder_ takes the outputs and is emptied after each test, and
 * runtime_ serves as the child's XDG_RUNTIME_DIR and holds inputs the tests make.
 */
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/common/file_contents.h"

#include <csignal>
#include <sys/resource.h>

#include "base/version.h"
#include "entry/validation.h"
#include "gui/app/single_instance.h"
#include "gui/report/pdf_text.h"
#include "io/birth_file.h"
#include "model/time_zones.h"

namespace {

// The sample birth file from the samples folder named at build time; each export reads it unless a
// test makes its own input.
const QString kDelhi = QStringLiteral(MARSLINE_SAMPLES_DIR "/delhi-1947.kvh");

// What one run left: the exit status, which stays -1 for a crash or a run that never ended, and
// both output streams as text.
struct Run {
    int Status = -1;
    QString Out, Err;
};

}  // namespace

// The real program on a machine without a display: the export writes or refuses,
// and a start for a window says that it cannot.
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    // Both temporary folders must exist before any test can use them.
    void init() { QVERIFY(folder_.isValid() && runtime_.isValid()); }
    void cleanup() {
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden)) {
            // Permissions are restored first so that files a test made read-only can be removed.
            QFile::setPermissions(folder_.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(folder_.filePath(name));
        }
    }

    void everyFormatIsWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("imageFormat");  // empty: not a picture
        QTest::addColumn<QStringList>("texts");       // what the file says
        QTest::newRow("pdf") << "report.pdf" << QStringList()
                             << QByteArray() << QStringList{"Universal time: 14 August 1947 18:30", "South Indian"};
        QTest::newRow("pdf, chart chosen")
            << "north.pdf" << QStringList{"--chart-style", "north", "--colour", "off", "--division", "D9"}
            << QByteArray() << QStringList{"Navamsa chart (D9)", "North Indian"};
        QTest::newRow("png") << "window.png" << QStringList() << QByteArray("png") << QStringList();
        QTest::newRow("jpg") << "window.jpg" << QStringList{"--chart-style", "east"} << QByteArray("jpeg")
                             << QStringList();
        // The extension matches whatever its case, and .jpeg counts as JPEG.
        QTest::newRow("jpeg, upper case") << "WINDOW.JPEG" << QStringList() << QByteArray("jpeg") << QStringList();
        // Options may also be written as name=value, and a lower-case division name is accepted.
        QTest::newRow("svg") << "chart.svg" << QStringList{"--chart-style=north", "--division=d9"} << QByteArray()
                             << QStringList{"<svg", "Navamsa chart, North Indian", ">Navamsa</text>"};
    }
    void everyFormatIsWritten() {
        QFETCH(QString, name);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, imageFormat);
        QFETCH(QStringList, texts);
        const QString out = folder_.filePath(name);
        // The output path comes before the input file, and the chart options follow it.
        const Run run = Marsline(QStringList{"--export", out, kDelhi} + options);
        // A good export prints nothing on either stream.
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Err, QString());
        QCOMPARE(run.Out, QString());
        const QByteArray bytes = ReadAll(out);
        QVERIFY(!bytes.isEmpty());
        if (!imageFormat.isEmpty()) {
            QImageReader reader(out);
            QCOMPARE(reader.format(), imageFormat);
            // The result window, whole.
            QVERIFY2(reader.size().width() > 600 && reader.size().height() > 400,
                     qPrintable(QStringLiteral("%1x%2").arg(reader.size().width()).arg(reader.size().height())));
            // A picture has no texts to check, so an image row ends here.
            return;
        }
        QString text = QString::fromUtf8(bytes);
        if (name.endsWith(QLatin1String(".pdf"))) {
            QVERIFY(bytes.startsWith("%PDF-"));
            // PdfPageTexts pulls out each page's text. The report may have one or two pages, and
            // they are joined so a phrase on either page counts.
            const QStringList pages = PdfPageTexts(bytes);
            QVERIFY(pages.size() == 1 || pages.size() == 2);
            text = pages.join(QLatin1Char(' '));
        }
        for (const QString& expected : texts) QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    void refusalsWriteNothing_data() {
        QTest::addColumn<QStringList>("arguments");  // OUT stands for the output, IN for the Delhi file
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, QStringList arguments, int status, const char* message) {
            QTest::newRow(name) << arguments << status << QString::fromUtf8(message);
        };
        row("unknown extension", {"--export", "OUT.txt", "IN"}, 2, "must end in .pdf, .png, .jpg or .svg");
        row("no extension", {"--export", "OUT", "IN"}, 2, "must end in .pdf, .png, .jpg or .svg");
        row("unknown option", {"--export", "OUT.pdf", "IN", "--color", "on"}, 2, "unknown option --color");
        row("unknown style", {"--export", "OUT.pdf", "IN", "--chart-style", "west"}, 2,
            "--chart-style takes south, north or east, not 'west'");
        row("unknown colour", {"--export", "OUT.pdf", "IN", "--colour", "red"}, 2, "--colour takes on or off");
        row("unknown division", {"--export", "OUT.pdf", "IN", "--division", "D4"}, 2,
            "--division takes D1, D2, D3, D7, D9, D10 or D12, not 'D4'");
        row("option without value", {"--export", "OUT.pdf", "IN", "--division"}, 2, "--division needs a value");
        row("no input", {"--export", "OUT.pdf"}, 2, "--export needs a birth-data file");
        row("two inputs", {"--export", "OUT.pdf", "IN", "IN"}, 2, "one birth-data file at a time");
        row("unreadable input", {"--export", "OUT.pdf", "MISSING.kvh"}, 2, "cannot read");
        row("folder that does not exist", {"--export", "NOFOLDER/OUT.pdf", "IN"}, 2, "cannot write");
        row("chart option without export", {"IN", "--chart-style", "north"}, 2, "--chart-style goes with --export");
        row("force without export", {"--force"}, 2, "--force goes with --export");
    }
    void refusalsWriteNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // NOFOLDER becomes a subfolder that was never made, so the write fails. OUT and MISSING
        // become names in the temporary folder, and a bare IN becomes the sample file. MISSING is
        // never created, so reading it fails.
        for (QString& a : arguments) {
            a.replace(QLatin1String("NOFOLDER"), folder_.filePath(QStringLiteral("none")));
            a.replace(QLatin1String("OUT"), folder_.filePath(QStringLiteral("out")));
            a.replace(QLatin1String("MISSING"), folder_.filePath(QStringLiteral("missing")));
            if (a == QLatin1String("IN")) a = kDelhi;
        }
        const Run run = Marsline(arguments);
        QCOMPARE(run.Status, status);
        QVERIFY2(run.Err.startsWith(QLatin1String("marsline: ")) && run.Err.contains(message), qPrintable(run.Err));
        // The whole folder must stay empty, hidden entries and subfolders included, so a refusal
        // leaves no partial or temporary file.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // The entry form's own check, with the file named; nothing written.
    void anEntryThatFailsValidationExitsOne() {
        // An input that loads but fails the entry form's checks, saved as BirthData through the
        // same file code that reads it back.
        marsline::BirthData b;
        b.Name = "";  // the entry form asks for a name first
        b.Year = 1980;
        marsline::ApplyZoneRow(34, b);
        const QString input = runtime_.filePath(QStringLiteral("nameless.kvh"));
        QVERIFY(marsline::SaveBirthFile(input.toStdString(), b).Ok());
        marsline::EntryFields fields;
        QVERIFY(marsline::LoadBirthFile(input.toStdString(), fields).Ok());
        // The expected message comes from ValidateInput on the same loaded fields, so the program
        // must report exactly the form's first failure.
        const auto failure = marsline::ValidateInput(fields, true);
        QVERIFY(failure.has_value());

        for (const char* name : {"out.pdf", "out.png", "out.svg"}) {
            const Run run = Marsline({"--export", folder_.filePath(QLatin1String(name)), input});
            QCOMPARE(run.Status, 1);
            // Status 1 sets a failing entry apart from status 2, used for bad arguments and write
            // errors. The message names the input file.
            QCOMPARE(run.Err, QStringLiteral("marsline: %1: %2\n").arg(input, QString::fromStdString(failure->Message)));
        }
        QCOMPARE(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A disk that fills up while the file is written: the earlier file stays whole, nothing else is left.
    void aWriteCutShortLeavesTheEarlierFile() {
        const QString out = folder_.filePath(QStringLiteral("kept.pdf"));
        {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        // The child may write at most 4096 bytes per file, so the PDF write is cut short. --force
        // gets past the existing-file refusal so the write is really tried.
        const Run run = Marsline({"--export", out, kDelhi, "--force"}, 4096);
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.startsWith(QStringLiteral("marsline: cannot write %1: ").arg(out)), qPrintable(run.Err));
        QCOMPARE(ReadAll(out), QByteArray("earlier"));
        // Only the earlier file may remain, so the cut-short write must leave nothing beside it.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    }

    void anExistingOutputIsReplacedOnlyWhenForced() {
        const QString out = folder_.filePath(QStringLiteral("kept.pdf"));
        {
            QFile file(out);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier");
        }
        // Without --force, an existing file means a refusal with status 2, and the file is left
        // untouched.
        Run run = Marsline({"--export", out, kDelhi});
        QCOMPARE(run.Status, 2);
        QVERIFY2(run.Err.contains(QLatin1String("exists; add --force to replace it")), qPrintable(run.Err));
        QCOMPARE(ReadAll(out), QByteArray("earlier"));

        // Forced, even a read-only file is replaced.
        QFile::setPermissions(out, QFile::ReadOwner);
        run = Marsline({"--export", out, kDelhi, "--force"});
        QCOMPARE(run.Status, 0);
        QVERIFY(ReadAll(out).startsWith("%PDF-"));
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.pdf"});
    }

    // The export runs while the window program holds its place.
    void theExportTakesNoPlaceOfTheWindowProgram() {
        // The lock sits in the runtime folder that the child gets as XDG_RUNTIME_DIR. Holding it
        // during the export shows that the export does not need it.
        marsline::gui::SingleInstance running(runtime_.filePath(QStringLiteral("marsline.lock")));
        QVERIFY(running.Acquire());
        const QString out = folder_.filePath(QStringLiteral("while-running.pdf"));
        QCOMPARE(Marsline({"--export", out, kDelhi}).Status, 0);
        QVERIFY(QFile::exists(out));
    }

    void helpAndVersionNeedNoDisplay() {
        const Run help = Marsline({"--help"});
        QCOMPARE(help.Status, 0);
        // The help text must name the export form, each option and the separate command-line
        // program.
        for (const char* text : {"--export OUT FILE.kvh", "--chart-style", "--colour", "--division", "--force",
                                 "marsline-cli"}) {
            QVERIFY2(help.Out.contains(QLatin1String(text)), text);
        }
        const Run version = Marsline({"--version"});
        QCOMPARE(version.Status, 0);
        // The expected line is built from kVersion, so the test holds no version number of its
        // own.
        QCOMPARE(version.Out, QStringLiteral("Marsline %1\n").arg(QString::fromUtf8(marsline::kVersion.data())));
    }

    void aWindowWithoutDisplayIsOneLineAndStatusTwo_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList();
        QTest::newRow("a file") << QStringList{kDelhi};
    }
    void aWindowWithoutDisplayIsOneLineAndStatusTwo() {
        QFETCH(QStringList, arguments);
        const Run run = Marsline(arguments);
        QCOMPARE(run.Status, 2);
        QCOMPARE(run.Out, QString());
        // Exactly one newline means the error is a single line.
        QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.Err.contains(QLatin1String("no display")), qPrintable(run.Err));
        QVERIFY(run.Err.contains(QLatin1String("marsline --export OUT FILE.kvh")));
        QVERIFY(run.Err.contains(QLatin1String("marsline-cli")));
    }

private:
    // The program with no display of any kind in its environment.
    // fileSizeLimit: the most bytes a file of the program may hold, as a full disk allows; 0 for no limit.
    Run Marsline(const QStringList& arguments, rlim_t fileSizeLimit = 0) const {
        QProcess process;
        if (fileSizeLimit > 0) {
            // The modifier runs in the child before the program starts, so the limit applies only
            // to the program. SIGXFSZ is ignored, so going past the limit makes writes fail with
            // an error instead of ending the process.
            process.setChildProcessModifier([fileSizeLimit] {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these three variables removed, Qt finds no display to open, whatever the test
        // machine has.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(MARSLINE_GUI_PATH), arguments);
        Run run;
        // A run longer than 60 seconds is killed and reported with status -1 and a marker in Err,
        // so a hung program fails the test instead of stalling it.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            run.Err = QStringLiteral("(did not end)");
            return run;
        }
        // A crash counts as -1, so it can never match an expected status.
        run.Status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
        run.Err = QString::fromLocal8Bit(process.readAllStandardError());
        return run;
    }

    QTemporaryDir folder_;
    QTemporaryDir runtime_;  // the program's runtime folder, and files made for it
};

// The test binary builds no GUI application, so it needs no display itself.
QTEST_GUILESS_MAIN(ExportTest)
#include "export_test.moc"
