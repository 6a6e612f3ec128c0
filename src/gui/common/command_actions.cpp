/*
 * Builds every shared command once, with this object as each action's Qt parent, and wires the
 * four web-page commands to one signal. Make gives each action its object name and, when one is
 * given, a shortcut. The constructor then adds toolbar pictures, fills the three checkable groups
 * in menu order, and connects OnlineHelp, Visit, Update and Donate to WebPageRequested. No other
 * command gets a handler here, so the windows that use these actions must connect triggered
 * themselves.
 */
#include "gui/common/command_actions.h"

#include <QAction>
#include <QKeySequence>

#include "gui/common/toolbar_icons.h"

namespace marsline::gui {

namespace {

// An empty key sequence leaves the action with no shortcut at all. The action's parent is owner,
// so it is deleted together with the CommandActions object.
QAction* Make(QObject* owner, const char* name, const QString& text, const QKeySequence& keys = {}) {
    auto* action = new QAction(text, owner);
    action->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) action->setShortcut(keys);
    return action;
}

}  // namespace

CommandActions::CommandActions(QObject* parent) : QObject(parent) {
    Calculate = Make(this, "mnuCalculate", QStringLiteral("Get My &Rasi Chart"));
    Open = Make(this, "mnuOpen", QStringLiteral("&Open Previously Saved Reading..."), QKeySequence::Open);
    New = Make(this, "mnuNew", QStringLiteral("&New"), QKeySequence::New);
    SaveAs = Make(this, "mnuSaveAsText", QStringLiteral("Save &As..."), QKeySequence::Save);
    SaveAsJpeg = Make(this, "mnuSaveAsJpeg", QStringLiteral("Save As &JPEG..."));
    Print = Make(this, "mnuPrint", QStringLiteral("&Print..."), QKeySequence::Print);
    Back = Make(this, "mnuBack", QStringLiteral("&Back"), QKeySequence::Back);
    Exit = Make(this, "mnuExit", QStringLiteral("E&xit"), QKeySequence::Quit);
    OnlineHelp = Make(this, "mnuOnline", QStringLiteral("&Online Help"), QKeySequence::HelpContents);
    Visit = Make(this, "mnuVisit", QStringLiteral("&Visit Us Online"));
    Update = Make(this, "mnuUpdate", QStringLiteral("Check for Software &Update"));
    About = Make(this, "mnuAbout", QStringLiteral("&About Software"));
    Donate = Make(this, "mnuDonate", QStringLiteral("&Donate"));

    // The printed report.
    ExportPdf = Make(this, "mnuExportPdf", QStringLiteral("&Export Report as PDF..."));
    PrintPreview = Make(this, "mnuPrintPreview", QStringLiteral("Print Pre&view..."));

    // The toolbar shows these with a picture and a short word.
    New->setIcon(ToolbarIcon(QStringLiteral("New")));
    New->setIconText(QStringLiteral("New"));
    SaveAs->setIcon(ToolbarIcon(QStringLiteral("Save")));
    SaveAs->setIconText(QStringLiteral("Save"));
    Print->setIcon(ToolbarIcon(QStringLiteral("Print")));
    Print->setIconText(QStringLiteral("Print"));
    OnlineHelp->setIcon(ToolbarIcon(QStringLiteral("Help")));
    OnlineHelp->setIconText(QStringLiteral("Help"));
    // These four pictures appear on the toolbar only; the menus list these commands as text.
    for (QAction* a : {New, SaveAs, Print, OnlineHelp}) a->setIconVisibleInMenu(false);

    // Match uses a fixed Ctrl+M (Command+M on macOS) rather than one of Qt's standard key
    // sequences.
    Match = Make(this, "mnuMatch", QStringLiteral("&Match With Partner..."), QKeySequence(Qt::CTRL | Qt::Key_M));
    Match->setIcon(ToolbarIcon(QStringLiteral("Match")));
    Match->setIconText(QStringLiteral("Match"));
    Match->setIconVisibleInMenu(false);
    ExportChartText = Make(this, "mnuExportChartText", QStringLiteral("&Export Chart As Text..."));
    // Checkable, and kept to one checked per group by whoever applies the choice:
    // an exclusive QActionGroup would draw radio dots instead of check marks.
    const auto group = [this](auto& actions, std::initializer_list<std::pair<const char*, QString>> items) {
        // The lambda fills the given std::array in the order of items, and i is not checked
        // against the array's size, so each call must pass exactly as many items as the array
        // holds. For example, the three style items fill ChartStyles[0] to ChartStyles[2].
        size_t i = 0;
        for (const auto& [name, text] : items) {
            actions[i] = Make(this, name, text);
            actions[i++]->setCheckable(true);
        }
    };
    group(ChartStyles, {{"mnuStyleNorth", QStringLiteral("&North Indian")},
                        {"mnuStyleSouth", QStringLiteral("&South Indian")},
                        {"mnuStyleEast", QStringLiteral("&East Indian")}});
    group(ColourStyles, {{"mnuColourOn", QStringLiteral("&On")}, {"mnuColourOff", QStringLiteral("O&ff")}});
    group(Divisions, {{"mnuChart", QStringLiteral("&Chart")},
                      {"mnuD2", QStringLiteral("&Hora (D2)")},
                      {"mnuD3", QStringLiteral("&Drekkana (D3)")},
                      {"mnuD7", QStringLiteral("&Sapthamsa (D7)")},
                      {"mnuD9", QStringLiteral("&Navamsa (D9)")},
                      {"mnuD10", QStringLiteral("D&asamsa (D10)")},
                      {"mnuD12", QStringLiteral("D&wadasamsa (D12)")}});

    // Each page command only emits WebPageRequested with its page, so the listener decides how the
    // page opens. The page is captured by value and kept for the life of the connection.
    const auto page = [this](QAction* action, WebPage p) {
        connect(action, &QAction::triggered, this, [this, p] { emit WebPageRequested(p); });
    };
    page(OnlineHelp, WebPage::OnlineHelp);
    page(Visit, WebPage::Home);
    page(Update, WebPage::Download);
    page(Donate, WebPage::Donation);
}

}  // namespace marsline::gui
