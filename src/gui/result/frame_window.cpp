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
#include <QToolBar>
#include <QVBoxLayout>

#include "gui/common/toolbar_icons.h"
#include "gui/common/ui_metrics.h"
#include "gui/result/display_form.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {

QLabel* MakeLink(const char* name, const QString& caption, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(caption.toHtmlEscaped()), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(UiFont(8.25));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    return label;
}

constexpr int kTopPanelHeight = 930;  // twips

}  // namespace

FrameWindow::FrameWindow(DisplayForm* display, QWidget* parent) : QMainWindow(parent), display_(display) {
    setObjectName(QStringLiteral("MDI"));
    setWindowTitle(QString::fromUtf8(kProductCaption.data(), static_cast<int>(kProductCaption.size())));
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
    client_ = new QScrollArea(central);
    client_->setObjectName(QStringLiteral("mdiClient"));
    client_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    client_->setFrameShape(QFrame::NoFrame);
    client_->setBackgroundRole(QPalette::Dark);
    client_->setWidget(display_);
    column->addWidget(client_, 1);
    setCentralWidget(central);
    connect(display_, &DisplayForm::WebPageRequested, this, &FrameWindow::WebPageRequested);

    // Large enough to show the whole result window, within the screen.
    const int chrome = menuBar()->sizeHint().height() + tb_->sizeHint().height() + Twips(kTopPanelHeight);
    QSize size(display_->width() + 2 * Twips(300), chrome + display_->height() + Twips(150));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    resize(size);
}

void FrameWindow::BuildMenus() {
    const auto add = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(add(file, "mnuNew", QStringLiteral("&New")), &QAction::triggered, this, &FrameWindow::NewRequested);
    file->addSeparator();
    connect(add(file, "mnuSaveAsText", QStringLiteral("Save &As")), &QAction::triggered, this,
            &FrameWindow::SaveRequested);
    connect(add(file, "mnuSaveAsJpeg", QStringLiteral("Save As &JPEG")), &QAction::triggered, this,
            &FrameWindow::SaveJpegRequested);
    connect(add(file, "mnuPrint", QStringLiteral("&Print")), &QAction::triggered, this, &FrameWindow::PrintRequested);
    file->addSeparator();
    connect(add(file, "mnuBack", QStringLiteral("&Back")), &QAction::triggered, this, &FrameWindow::BackRequested);
    connect(add(file, "mnuExit", QStringLiteral("E&xit")), &QAction::triggered, this, &FrameWindow::ExitRequested);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuToolBar_ = add(view, "mnuToolBar", QStringLiteral("&Toolbar"));
    mnuToolBar_->setCheckable(true);
    mnuToolBar_->setChecked(true);
    connect(mnuToolBar_, &QAction::toggled, this, [this](bool checked) { tb_->setVisible(checked); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    const auto link = [&](const char* name, const QString& text, WebPage page) {
        connect(add(help, name, text), &QAction::triggered, this, [this, page] { emit WebPageRequested(page); });
    };
    link("mnuOnline", QStringLiteral("&Online Help"), WebPage::OnlineHelp);
    link("mnuVisit", QStringLiteral("&Visit Us Online"), WebPage::Home);
    link("mnuUpdate", QStringLiteral("Check for Software &Update"), WebPage::Download);
    help->addSeparator();
    connect(add(help, "mnuAbout", QStringLiteral("&About Software")), &QAction::triggered, this,
            &FrameWindow::AboutRequested);

    QAction* donate = menuBar()->addAction(QStringLiteral("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [this] { emit WebPageRequested(WebPage::Donation); });
}

void FrameWindow::BuildToolBar() {
    tb_ = new QToolBar(this);
    tb_->setObjectName(QStringLiteral("TB"));
    tb_->setMovable(false);
    tb_->setFloatable(false);
    tb_->setIconSize(QSize(16, 16));
    tb_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tb_->toggleViewAction()->setVisible(false);
    for (const char* key : {"New", "Save", "Print", "Help"}) {
        const QString k = QLatin1String(key);
        QAction* button = tb_->addAction(ToolbarIcon(k), k);
        button->setObjectName(QStringLiteral("TB") + k);
        button->setData(k);
        connect(button, &QAction::triggered, this, [this, k] { ToolbarButtonClicked(k); });
    }
    addToolBar(Qt::TopToolBarArea, tb_);
}

void FrameWindow::ToolbarButtonClicked(const QString& key) {
    if (key == QLatin1String("New")) emit NewRequested();
    else if (key == QLatin1String("Save")) emit SaveRequested();
    else if (key == QLatin1String("Print")) emit PrintRequested();
    else if (key == QLatin1String("Help")) emit WebPageRequested(WebPage::OnlineHelp);
}

QWidget* FrameWindow::BuildTopPanel() {
    picTop_ = new QWidget(this);
    picTop_->setObjectName(QStringLiteral("picTop"));
    picTop_->setFixedHeight(Twips(kTopPanelHeight));
    picTop_->setAutoFillBackground(true);
    picTop_->installEventFilter(this);

    lblHeading_ = new QLabel(QStringLiteral("Marsline"), picTop_);
    lblHeading_->setObjectName(QStringLiteral("lblHeading"));
    lblHeading_->setFont(UiFont(18, true));
    lblHeading_->setStyleSheet(QStringLiteral("color: #8B1A1A;"));
    lblHeading_->adjustSize();
    lblURL_ = MakeLink("lblURL", QStringLiteral("Visit Us Online"), picTop_);
    connect(lblURL_, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Home); });

    QLabel* label1 = MakeLink("Label1", QStringLiteral("Home page"), picTop_);
    QLabel* fullBrand = MakeLink("lblFullBrand", QStringLiteral("Sell this software under your own brand"), picTop_);
    QLabel* cobrand = MakeLink("lblCobrand", QStringLiteral("Co-brand this software"), picTop_);
    connect(label1, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Home); });
    connect(fullBrand, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::BrandingOffer); });
    connect(cobrand, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Cobranding); });
    int top = Twips(60);
    for (QLabel* link : {label1, fullBrand, cobrand}) {
        link->move(Twips(150), top);
        top += link->height() + 1;
    }

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, picTop_);
        b->setObjectName(QLatin1String(name));
        b->setFont(UiFont(8.25, true));
        b->resize(qMax(b->sizeHint().width(), Twips(1200)), Twips(375));
        return b;
    };
    cmdExit_ = button("cmdExit", QStringLiteral("E&xit"));
    cmdBack_ = button("cmdBack", QStringLiteral("&Back"));
    cmdSaveAsJPEG_ = button("cmdSaveAsJPEG", QStringLiteral("Save As &JPEG"));
    connect(cmdExit_, &QPushButton::clicked, this, &FrameWindow::ExitRequested);
    connect(cmdBack_, &QPushButton::clicked, this, &FrameWindow::BackRequested);
    connect(cmdSaveAsJPEG_, &QPushButton::clicked, this, &FrameWindow::SaveJpegRequested);
    return picTop_;
}

void FrameWindow::PlaceTopPanel() {
    const int width = picTop_->width();
    const int buttonTop = (picTop_->height() - cmdExit_->height()) / 2;
    cmdExit_->move(width - cmdExit_->width() - Twips(300), buttonTop);
    cmdBack_->move(cmdExit_->x() - cmdBack_->width() - Twips(100), buttonTop);
    cmdSaveAsJPEG_->move(cmdBack_->x() - cmdSaveAsJPEG_->width() - Twips(100), buttonTop);
    const int headingTop = (picTop_->height() - lblHeading_->height() - lblURL_->height()) / 2;
    lblHeading_->move((width - lblHeading_->width()) / 2, headingTop);
    lblURL_->move((width - lblURL_->width()) / 2, lblHeading_->geometry().bottom() + 1);
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTop_ && event->type() == QEvent::Resize) PlaceTopPanel();
    return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void FrameWindow::CloseForNavigation() {
    navigating_ = true;
    close();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!navigating_) emit ExitRequested();
}

}  // namespace marsline::gui
