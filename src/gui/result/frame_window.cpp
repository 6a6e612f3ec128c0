/*
 * Assembles the main window around the result page: menus and a toolbar built from the shared
 * CommandActions, a fixed-height top panel with a heading, links and three buttons, and a scroll
 * area holding a stacked widget of pages. Every menu item, toolbar button and top-panel button
 * triggers a CommandActions action, so what each command does is decided there. The result page
 * stays in the stack for the frame's whole life, while a match page is pushed by ShowMatch and
 * dropped by ShowResult. Closing by the user triggers Exit unless CloseForNavigation has set
 * navigating_ first.
 */
#include "gui/result/frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/common/command_actions.h"
#include "gui/common/link_label.h"
#include "gui/common/ui_metrics.h"
#include "gui/result/display_form.h"
#include "gui/result/match_window.h"
#include "gui/common/qt_text.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {

// Used both for the top panel's fixed height and for the window's starting height, so changing it
// moves both.
constexpr int kTopPanelHeight = 930;  // twips

}  // namespace

FrameWindow::FrameWindow(DisplayForm* display, CommandActions& actions, QWidget* parent)
    : QMainWindow(parent), actions_(actions), display_(display) {
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(Caption());
    // Every close, including one from CloseForNavigation, destroys the frame and the pages it has
    // adopted.
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);

    BuildMenus();
    BuildToolBar();

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(BuildTopPanel());

    // The client area: the result window at its top, centred across.
    clientArea_ = new QScrollArea(central);
    clientArea_->setObjectName(QStringLiteral("mdiClient"));
    clientArea_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    clientArea_->setFrameShape(QFrame::NoFrame);
    clientArea_->setBackgroundRole(QPalette::Dark);
    // The pages shown there: the result window, and the match in its place.
    pages_ = new QStackedWidget;
    pages_->addWidget(display_);
    // The pages share the result window's fixed size.
    pages_->setFixedSize(display_->size());
    clientArea_->setWidget(pages_);
    column->addWidget(clientArea_, 1);
    setCentralWidget(central);
    // Link clicks inside the result page are handed to the shared actions rather than handled
    // here.
    connect(display_, &DisplayForm::WebPageRequested, &actions_, &CommandActions::RequestWebPage);

    // Large enough to show the whole result window, within the screen.
    const int chrome = menuBar()->sizeHint().height() + toolBar_->sizeHint().height() + Twips(kTopPanelHeight);
    // Width is the page plus 300 twips on each side; height is the menu bar, toolbar and top panel
    // plus the page and 150 twips more, all then clipped to the screen's usable area.
    QSize size(display_->width() + 2 * Twips(300), chrome + display_->height() + Twips(150));
    // primaryScreen can be null, in which case the unclipped size is used.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
}

void FrameWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(actions_.New);
    file->addSeparator();
    file->addActions({actions_.SaveAs, actions_.SaveAsJpeg, actions_.ExportChartText, actions_.Print});
    file->addSeparator();
    file->addAction(actions_.Match);
    file->addSeparator();
    file->addActions({actions_.Back, actions_.Exit});

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // Starts checked to match the toolbar, which is visible when built; toggling hides or shows
    // it.
    toolBarToggle_ = view->addAction(QStringLiteral("&Toolbar"));
    toolBarToggle_->setObjectName(QStringLiteral("mnuToolBar"));
    toolBarToggle_->setCheckable(true);
    toolBarToggle_->setChecked(true);
    connect(toolBarToggle_, &QAction::toggled, this, [this](bool checked) { toolBar_->setVisible(checked); });
    view->addSeparator();
    QMenu* styles = view->addMenu(QStringLiteral("Chart &Style"));
    styles->setObjectName(QStringLiteral("mnuChartStyle"));
    for (QAction* a : actions_.ChartStyles) styles->addAction(a);
    QMenu* colours = view->addMenu(QStringLiteral("C&olour Style"));
    colours->setObjectName(QStringLiteral("mnuColourStyle"));
    for (QAction* a : actions_.ColourStyles) colours->addAction(a);
    view->addSeparator();
    // The first division action sits directly in View and the rest go into the submenu, so
    // Divisions must hold at least one action.
    view->addAction(actions_.Divisions[0]);
    QMenu* divisions = view->addMenu(QStringLiteral("&Divisional Charts"));
    divisions->setObjectName(QStringLiteral("mnuDivisional"));
    for (size_t i = 1; i < actions_.Divisions.size(); ++i) divisions->addAction(actions_.Divisions[i]);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addActions({actions_.OnlineHelp, actions_.Visit, actions_.Update});
    help->addSeparator();
    help->addAction(actions_.About);

    // Donate is a bare item on the menu bar itself rather than inside a menu.
    menuBar()->addAction(actions_.Donate);
}

void FrameWindow::BuildToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("TB"));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Hiding the toolbar's own toggle leaves the View menu item as the only way to hide it, so the
    // two cannot disagree.
    toolBar_->toggleViewAction()->setVisible(false);
    toolBar_->addActions({actions_.New, actions_.SaveAs, actions_.Print, actions_.Match, actions_.OnlineHelp});
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

QWidget* FrameWindow::BuildTopPanel() {
    topPanel_ = new QWidget(this);
    topPanel_->setObjectName(QStringLiteral("picTop"));
    topPanel_->setFixedHeight(Twips(kTopPanelHeight));
    topPanel_->setAutoFillBackground(true);
    // The panel has no layout; this filter calls PlaceTopPanel on every resize to reposition the
    // heading, link and buttons by hand.
    topPanel_->installEventFilter(this);

    heading_ = new QLabel(QStringLiteral("Marsline"), topPanel_);
    heading_->setObjectName(QStringLiteral("lblHeading"));
    heading_->setFont(UiFont(18, true));
    heading_->setStyleSheet(QStringLiteral("color: #8B1A1A;"));
    // Sized to its text now so PlaceTopPanel can centre it by its real height.
    heading_->adjustSize();
    visitLink_ = MakeLinkLabel("lblURL", QStringLiteral("Visit Us Online"), WebPage::Home, actions_, topPanel_);
    QLabel* label1 = MakeLinkLabel("Label1", QStringLiteral("Home page"), WebPage::Home, actions_, topPanel_);
    QLabel* fullBrand = MakeLinkLabel("lblFullBrand", QStringLiteral("Sell this software under your own brand"),
                                      WebPage::BrandingOffer, actions_, topPanel_);
    QLabel* cobrand = MakeLinkLabel("lblCobrand", QStringLiteral("Co-brand this software"), WebPage::Cobranding,
                                    actions_, topPanel_);
    // The three left-hand links are stacked from 60 twips down, each one pixel below the previous
    // one's bottom.
    int top = Twips(60);
    for (QLabel* link : {label1, fullBrand, cobrand}) {
        link->move(Twips(150), top);
        top += link->height() + 1;
    }

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, topPanel_);
        b->setObjectName(QLatin1String(name));
        b->setFont(UiFont(8.25, true));
        // At least 1200 twips wide, wider if the text needs it, and always 375 twips tall.
        b->resize(qMax(b->sizeHint().width(), Twips(1200)), Twips(375));
        return b;
    };
    exitButton_ = button("cmdExit", QStringLiteral("E&xit"));
    backButton_ = button("cmdBack", QStringLiteral("&Back"));
    saveJpegButton_ = button("cmdSaveAsJPEG", QStringLiteral("Save As &JPEG"));
    // The buttons trigger the same actions as the menu items, so both paths behave alike.
    connect(exitButton_, &QPushButton::clicked, actions_.Exit, &QAction::trigger);
    connect(backButton_, &QPushButton::clicked, actions_.Back, &QAction::trigger);
    connect(saveJpegButton_, &QPushButton::clicked, actions_.SaveAsJpeg, &QAction::trigger);
    return topPanel_;
}

void FrameWindow::PlaceTopPanel() {
    const int width = topPanel_->width();
    // Buttons are centred vertically in the panel.
    const int buttonTop = (topPanel_->height() - exitButton_->height()) / 2;
    // Placed right to left, each from the previous one's x, so this order must be kept: Exit 300
    // twips from the right edge, then Back and Save As JPEG 100 twips apart.
    exitButton_->move(width - exitButton_->width() - Twips(300), buttonTop);
    backButton_->move(exitButton_->x() - backButton_->width() - Twips(100), buttonTop);
    saveJpegButton_->move(backButton_->x() - saveJpegButton_->width() - Twips(100), buttonTop);
    // Centres heading and link as a pair: a 62-pixel panel with a 30-pixel heading and 16-pixel
    // link gives top 8, the heading spanning 8 to 37 and the link starting at 38, since bottom()
    // is the last row.
    const int headingTop = (topPanel_->height() - heading_->height() - visitLink_->height()) / 2;
    heading_->move((width - heading_->width()) / 2, headingTop);
    visitLink_->move((width - visitLink_->width()) / 2, heading_->geometry().bottom() + 1);
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == topPanel_ && event->type() == QEvent::Resize) PlaceTopPanel();
    return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Fires only when the frame gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void FrameWindow::CloseForNavigation() {
    // Set before closing so closeEvent skips the Exit action.
    navigating_ = true;
    close();
}

QWidget* FrameWindow::CurrentPage() const { return pages_->currentWidget(); }

void FrameWindow::ShowMatch(MatchWindow* match) {
    // Clearing any earlier match first keeps at most one match page in the stack.
    ShowResult();
    match_ = match;
    pages_->addWidget(match_);
    pages_->setCurrentWidget(match_);
}

void FrameWindow::ShowResult() {
    pages_->setCurrentWidget(display_);
    if (!match_) return;
    pages_->removeWidget(match_);
    // deleteLater defers destruction until control returns to the event loop.
    match_->deleteLater();
    match_ = nullptr;
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // The close is always accepted; only a close not begun by CloseForNavigation runs Exit.
    if (!navigating_) actions_.Exit->trigger();
}

}  // namespace marsline::gui
