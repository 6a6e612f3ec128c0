/*
 * Drives the match command, which pairs the reading shown with a partner and shows the outcome on
 * a match page inside the same result window. Tests open a first person from a saved kvh file, as
 * the entry form's Open does, write the partner's file with SaveBirthFile and then trigger the
 * match. The fake desktop supplies dialog and choice answers and records what was asked and shown.
 * Expected texts come from calculating the same BirthData directly, so the page is checked against
 * the model. Other tests cover Back, refused partner files, offering the person calculated
 * earlier, and which page Save As JPEG and Print take.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QPrinter>
#include <QtTest>

#include "gui/app/app_controller.h"
#include "gui/common/command_actions.h"
#include "gui/common/fake_desktop.h"
#include "gui/report/pdf_text.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_actions.h"
#include "gui/entry/main_form.h"
#include "gui/result/display_form.h"
#include "gui/result/frame_window.h"
#include "gui/result/match_window.h"
#include "entry/birth_data_file.h"
#include "io/birth_file.h"
#include "model/calculation.h"
#include "report/dosha_text.h"
#include "support/births.h"

#include "gui/common/layout_checks.h"

using marsline::BirthData;
using marsline::DoshaReference;
using marsline::Reading;
using marsline::gui::AppController;
using marsline::gui::FrameWindow;
using marsline::gui::MatchWindow;
using marsline::gui::Qs;

namespace {

using marsline::test::Calculated;

// People whose verdicts are known: two counted as Manglik, two not.
BirthData Person(const char* key) {
    using marsline::test::MakeBirth;
    // Any key other than the three named falls to the last branch; the tests pass "manglik too"
    // for it.
    BirthData b;
    if (qstrcmp(key, "cancelled") == 0) {
        b = marsline::test::Delhi1947();  // cancelled from the Lagna and from the Moon
        b.Name = "Jawahar Lal";
    } else if (qstrcmp(key, "not") == 0) {
        b = marsline::test::NewYork1976();
        b.Name = "Ravi Shankar";
    } else if (qstrcmp(key, "manglik") == 0) {
        // Mars in the 12th house from the Moon, nothing cancelling it.
        b = MakeBirth({.Year = 2002, .Month = 6, .Day = 14, .Hour = 14, .Minute = 20, .ZoneRow = 34, .LonDeg = 77,
                       .East = true, .LatDeg = 28});
        b.Name = "Kamala Devi";
    } else {
        // Mars with the Lagna in Sagittarius.
        b = MakeBirth({.Year = 1960, .Month = 1, .Day = 28, .Hour = 4, .Minute = 57, .ZoneRow = 34, .LonDeg = 77,
                       .East = true, .LatDeg = 28});
        b.Name = "Parvati Iyer";
    }
    // Every person gets the same place text, so each saved file carries a city, state and country.
    b.City = "Somewhere";
    b.State = "Some State";
    b.Country = "India";
    return b;
}

// Returns a placeholder naming the label when it is absent, so a failing compare shows which name
// was looked for instead of dereferencing null.
QString Text(const QWidget* parent, const QString& name) {
    const auto* label = parent->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

}  // namespace

// QtTest runs init and cleanup around every test and data row; folder_ lives across all of them.
class MatchCommandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Test mode sends Qt's standard locations to a test area, keeping the user's real settings
        // out of the tests.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(folder_.isValid());
    }
    void init() {
        desktop_ = new FakeDesktop;
        app_ = new AppController;
        app_->SetQuit([] {});
        app_->Start();
    }
    void cleanup() {
        delete app_;
        delete desktop_;
        // Only files are removed; the folder row in the unusable-file test deletes its own
        // directory.
        for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) QFile::remove(folder_.filePath(name));
    }

    // Both Manglik, neither, or only one (either way round): the verdict at the
    // top, and each person with their own verdicts and reasons.
    void matchFromAFile_data() {
        // compatible is true when both or neither are Manglik and false when only one is;
        // verdictStart is how the verdict label must begin.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<QString>("verdictStart");
        QTest::newRow("both Manglik") << "manglik" << "manglik too" << true << "Both Kamala Devi and Parvati Iyer";
        QTest::newRow("neither") << "cancelled" << "not" << true << "Neither Jawahar Lal nor Ravi Shankar";
        QTest::newRow("only the partner") << "cancelled" << "manglik" << false << "Only Kamala Devi is Manglik";
        QTest::newRow("only the first") << "manglik too" << "not" << false << "Only Parvati Iyer is Manglik";
    }
    void matchFromAFile() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, compatible);
        QFETCH(QString, verdictStart);
        // The data row's key picks the first person, who is opened from a file.
        OpenReading(Person(qPrintable(first)));
        FrameWindow* frame = app_->Frame();
        QVERIFY(frame);
        // The menu item and the toolbar button must both be the controller's one Match action.
        QCOMPARE(WindowAction(frame, QStringLiteral("mnuMatch")), app_->Actions().Match);
        QCOMPARE(WindowAction(frame, QStringLiteral("TBMatch")), app_->Actions().Match);

        desktop_->openAnswer = WriteBirthFile(Person(qPrintable(second)), QStringLiteral("partner.kvh"));
        WindowAction(frame, QStringLiteral("mnuMatch"))->trigger();
        QVERIFY2(desktop_->messages.isEmpty(), qPrintable(desktop_->LastMessage()));
        QVERIFY(desktop_->choices.isEmpty());  // no one was calculated before
        // Save false marks an open dialog, here for kvh files.
        QCOMPARE(desktop_->dialogs.constLast().Save, false);
        QCOMPARE(desktop_->dialogs.constLast().Options.DefaultSuffix, QStringLiteral("kvh"));

        MatchWindow* match = frame->Match();
        QVERIFY(match);
        // The match page becomes the frame's current page and the reading's display is hidden.
        QCOMPARE(frame->CurrentPage(), static_cast<QWidget*>(match));
        QVERIFY(match->isVisible());
        QVERIFY(!frame->Display()->isVisible());
        QCOMPARE(match->Result().Compatible, compatible);
        QVERIFY2(Text(match, QStringLiteral("lblMatchVerdict")).startsWith(verdictStart),
                 qPrintable(Text(match, QStringLiteral("lblMatchVerdict"))));

        // Each side is its own person: name, Lagna and Moon, verdict lines and reasons.
        const QString keys[] = {first, second};
        // Side 0 is the person shown first, side 1 the partner; label names carry the side, so
        // lblMatchResult1_3 is the partner's fourth verdict line.
        for (int side = 0; side < 2; ++side) {
            const BirthData b = Person(qPrintable(keys[side]));
            const Reading r = Calculated(b);
            // Both "manglik" and "manglik too" start with manglik, so this picks out the two
            // Manglik people.
            const bool manglik = keys[side].startsWith(QLatin1String("manglik"));
            QCOMPARE(match->findChild<QGroupBox*>(QStringLiteral("fraPerson%1").arg(side))->title(), Qs(b.Name));
            QCOMPARE(Text(match, QStringLiteral("lblMatchSummary%1").arg(side)),
                     manglik ? QStringLiteral("Manglik") : QStringLiteral("Not Manglik"));
            QVERIFY(Text(match, QStringLiteral("lblMatchLagna%1").arg(side)).contains(Qs(r.AscendantText)));
            QVERIFY(Text(match, QStringLiteral("lblMatchMoon%1").arg(side)).contains(Qs(r.MoonRashiName)));
            // Six verdict lines per person, each equal to the calculated reading's line.
            for (int line = 0; line < 6; ++line) {
                QCOMPARE(Text(match, QStringLiteral("lblMatchResult%1_%2").arg(side).arg(line)),
                         Qs(r.ManglikLines[line]));
            }
            // Reason 0 is checked from the Lagna, reason 1 from the Moon.
            QCOMPARE(Text(match, QStringLiteral("lblMatchReason%1_0").arg(side)),
                     Qs(marsline::DoshaReason(r, DoshaReference::Lagna)));
            QCOMPARE(Text(match, QStringLiteral("lblMatchReason%1_1").arg(side)),
                     Qs(marsline::DoshaReason(r, DoshaReference::Moon)));
        }
        // The shared layout check must report nothing for the match page.
        const QStringList unreadable = UnreadableTexts(match);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1String("; "))));
    }

    // Back leaves the match for the first person's reading, then the reading for the entry.
    void backReturnsToTheFirstReading() {
        OpenReading(Person("cancelled"));
        // QPointer turns null when its widget is deleted, so the test can see the match page and
        // then the frame go.
        QPointer<FrameWindow> frame = app_->Frame();
        const QString firstName = Text(frame->Display(), QStringLiteral("lblName"));
        const QString firstLagna = Text(frame->Display(), QStringLiteral("lblResult0"));
        desktop_->openAnswer = WriteBirthFile(Person("manglik"), QStringLiteral("partner.kvh"));
        app_->MatchWithPartner();
        QPointer<MatchWindow> match = frame->Match();
        QVERIFY(match);

        // The first Back drops the match page but keeps the frame and the first person's reading.
        WindowAction(frame, QStringLiteral("mnuBack"))->trigger();
        QVERIFY(frame);
        QVERIFY(!frame->Match());
        // The match page is deleted only after events run, so QTRY polls.
        QTRY_VERIFY(!match);
        QCOMPARE(frame->CurrentPage(), static_cast<QWidget*>(frame->Display()));
        QVERIFY(frame->Display()->isVisible());
        QCOMPARE(Text(frame->Display(), QStringLiteral("lblName")), firstName);
        QCOMPARE(Text(frame->Display(), QStringLiteral("lblResult0")), firstLagna);
        QCOMPARE(app_->Birth().Name, Person("cancelled").Name);
        QCOMPARE(app_->CurrentReading().ManglikLines, Calculated(Person("cancelled")).ManglikLines);

        // The second Back closes the frame and shows the entry form.
        WindowAction(frame, QStringLiteral("mnuBack"))->trigger();
        QTRY_VERIFY(!frame);
        QVERIFY(app_->EntryForm().isVisible());
    }

    // A partner's file that cannot be used says why and leaves the reading shown.
    void unusablePartnerFileIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // A birth file with the country cleared fails validation; its message follows the heading
        // after a line break.
        BirthData noCountry = Person("manglik");
        noCountry.Country.clear();
        QTest::newRow("fails validation") << "nocountry.kvh" << QByteArray::fromStdString(
            marsline::WriteBirthDataFile(noCountry)) << "Please Check The File.\nPlease Enter Your Country name";
        QTest::newRow("another extension") << "partner.txt" << QByteArray("whatever\r\n") << "Please Check The File.";
        // A directory with a kvh name; only the heading and its line break are checked, not the
        // cause after them.
        QTest::newRow("a folder") << "folder.kvh" << QByteArray() << "Please Check The File.\n";
    }
    void unusablePartnerFileIsRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        OpenReading(Person("cancelled"));
        const QString path = folder_.filePath(name);
        if (name.startsWith(QLatin1String("folder"))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        desktop_->openAnswer = path;
        app_->MatchWithPartner();
        // Removes the directory made for the folder row, since cleanup deletes only files.
        QDir(path).removeRecursively();

        QCOMPARE(desktop_->messages.size(), 1);
        QVERIFY2(desktop_->LastMessage().startsWith(message), qPrintable(desktop_->LastMessage()));
        // After the refusal the reading stays the current page and the first person is unchanged.
        QVERIFY(!app_->Frame()->Match());
        QCOMPARE(app_->Frame()->CurrentPage(), static_cast<QWidget*>(app_->Frame()->Display()));
        QCOMPARE(app_->Birth().Name, Person("cancelled").Name);
    }

    // The person calculated before the one shown is offered; Cancel does nothing,
    // the other choice goes to the file dialog.
    void thePersonCalculatedBeforeIsOffered_data() {
        // answer is the index the fake chooser returns: 0 picks the earlier person, 1 the file, -1
        // cancels.
        QTest::addColumn<int>("answer");
        QTest::newRow("that person") << 0;
        QTest::newRow("a file") << 1;
        QTest::newRow("cancel") << -1;
    }
    void thePersonCalculatedBeforeIsOffered() {
        QFETCH(int, answer);
        // Opening one person, going Back and opening another makes the first the earlier
        // calculation.
        OpenReading(Person("manglik"));
        app_->Back();
        QTRY_VERIFY(!app_->Frame());
        OpenReading(Person("cancelled"));
        // The dialog count before matching tells whether the file dialog opened.
        const qsizetype dialogsBefore = desktop_->dialogs.size();
        desktop_->chooseAnswer = answer;
        desktop_->openAnswer = WriteBirthFile(Person("not"), QStringLiteral("partner.kvh"));
        app_->MatchWithPartner();

        QCOMPARE(desktop_->choices.size(), 1);
        QVERIFY(desktop_->choices.constFirst().Text.contains(QStringLiteral("Kamala Devi")));
        // Two choices are offered, the earlier person's name first.
        QCOMPARE(desktop_->choices.constFirst().Offered.size(), 2);
        QCOMPARE(desktop_->choices.constFirst().Offered.constFirst(), QStringLiteral("Kamala Devi"));
        MatchWindow* match = app_->Frame()->Match();
        if (answer < 0) {
            QVERIFY(!match);
            QCOMPARE(desktop_->dialogs.size(), dialogsBefore);
            return;
        }
        QVERIFY(match);
        const QString partner = match->findChild<QGroupBox*>(QStringLiteral("fraPerson1"))->title();
        QCOMPARE(partner, answer == 0 ? QStringLiteral("Kamala Devi") : QStringLiteral("Ravi Shankar"));
        // With 3 dialogs before, answer 0 leaves 3 and answer 1 gives 4, since only the file
        // choice opens a dialog.
        QCOMPARE(desktop_->dialogs.size(), dialogsBefore + (answer == 0 ? 0 : 1));
        // Either way the person shown stays on side 0.
        QCOMPARE(match->findChild<QGroupBox*>(QStringLiteral("fraPerson0"))->title(), QStringLiteral("Jawahar Lal"));
    }

    // The same person calculated again is not offered as their own partner.
    void theSamePersonAgainIsNotOffered() {
        OpenReading(Person("cancelled"));
        app_->Back();
        QTRY_VERIFY(!app_->Frame());
        // The form still holds the person opened above, so this calculates the same person again.
        app_->Calculate();
        // An empty open answer stands for a cancelled file dialog, so no match follows.
        desktop_->openAnswer.clear();
        app_->MatchWithPartner();
        QVERIFY(desktop_->choices.isEmpty());
        QCOMPARE(desktop_->dialogs.constLast().Save, false);
        QVERIFY(!app_->Frame()->Match());
    }

    // Save As JPEG takes the page shown: the match, then the reading again after Back.
    void pictureIsThePageShown() {
        OpenReading(Person("cancelled"));
        FrameWindow* frame = app_->Frame();
        desktop_->openAnswer = WriteBirthFile(Person("manglik"), QStringLiteral("partner.kvh"));
        app_->MatchWithPartner();
        QVERIFY(frame->Match());
        // init in this class sets no image folder, so it is set here before saving.
        app_->SetDefaultImageFolder(folder_.path());
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("match.jpg"));
        app_->SaveAsJpeg();
        const QImage matchPicture(folder_.filePath(QStringLiteral("match.jpg")));
        QVERIFY(!matchPicture.isNull());
        // The saved picture has the size of the frame's Picture() and the brightness of the match
        // page, not of the reading.
        QCOMPARE(frame->Picture().size(), matchPicture.size());
        QVERIFY(SameMean(matchPicture, frame->Match()->grab().toImage()));
        QVERIFY(!SameMean(matchPicture, frame->Display()->grab().toImage()));

        // After Back the same command captures the reading's display instead.
        app_->Back();
        desktop_->saveAnswer = folder_.filePath(QStringLiteral("reading.jpg"));
        app_->SaveAsJpeg();
        QVERIFY(SameMean(QImage(folder_.filePath(QStringLiteral("reading.jpg"))), frame->Display()->grab().toImage()));
    }

    // Print while the match is shown prints the match page, not the first person's report.
    void printWhileTheMatchIsShownPrintsTheMatch() {
        OpenReading(Person("cancelled"));
        desktop_->openAnswer = WriteBirthFile(Person("manglik"), QStringLiteral("partner.kvh"));
        app_->MatchWithPartner();
        QVERIFY(app_->Frame()->Match());
        const QString pdf = folder_.filePath(QStringLiteral("match.pdf"));
        desktop_->printerAccepted = true;
        desktop_->setUpPrinter = [pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        };
        app_->Print();
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList pages = PdfPageTexts(file.readAll());
        // One page without the report's phrase shows that the match page was printed.
        QCOMPARE(pages.size(), 1);
        QVERIFY(!pages.constFirst().contains(QStringLiteral("Hanuman")));  // no report of one person
        // Widgets reach a printer as a picture: one page of it, at a size fit to keep.
        QVERIFY(file.size() < 3 * 1024 * 1024);
    }

private:
    // Writes b under name in the folder and returns the path, or an empty string if saving failed.
    QString WriteBirthFile(const BirthData& b, const QString& name) {
        const QString path = folder_.filePath(name);
        const auto saved = marsline::SaveBirthFile(marsline::gui::Std(path), b);
        return saved.Ok() ? path : QString();
    }

    // The first person, opened as the entry form's Open does.
    void OpenReading(const BirthData& b) {
        desktop_->openAnswer = WriteBirthFile(b, QStringLiteral("first.kvh"));
        app_->OpenSavedReading();
        // A QVERIFY failure here returns only from this helper; the calling test goes on but is
        // already marked failed.
        QVERIFY(app_->Frame());
    }

    // JPEG is lossy: pictures are compared by their mean brightness.
    static bool SameMean(const QImage& a, const QImage& b) {
        const auto mean = [](const QImage& picture) {
            qint64 sum = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) sum += qGray(picture.pixel(x, y));
            }
            return double(sum) / (picture.width() * picture.height());
        };
        // Sizes must match first; the means on the 0-255 gray scale may then differ by less than
        // 1.
        return a.size() == b.size() && qAbs(mean(a) - mean(b)) < 1.0;
    }

    // One folder for the whole test object; cleanup removes its files between tests.
    QTemporaryDir folder_;
    FakeDesktop* desktop_ = nullptr;
    AppController* app_ = nullptr;
};

QTEST_MAIN(MatchCommandTest)
#include "match_command_test.moc"
