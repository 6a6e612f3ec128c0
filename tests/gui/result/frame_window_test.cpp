/*
 * Drives the whole GUI through an AppController against a FakeDesktop, which records message boxes
 * in desktop_->messages and opened addresses in desktop_->urls. Each test fills the entry form
 * with the same Delhi birth entry and calculates, either with the form's Calculate button or with
 * AppController::Calculate. It then checks the FrameWindow that results: the labels and chart of
 * its display, and how Back, New and the exit commands move between windows. It also checks the
 * toolbar and menu actions the windows share, their shortcuts, the layout of the top panel and the
 * page each link opens. init and cleanup build and destroy a fresh controller and fake desktop
 * around every test function and data row, and the quit callback only counts calls in quits_, so
 * ending the program can be checked without the test process exiting.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "gui/app/app_controller.h"
#include "gui/result/frame_window.h"
#include "gui/common/web_links.h"
#include "gui/common/ui_metrics.h"
#include "gui/entry/main_form.h"
#include "gui/common/command_actions.h"
#include "gui/common/fake_desktop.h"
#include "gui/common/window_actions.h"
#include "support/births.h"
#include "gui/result/chart_view.h"
#include "gui/result/display_form.h"

using marsline::EntryFields;
using marsline::gui::AppController;
using marsline::gui::FrameWindow;
using marsline::gui::Twips;

namespace {

// Every test starts from this entry, and the reading, positions and chart cells expected in
// calculationShowsTheReadingInTheFrame follow from it.
EntryFields DelhiEntry() { return marsline::test::Delhi1947Entry(); }

// Looks for a QLabel by object name anywhere under parent. When none is found it returns a
// "<missing name>" text instead of dereferencing null, so a QCOMPARE fails with the name in its
// message rather than crashing the run.
QString Text(const QWidget* parent, const QString& name) {
    const auto* label = parent->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

}  // namespace

// Qt Test runs each private slot as a test function and calls init before and cleanup after every
// function and every data row; a slot ending in _data supplies the rows for the slot of the same
// name.
class FrameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The fake desktop is created before the controller and deleted after it, so it exists for
        // the controller's whole life.
        desktop_ = new FakeDesktop;
        app_ = new AppController;
        // The real quit is replaced by a counter, so Exit or closing the last window only
        // increments quits_ and the test process keeps running; it is set before Start so that no
        // quit path can run without it.
        app_->SetQuit([this] { ++quits_; });
        quits_ = 0;
        // Start shows the entry form. The wait for it to be exposed makes the later clicks and
        // visibility checks act on a mapped window.
        app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(&app_->EntryForm()));
    }
    void cleanup() {
        // Deleted in the reverse order of init.
        delete app_;
        delete desktop_;
    }

    // The 15 August 1947 birth at Delhi gives the reading of the worked example.
    void calculationShowsTheReadingInTheFrame() {
        app_->EntryForm().SetFields(DelhiEntry());
        // Clicks the form's own cmdCalculate button, so the path from the button to the controller
        // is exercised, not only AppController::Calculate.
        QTest::mouseClick(app_->EntryForm().findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);

        // An empty message list means the entry passed validation without a message box; the
        // result window then replaces the entry form, which must be hidden.
        QVERIFY(desktop_->messages.isEmpty());
        FrameWindow* frame = app_->Frame();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QVERIFY(!app_->EntryForm().isVisible());
        QCOMPARE(frame->windowTitle(), QStringLiteral("Marsline v1.15"));
        const QWidget* display = frame->Display();
        QVERIFY(display->isVisible());

        // The expected strings are the display's exact formatting, with degree sign, minute and
        // second marks included.
        QCOMPARE(Text(display, "lblAyanamsha"), QStringLiteral("23° 7' 21\""));
        QCOMPARE(Text(display, "lblLagna"), QStringLiteral("Vrishabha"));
        QCOMPARE(Text(display, "lblRashi"), QStringLiteral("Kataka"));
        QCOMPARE(Text(display, "lblNakshatra"), QStringLiteral("Pushya"));
        QCOMPARE(Text(display, "lblPada"), QStringLiteral("1"));
        QCOMPARE(Text(display, "lblLord"), QStringLiteral("Saturn"));
        // Eleven entries are checked against the labels Planet0 to Planet10 in this order, one
        // label per entry.
        const QStringList positions = {"27 Can 59", "03 Can 59", "13 Can 41", "22 Can 34", "07 Gem 28", "25 Lib 55",
                                       "20 Can 27", "05 Tau 04", "05 Sco 04", "07 Tau 45", "21 Cap 27"};
        for (int i = 0; i < positions.size(); ++i) {
            QCOMPARE(Text(display, QStringLiteral("Planet%1").arg(i)), positions[i]);
        }
        // One string per sign index 0 to 11. Names that share a sign are joined by newlines, and
        // an empty string is an empty cell.
        const QStringList cells = {"", "Asc\nRahu", "Mangala", "Surya\nChandra\nBudha\nShukra\nShani", "", "",
                                   "Guru", "Ketu", "", "", "", ""};
        // findChild returns the first ChartView under the display, so the test relies on the
        // display holding one.
        const auto* chart = display->findChild<marsline::gui::ChartView*>();
        for (int sign = 0; sign < 12; ++sign) QCOMPARE(chart->CellText(sign), cells[sign]);
        QCOMPARE(Text(display, "lblResult0"), QStringLiteral("Position of Mars from Lagna is 2"));
        QCOMPARE(Text(display, "lblResult3"), QStringLiteral("Position of Mars from Chandra is 12"));
        QCOMPARE(Text(display, "lblResult5"), QStringLiteral("The person is Non Manglik"));
        QCOMPARE(Text(display, "lblName"), QStringLiteral("Name: Jawahar Lal"));
        QCOMPARE(Text(display, "lblDOB"), QStringLiteral("Date of Birth: August 15, 1947"));
    }

    void failedValidationKeepsTheEntryForm() {
        // Only Country is cleared, so validation fails on that field alone. The message names it,
        // no FrameWindow is created and the entry form stays shown.
        EntryFields f = DelhiEntry();
        f.Country.clear();
        app_->EntryForm().SetFields(f);
        QTest::mouseClick(app_->EntryForm().findChild<QPushButton*>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
        QCOMPARE(desktop_->LastMessage(), QStringLiteral("Please Enter Your Country name"));
        QVERIFY(!app_->Frame());
        QVERIFY(app_->EntryForm().isVisible());
    }

    // Back and New both return to the same entry; New shows the form before the frame goes.
    void backAndNewKeepTheEntry_data() {
        // Each row names one control that leaves the result window: a push button, two menu
        // actions or a toolbar action.
        QTest::addColumn<QString>("command");
        QTest::newRow("Back button") << "cmdBack";
        QTest::newRow("Back menu") << "mnuBack";
        QTest::newRow("New menu") << "mnuNew";
        QTest::newRow("New toolbar button") << "TBNew";
    }
    void backAndNewKeepTheEntry() {
        QFETCH(QString, command);
        EntryFields f = DelhiEntry();
        // DaylightSaving and HourRow are changed from the base entry, so the checks afterwards
        // show that these values come back rather than the defaults.
        f.DaylightSaving = true;
        f.HourRow = 24;
        app_->EntryForm().SetFields(f);
        app_->Calculate();
        // A QPointer becomes null when the FrameWindow is deleted, which is how the test sees the
        // window go away.
        QPointer<FrameWindow> frame = app_->Frame();
        QVERIFY(frame);

        // cmdBack is a push button. The other names are actions, found through WindowAction on the
        // frame.
        if (auto* button = frame->findChild<QPushButton*>(command)) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            WindowAction(frame, command)->trigger();
        }

        // QTRY_VERIFY spins the event loop until the frame is gone, which allows the deletion to
        // be deferred.
        QTRY_VERIFY(!frame);
        QVERIFY(app_->EntryForm().isVisible());
        // Going back or starting anew must not quit the program.
        QCOMPARE(quits_, 0);
        const EntryFields shown = app_->EntryForm().Fields();
        // Each field that was set is read back from the form after the frame has gone.
        QCOMPARE(shown.Name, f.Name);
        QCOMPARE(shown.DayRow, f.DayRow);
        QCOMPARE(shown.HourRow, f.HourRow);
        QCOMPARE(shown.ZoneRow, f.ZoneRow);
        QVERIFY(shown.DaylightSaving);
        QCOMPARE(shown.LatDeg, f.LatDeg);
        QCOMPARE(shown.City, f.City);
    }

    void toolbarToggleAndFreshFrame() {
        app_->EntryForm().SetFields(DelhiEntry());
        app_->Calculate();
        FrameWindow* frame = app_->Frame();
        // mnuToolBar is a checkable action whose checked state follows the toolbar's visibility in
        // both directions.
        auto* toggle = frame->findChild<QAction*>(QStringLiteral("mnuToolBar"));
        QVERIFY(toggle->isChecked());
        QVERIFY(frame->ToolBar()->isVisible());

        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(!frame->ToolBar()->isVisible());
        toggle->trigger();
        QVERIFY(toggle->isChecked());
        QVERIFY(frame->ToolBar()->isVisible());

        // Hidden when left, shown again in the next result.
        toggle->trigger();
        // The frame is left with its toolbar hidden. The next Calculate builds a new FrameWindow
        // whose toggle starts checked and whose toolbar is visible again.
        app_->Back();
        QTRY_VERIFY(!app_->Frame());
        app_->Calculate();
        QVERIFY(app_->Frame()->findChild<QAction*>(QStringLiteral("mnuToolBar"))->isChecked());
        QVERIFY(app_->Frame()->ToolBar()->isVisible());
    }

    void toolbarHasItsKeyedButtons() {
        app_->EntryForm().SetFields(DelhiEntry());
        app_->Calculate();
        QStringList keys;
        // Both the icon text and a non-null icon are collected for every toolbar action.
        for (QAction* action : app_->Frame()->ToolBar()->actions()) {
            keys << action->iconText();
            QVERIFY(!action->icon().isNull());
        }
        // Comparing the lists checks the order as well: New, Save, Print, Match, Help.
        QCOMPARE(keys, (QStringList{"New", "Save", "Print", "Match", "Help"}));
        // The toolbar's buttons are the menus' own commands, not copies.
        const auto& a = app_->Actions();
        // Pointer equality shows the toolbar holds the controller's own action objects.
        QCOMPARE(app_->Frame()->ToolBar()->actions(),
                 (QList<QAction*>{a.New, a.SaveAs, a.Print, a.Match, a.OnlineHelp}));
        QCOMPARE(WindowAction(app_->Frame(), QStringLiteral("mnuNew")), a.New);
        // The entry form and the frame return the very same Exit action.
        QCOMPARE(WindowAction(&app_->EntryForm(), QStringLiteral("mnuExit")), WindowAction(app_->Frame(), QStringLiteral("mnuExit")));
        // Triggering TBHelp must record exactly one address on the fake desktop, the online help
        // page.
        WindowAction(app_->Frame(), QStringLiteral("TBHelp"))->trigger();
        QCOMPARE(desktop_->urls.size(), 1);
        QCOMPARE(desktop_->urls.constFirst(), marsline::gui::WebPageUrl(marsline::gui::WebPage::OnlineHelp));
    }

    void commandsHaveTheStandardShortcuts() {
        const auto& a = app_->Actions();
        // The standard keys come from QKeySequence's platform bindings, so they compare equal on
        // any platform; Match has no standard key and uses Ctrl+M.
        QCOMPARE(a.Open->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(a.SaveAs->shortcut(), QKeySequence(QKeySequence::Save));
        QCOMPARE(a.Print->shortcut(), QKeySequence(QKeySequence::Print));
        QCOMPARE(a.Exit->shortcut(), QKeySequence(QKeySequence::Quit));
        QCOMPARE(a.OnlineHelp->shortcut(), QKeySequence(QKeySequence::HelpContents));
        QCOMPARE(a.New->shortcut(), QKeySequence(QKeySequence::New));
        QCOMPARE(a.Match->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
        // Ctrl+S in the result window saves the reading: the shortcut reaches the shared command.
        app_->EntryForm().SetFields(DelhiEntry());
        app_->Calculate();
        QSignalSpy saved(a.SaveAs, &QAction::triggered);
        // The frame must be the active window before the key sequence can reach its shortcuts. The
        // spy counts triggered signals on the shared SaveAs action, so one count shows the key
        // reached that command from the result window.
        QApplication::setActiveWindow(app_->Frame());
        QVERIFY(QTest::qWaitForWindowActive(app_->Frame()));
        QTest::keySequence(app_->Frame(), QKeySequence(QKeySequence::Save));
        QCOMPARE(saved.count(), 1);
    }

    // Exit, or closing either window, ends the program with every window closed.
    void endingTheProgram_data() {
        // fromResult chooses which window the ending starts from; how is "close" or the name of a
        // button or action.
        QTest::addColumn<bool>("fromResult");
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << true << "cmdExit";
        QTest::newRow("frame Exit menu") << true << "mnuExit";
        QTest::newRow("closing the frame") << true << "close";
        QTest::newRow("entry Exit menu") << false << "mnuExit";
        QTest::newRow("closing the entry form") << false << "close";
    }
    void endingTheProgram() {
        QFETCH(bool, fromResult);
        QFETCH(QString, how);
        // The entry form is the window unless fromResult, when a frame is built and used instead.
        // For entry rows frame stays null, so the final QTRY_VERIFY holds at once.
        QWidget* window = &app_->EntryForm();
        QPointer<FrameWindow> frame;
        if (fromResult) {
            app_->EntryForm().SetFields(DelhiEntry());
            app_->Calculate();
            frame = app_->Frame();
            window = frame;
        }
        // close() sends a close event, as the title-bar button would. Any other name is tried
        // first as a push button, then as an action.
        if (how == QLatin1String("close")) window->close();
        else if (auto* button = window->findChild<QPushButton*>(how)) QTest::mouseClick(button, Qt::LeftButton);
        else WindowAction(window, how)->trigger();

        // Whichever window ended it, quit runs exactly once and the entry form is hidden too.
        QCOMPARE(quits_, 1);
        QVERIFY(!app_->EntryForm().isVisible());
        QTRY_VERIFY(!frame);
    }

    // The three buttons keep to the right edge and the heading to the centre.
    void topPanelFollowsTheWidth_data() {
        // One width narrower and one wider than the frame's default, so that both growing and
        // shrinking are checked.
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 700;
        QTest::newRow("wide") << 1300;
    }
    void topPanelFollowsTheWidth() {
        QFETCH(int, width);
        app_->EntryForm().SetFields(DelhiEntry());
        app_->Calculate();
        FrameWindow* frame = app_->Frame();
        // The window system may apply the resize later, so the test waits until the width is
        // reached.
        frame->resize(width, frame->height());
        QTRY_COMPARE(frame->width(), width);
        auto* top = frame->findChild<QWidget*>(QStringLiteral("picTop"));
        const auto at = [frame](const char* name) { return frame->findChild<QWidget*>(QLatin1String(name))->geometry(); };
        // QRect::right is left plus width minus one, hence the minus one in each gap. The gaps are
        // cmdExit to the panel's right edge, then cmdBack to cmdExit, then cmdSaveAsJPEG to
        // cmdBack, each given through Twips.
        QCOMPARE(top->width() - at("cmdExit").right() - 1, Twips(300));
        QCOMPARE(at("cmdExit").left() - at("cmdBack").right() - 1, Twips(100));
        QCOMPARE(at("cmdBack").left() - at("cmdSaveAsJPEG").right() - 1, Twips(100));
        // The heading's centre may differ by one pixel from half the panel width, which allows for
        // rounding when the width is odd.
        QVERIFY(qAbs(at("lblHeading").center().x() - top->width() / 2) <= 1);
    }

    // Each menu item, link label and the toolbar's Help open their own page.
    void webLinksOpenTheirPages_data() {
        using marsline::gui::WebPage;
        QTest::addColumn<bool>("inFrame");
        QTest::addColumn<QString>("control");
        QTest::addColumn<WebPage>("page");
        // Six rows are made for each window, with names prefixed "entry " or "frame ", and then
        // come the rows for controls that only one window has.
        for (bool inFrame : {false, true}) {
            const char* where = inFrame ? "frame " : "entry ";
            // The lambda captures where and inFrame by reference, so each row takes the values of
            // the loop pass it is called in.
            const auto row = [&](const char* control, WebPage page) {
                QTest::newRow(qPrintable(QLatin1String(where) + QLatin1String(control))) << inFrame << control << page;
            };
            row("mnuOnline", WebPage::OnlineHelp);
            row("mnuVisit", WebPage::Home);
            row("mnuUpdate", WebPage::Download);
            row("mnuDonate", WebPage::Donation);
            row("lblFullBrand", WebPage::BrandingOffer);
            row("lblCobrand", WebPage::Cobranding);
        }
        QTest::newRow("entry Label8") << false << "Label8" << WebPage::Home;
        QTest::newRow("frame lblURL") << true << "lblURL" << WebPage::Home;
        QTest::newRow("frame Label1") << true << "Label1" << WebPage::Home;
        QTest::newRow("frame toolbar Help") << true << "TBHelp" << WebPage::OnlineHelp;
        QTest::newRow("result lblHomePage") << true << "lblHomePage" << WebPage::Home;
    }
    void webLinksOpenTheirPages() {
        QFETCH(bool, inFrame);
        QFETCH(QString, control);
        QFETCH(marsline::gui::WebPage, page);
        QWidget* window = &app_->EntryForm();
        if (inFrame) {
            app_->EntryForm().SetFields(DelhiEntry());
            app_->Calculate();
            window = app_->Frame();
        }
        // A control is tried first as an action, then as a label. A name that is neither fails the
        // row.
        if (auto* action = WindowAction(window, control)) {
            action->trigger();
        } else if (auto* label = window->findChild<QLabel*>(control)) {
            // A label whose text holds an anchor reacts through linkActivated, so the signal is
            // emitted directly with a dummy link. Other labels are clicked.
            if (label->text().contains(QLatin1String("href"))) emit label->linkActivated(QStringLiteral("#"));
            else QTest::mouseClick(label, Qt::LeftButton);
        } else {
            QFAIL("no such control");
        }
        // Exactly one address must be opened, and it must be the page for this row.
        QCOMPARE(desktop_->urls.size(), 1);
        QCOMPARE(desktop_->urls.constFirst(), marsline::gui::WebPageUrl(page));
    }

    void onlineHelpIsTheInstalledGuide() {
        // Online help must be a local file that exists and holds the guide's title.
        const QUrl help = marsline::gui::WebPageUrl(marsline::gui::WebPage::OnlineHelp);
        QVERIFY(help.isLocalFile());
        QFile guide(help.toLocalFile());
        QVERIFY(guide.open(QIODevice::ReadOnly));
        QVERIFY(guide.readAll().contains("Marsline user guide"));
        // The other pages are distinct web addresses.
        QSet<QUrl> pages;
        using marsline::gui::WebPage;
        // The other five pages must be https addresses, and a set size of five shows that no two
        // of them are equal.
        for (WebPage page : {WebPage::Home, WebPage::Download, WebPage::Donation, WebPage::BrandingOffer,
                             WebPage::Cobranding}) {
            const QUrl url = marsline::gui::WebPageUrl(page);
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            pages.insert(url);
        }
        QCOMPARE(pages.size(), 5);
    }

private:
    // All three are reset by init before every test; quits_ counts calls made to the replaced
    // quit.
    FakeDesktop* desktop_ = nullptr;
    AppController* app_ = nullptr;
    int quits_ = 0;
};

QTEST_MAIN(FrameWindowTest)
#include "frame_window_test.moc"
