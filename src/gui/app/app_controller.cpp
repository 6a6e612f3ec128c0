/*
 * Drives the program from the entry form to the result frame. Each menu action from the shared
 * CommandActions is wired to a slot here. Those slots capture the entered birth data, run the
 * calculation into one Reading, and show it in a FrameWindow built on first use and held through a
 * QPointer, so the slots that use the frame check it first. Saving, JPEG capture, printing, PDF
 * and text export and matching all work from the same birth data, reading and chart choice, and
 * every file they write goes through SaveBytes.
 */
#include "gui/app/app_controller.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QBuffer>
#include <QStandardPaths>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QScreen>

#include "gui/app/about_box.h"
#include "gui/app/chart_settings.h"
#include "gui/common/command_actions.h"
#include "gui/common/desktop_seam.h"
#include "gui/result/frame_window.h"
#include "entry/birth_data_file.h"
#include "io/birth_file.h"
#include "io/safe_file.h"
#include "model/calculation.h"
#include "gui/entry/main_form.h"
#include "gui/result/display_form.h"
#include "gui/report/report_document.h"
#include "gui/result/match_window.h"
#include "gui/common/qt_text.h"
#include "entry/validation.h"
#include "report/chart_text.h"
#include "report/image_path.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


// One filter for all three dialogs that read or write birth-data files: Save, Open and the
// partner's file.
const QString kReadingFilter = QStringLiteral("Marsline (*.kvh)");

// Through the one safe save: a read-only file is replaced only when the user says so.
// Answers the reason it failed, or an empty string (also when the user declined).
QString SaveBytes(QWidget* parent, const QString& path, std::string_view bytes) {
    // First try without force; only a read-only target gets a second, forced attempt.
    SaveResult saved = SaveFileSafely(Std(path), bytes);
    if (saved.Status == SaveStatus::ReadOnly) {
        // A declined confirmation returns an empty string, the same as success, so the caller
        // reports nothing.
        if (!Desktop().Confirm(parent, Qs(saved.Message) + QStringLiteral(". Replace it anyway?"))) return {};
        SaveOptions force;
        force.Force = true;
        saved = SaveFileSafely(Std(path), bytes, force);
    }
    // An empty string means saved; otherwise the message from the second attempt if there was one,
    // or else from the first.
    return saved.Ok() ? QString() : Qs(saved.Message);
}

void ReportSaveFailure(QWidget* parent, const QString& reason) {
    // The reason goes under a fixed heading in an error box.
    Desktop().ShowMessage(parent, QStringLiteral("The File Could Not Be Saved.\n") + reason, MessageIcon::Error);
}

}  // namespace

// The actions take this controller as parent, so Qt deletes them with it. The form is built from
// them, so the form and the later frame share one set of actions. By default, quitting ends the Qt
// event loop.
AppController::AppController()
    : actions_(new CommandActions(this)),
      form_(std::make_unique<MainForm>(*actions_)),
      quit_([] { QCoreApplication::quit(); }) {
    // Connects one action's triggered signal to a member slot of this controller.
    const auto on = [this](QAction* action, void (AppController::*slot)()) {
        connect(action, &QAction::triggered, this, slot);
    };
    on(actions_->Calculate, &AppController::Calculate);
    on(actions_->Open, &AppController::OpenSavedReading);
    on(actions_->New, &AppController::New);
    on(actions_->SaveAs, &AppController::SaveReading);
    on(actions_->SaveAsJpeg, &AppController::SaveAsJpeg);
    on(actions_->Print, &AppController::Print);
    on(actions_->Back, &AppController::Back);
    on(actions_->Exit, &AppController::EndProgram);
    on(actions_->About, &AppController::ShowAbout);
    // Web-page requests from the menus and from the About box (in ShowAbout) both go to
    // OpenWebPage.
    connect(actions_, &CommandActions::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
    ConnectReportCommands();
    ConnectChartActions();
}

AppController::~AppController() {
    // Set first so that an EndProgram reached while the frame is being torn down returns at once.
    // Deleting the frame's null pointer, once it is gone, does nothing.
    ending_ = true;
    delete frame_.data();
}

FrameWindow* AppController::Frame() const { return frame_.data(); }

void AppController::Start() { form_->show(); }

void AppController::Calculate() {
    if (!form_->ValidateEntry()) return;
    const BirthData entered = CaptureBirthData(form_->Fields());
    // A new person is detected by comparing the two entries as written to a birth-data file.
    // Recalculating the same entry keeps the earlier partner, while a different entry moves the
    // shown person and reading into previous_. The first calculation stores nothing.
    if (calculated_ && WriteBirthDataFile(entered) != WriteBirthDataFile(birth_)) previous_ = Person{birth_, reading_};
    calculated_ = true;
    birth_ = entered;
    RunCalculation(birth_, reading_);

    // The frame is built once and reused for each later calculation until something destroys it
    // and the QPointer clears.
    if (!frame_) {
        frame_ = new FrameWindow(new DisplayForm(birth_), *actions_);
        AddReportCommands(*frame_);
        // The last picture of the result window, taken whenever the frame comes to the front.
        connect(frame_, &FrameWindow::Activated, this, [this] {
            // The picture is later saved by SaveAsJpeg, so it must match what the window showed.
            if (frame_) frame_->SetPicture(frame_->CurrentPage()->grab().toImage());
        });
    }
    // The reading is shown before the chart, with the chart style, colour and division chosen in
    // the menus.
    frame_->Display()->ShowReading(reading_);
    frame_->Display()->ShowChart(reading_, chartChoice_);
    frame_->show();
    frame_->activateWindow();
    // The form hides rather than closes; Back and New show it again with its fields as they were.
    form_->hide();
}

void AppController::CloseFrame() {
    if (frame_) frame_->CloseForNavigation();
}

void AppController::Back() {
    // From the match, back to the first person's reading.
    if (frame_ && frame_->Match()) {
        frame_->ShowResult();
        return;
    }
    CloseFrame();
    form_->show();
}

void AppController::New() {
    // The form is shown before the frame is closed.
    form_->show();
    CloseFrame();
}

void AppController::EndProgram() {
    // Closing the frame or the form can lead back here; this guard makes the second entry return
    // without quitting twice.
    if (ending_) return;
    ending_ = true;
    CloseFrame();
    form_->close();
    // Tests can replace quit_ through SetQuit, so closing the windows runs without ending the
    // process.
    quit_();
}

void AppController::ShowAbout() {
    // The box centres on whichever window the user is looking at: the frame if it is visible,
    // otherwise the entry form.
    QWidget* parent = frame_ && frame_->isVisible() ? static_cast<QWidget*>(frame_) : form_.get();
    AboutBox about(parent);
    connect(&about, &AboutBox::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
    about.exec();
}

void AppController::SaveReading() {
    if (!frame_) return;
    DesktopSeam::FileDialogOptions options;
    options.Title = Caption();
    options.Filter = kReadingFilter;
    options.DefaultSuffix = QStringLiteral("kvh");
    options.InitialPath = lastSavedPath_;
    options.ConfirmOverwrite = true;
    const QString path = Desktop().ChooseSaveFile(frame_, options);
    if (path.isEmpty()) return;
    // Remembered before saving, so the next Save dialog starts at this path even when the write
    // fails.
    lastSavedPath_ = path;

    // Saves the entry as a birth-data file, not the reading; opening it later recalculates.
    const QString failure = SaveBytes(frame_, path, WriteBirthDataFile(birth_));
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

void AppController::OpenSavedReading() {
    DesktopSeam::FileDialogOptions options;
    options.Title = QStringLiteral("Select the source file");
    options.Filter = kReadingFilter;
    options.DefaultSuffix = QStringLiteral("kvh");
    const QString path = Desktop().ChooseOpenFile(form_.get(), options);
    if (path.isEmpty()) return;
    OpenFile(path);
}

void AppController::SaveAsJpeg() {
    if (!frame_) return;
    // Taken before the dialog opens, from the window itself, so nothing covering it shows.
    frame_->SetPicture(frame_->CurrentPage()->grab().toImage());

    DesktopSeam::FileDialogOptions options;
    options.Title = Caption();
    options.Filter = QStringLiteral("JPEG Image (*.jpg)");
    options.DefaultSuffix = QStringLiteral("jpg");
    // An existing name gets a number instead of being replaced.
    options.ConfirmOverwrite = false;
    const QString path = Desktop().ChooseSaveFile(frame_, options);
    if (path.isEmpty()) return;
    // Uses the picture just taken, not a fresh grab.
    SaveWindowImageAsJpeg(frame_->Picture(), path);
}

void AppController::SaveWindowImageAsJpeg(const QImage& picture, const QString& chosenPath) {
    // The chosen path is first given a JPEG name by JpegPathFor, then split into folder and file
    // name.
    const FolderAndFile parts = SplitPath(JpegPathFor(Std(chosenPath)));
    QString folder = defaultImageFolder_;
    // A path without a folder falls back to the folder set by tests, then to the user's Pictures
    // folder.
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDate today = QDate::currentDate();
    // UniqueImagePath tests candidate names with the given existence check. The date name serves
    // when the chosen name gives none. An empty Path means no name was found, and Message and
    // Title explain why.
    const UniqueImage target =
        UniqueImagePath(parts.Folder, parts.File, Std(folder), DateImageName(today.year(), today.month(), today.day()),
                        [](const std::string& path) { return QFileInfo::exists(Qs(path)); });
    if (target.Path.empty()) {
        Desktop().ShowMessage(frame_, Qs(target.Message), MessageIcon::Error, Qs(target.Title));
        return;
    }
    // Encoded in memory first, so the bytes can go through the same safe save as every other file.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    // Highest quality, for a picture of text and fine chart lines.
    writer.setQuality(100);
    if (!writer.write(picture)) {
        ReportSaveFailure(frame_, writer.errorString());
        return;
    }
    const QString failure = SaveBytes(frame_, Qs(target.Path), std::string_view(jpeg.constData(), size_t(jpeg.size())));
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

// ---- The printed report and the file given at start ----

void AppController::ConnectReportCommands() {
    connect(actions_->ExportPdf, &QAction::triggered, this, &AppController::ExportReportPdf);
    connect(actions_->PrintPreview, &QAction::triggered, this, &AppController::PrintPreview);
}

void AppController::AddReportCommands(FrameWindow& frame) {
    // Every top-level menu of the frame that holds Print gets both commands.
    for (QAction* entry : frame.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (menu == nullptr || !menu->actions().contains(actions_->Print)) continue;
        // The contains checks keep the commands from appearing twice in the same menu.
        if (!menu->actions().contains(actions_->ExportPdf)) menu->insertAction(actions_->Print, actions_->ExportPdf);
        if (!menu->actions().contains(actions_->PrintPreview)) {
            menu->insertAction(actions_->Print, actions_->PrintPreview);
        }
    }
}

void AppController::OpenFile(const QString& path) {
    if (!path.endsWith(QLatin1String("kvh"), Qt::CaseSensitive)) {
        Desktop().ShowMessage(form_.get(), QStringLiteral("Please Check The File."), MessageIcon::Error);
        return;
    }
    // The file is loaded into a copy of the form's fields, so a file that fails to load leaves the
    // form untouched.
    EntryFields fields = form_->Fields();
    const LoadResult loaded = LoadBirthFile(Std(path), fields);
    if (!loaded.Ok()) {
        Desktop().ShowMessage(form_.get(), QStringLiteral("Please Check The File.\n") + Qs(loaded.Message),
                              MessageIcon::Error);
        return;
    }
    form_->SetFields(fields);
    // Calculate validates the loaded entry as if the user had typed it. A failed validation leaves
    // the form showing, with the file's values in it.
    Calculate();
}

void AppController::Print() {
    if (!frame_) return;
    // Only while the match page is in front does Print print it. The reading's report is printed
    // otherwise, even when a match exists behind it.
    if (frame_->Match() && frame_->CurrentPage() == frame_->Match()) {
        PrintPage(frame_->Match());
        return;
    }
    const ReportDocument report = MakeReport(birth_, reading_, chartChoice_);
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer, report);
    if (!Desktop().ChoosePrinter(frame_, printer)) return;
    // A result of zero counts as failure; cancelling the printer dialog returns earlier, so it
    // shows no message.
    if (PaintReport(report, printer) == 0) {
        Desktop().ShowMessage(frame_, QStringLiteral("The report could not be printed."), MessageIcon::Error);
    }
}

// The match of two people prints as the page shows it, on one sheet, scaled to fit
// and centred.
void AppController::PrintPage(QWidget* page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Caption() + QStringLiteral(" - Mangal Dosha match"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Orientation follows the page's shape: an 800 by 600 page prints landscape, a 600 by 800 page
    // portrait.
    printer.setPageOrientation(page->width() > page->height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!Desktop().ChoosePrinter(frame_, printer)) return;
    // Widgets reach a printer as a picture; 300 dpi is sharp on paper and keeps a PDF small.
    printer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&printer)) {
        Desktop().ShowMessage(frame_, QStringLiteral("The page could not be printed."), MessageIcon::Error);
        return;
    }
    // The paintable rectangle moved to the origin, since painter coordinates start at its top-left
    // corner.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    // The smaller ratio lets both sides fit. For example, a 2400 by 3400 area and an 800 by 1000
    // page give min(3, 3.4) = 3, so the page is drawn 2400 by 3000.
    const qreal scale = qMin(area.width() / page->width(), area.height() / page->height());
    // Centres the scaled page; in the example above the offset is (0, 200).
    painter.translate((area.width() - page->width() * scale) / 2, (area.height() - page->height() * scale) / 2);
    painter.scale(scale, scale);
    // The page's child widgets are drawn, but not its background.
    page->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
}

void AppController::PrintPreview() {
    if (!frame_) return;
    const ReportDocument report = MakeReport(birth_, reading_, chartChoice_);
    QPrinter printer(QPrinter::HighResolution);
    SetUpReportPrinter(printer, report);
    QPrintPreviewDialog preview(&printer, frame_);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(Caption() + QStringLiteral(" - Print Preview"));
    // The report is captured by reference; this holds only because exec is modal and returns
    // before the report goes out of scope.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&report](QPrinter* target) { PaintReport(report, *target); });
    // Tall enough to read a whole page.
    if (const QScreen* screen = frame_->screen()) {
        const QSize room = screen->availableGeometry().size();
        // At most 900 pixels wide and nine tenths of the screen's height: on a 1080-pixel-high
        // screen, 972.
        preview.resize(qMin(room.width(), 900), room.height() * 9 / 10);
    }
    preview.exec();
}

void AppController::ExportReportPdf() {
    if (!frame_) return;
    const ReportDocument report = MakeReport(birth_, reading_, chartChoice_);
    DesktopSeam::FileDialogOptions options;
    options.Title = QStringLiteral("Export Report as PDF");
    options.Filter = QStringLiteral("PDF Document (*.pdf)");
    options.DefaultSuffix = QStringLiteral("pdf");
    // The first export suggests the person's name with a .pdf ending; later ones start from the
    // last path chosen.
    options.InitialPath = lastPdfPath_.isEmpty() ? Qs(birth_.Name) + QStringLiteral(".pdf") : lastPdfPath_;
    options.ConfirmOverwrite = true;
    const QString path = Desktop().ChooseSaveFile(frame_, options);
    if (path.isEmpty()) return;
    lastPdfPath_ = path;

    const QByteArray pdf = ReportPdf(report);
    // An empty result from ReportPdf is treated as a failed report, and nothing is written.
    if (pdf.isEmpty()) {
        ReportSaveFailure(frame_, QStringLiteral("The report could not be made."));
        return;
    }
    const QString failure = SaveBytes(frame_, path, std::string_view(pdf.constData(), size_t(pdf.size())));
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

// --- The second person and the chart shown ---

namespace {

// The menus' order of the styles, and the order of CommandActions::Divisions.
constexpr std::array<ChartStyle, 3> kMenuStyles = {ChartStyle::North, ChartStyle::South, ChartStyle::East};

}  // namespace

void AppController::ConnectChartActions() {
    // The remembered choice is read before the menu checkmarks are set, so the menus open showing
    // it.
    chartChoice_ = ReadChartChoice();
    for (size_t i = 0; i < kMenuStyles.size(); ++i) {
        connect(actions_->ChartStyles[i], &QAction::triggered, this, [this, i] {
            // Each handler copies the current choice and changes only its own part, so style,
            // colour and division stay independent.
            ChartChoice choice = chartChoice_;
            choice.Style = kMenuStyles[i];
            ChooseChart(choice);
        });
    }
    for (size_t i = 0; i < 2; ++i) {
        connect(actions_->ColourStyles[i], &QAction::triggered, this, [this, i] {
            ChartChoice choice = chartChoice_;
            // The first colour action means colour and the second means black on white;
            // ShowChartChoice checks them the same way.
            choice.Colour = i == 0;
            ChooseChart(choice);
        });
    }
    // Division actions pair by index with kDivisions.
    for (size_t i = 0; i < kDivisions.size(); ++i) {
        connect(actions_->Divisions[i], &QAction::triggered, this, [this, i] {
            ChartChoice choice = chartChoice_;
            choice.Shown = kDivisions[i];
            ChooseChart(choice);
        });
    }
    connect(actions_->Match, &QAction::triggered, this, &AppController::MatchWithPartner);
    connect(actions_->ExportChartText, &QAction::triggered, this, &AppController::ExportChartAsText);
    ShowChartChoice();
}

void AppController::ChooseChart(const ChartChoice& choice) {
    chartChoice_ = choice;
    // Saved at once, so the choice survives even if the program ends abnormally.
    WriteChartChoice(chartChoice_);
    ShowChartChoice();
}

void AppController::ShowChartChoice() {
    for (size_t i = 0; i < kMenuStyles.size(); ++i)
        actions_->ChartStyles[i]->setChecked(kMenuStyles[i] == chartChoice_.Style);
    actions_->ColourStyles[0]->setChecked(chartChoice_.Colour);
    actions_->ColourStyles[1]->setChecked(!chartChoice_.Colour);
    for (size_t i = 0; i < kDivisions.size(); ++i)
        actions_->Divisions[i]->setChecked(kDivisions[i] == chartChoice_.Shown);
    // Without a frame only the menus change; the next Calculate draws the chart with this choice.
    if (frame_) frame_->Display()->ShowChart(reading_, chartChoice_);
}

void AppController::ExportChartAsText() {
    if (!frame_) return;
    DesktopSeam::FileDialogOptions options;
    options.Title = Caption();
    options.Filter = QStringLiteral("Text (*.txt)");
    options.DefaultSuffix = QStringLiteral("txt");
    options.InitialPath = lastExportPath_;
    options.ConfirmOverwrite = true;
    const QString path = Desktop().ChooseSaveFile(frame_, options);
    if (path.isEmpty()) return;
    lastExportPath_ = path;
    // Only the division currently shown is written, with the person's details.
    const QString failure = SaveBytes(frame_, path, ChartTextExport(birth_, reading_, chartChoice_.Shown));
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

void AppController::MatchWithPartner() {
    if (!frame_) return;
    std::optional<Person> partner;
    if (previous_) {
        const QString fromFile = QStringLiteral("From a Saved File...");
        // Offered only when a different person was calculated earlier; otherwise the file dialog
        // opens straight away.
        const int chosen = Desktop().Choose(
            frame_,
            QStringLiteral("Match %1 with %2, whose reading you made before, or with a person from a saved file?")
                .arg(Qs(birth_.Name), Qs(previous_->Birth.Name)),
            {Qs(previous_->Birth.Name), fromFile});
        // A negative answer means the question was dismissed, and nothing happens. Choice 1 falls
        // through to the file dialog.
        if (chosen < 0) return;
        if (chosen == 0) partner = previous_;
    }
    if (!partner) {
        DesktopSeam::FileDialogOptions options;
        options.Title = QStringLiteral("Select the partner's file");
        options.Filter = kReadingFilter;
        options.DefaultSuffix = QStringLiteral("kvh");
        const QString path = Desktop().ChooseOpenFile(frame_, options);
        if (path.isEmpty()) return;
        partner = LoadPartner(path);
        if (!partner) return;
    }
    // The match goes in the frame's match page, so Back and Print treat it differently from the
    // reading.
    frame_->ShowMatch(new MatchWindow(birth_, reading_, partner->Birth, partner->Result));
    // The picture is refreshed so that Save as JPEG writes the match, not the earlier reading.
    frame_->SetPicture(frame_->CurrentPage()->grab().toImage());
}

std::optional<AppController::Person> AppController::LoadPartner(const QString& path) {
    // Shows the fixed heading, with the reason on a second line when there is one, then yields an
    // empty optional for the caller to return.
    const auto refuse = [this](const QString& why, MessageIcon icon) {
        Desktop().ShowMessage(
            frame_, QStringLiteral("Please Check The File.") + (why.isEmpty() ? QString() : QLatin1Char('\n') + why),
            icon);
        return std::nullopt;
    };
    // The path must end in kvh, with case counted; the check happens before any reading.
    if (!path.endsWith(QLatin1String("kvh"), Qt::CaseSensitive)) return refuse({}, MessageIcon::Error);
    // As a freshly opened entry form would read it, whatever the first person's entry holds.
    FileReading read = ReadingFromFile(Std(path));
    // A file that cannot be loaded is always shown as an error.
    if (!read.Load.Ok()) return refuse(Qs(read.Load.Message), MessageIcon::Error);
    // A failure after a good load brings its own message and icon.
    if (read.Failure) return refuse(Qs(read.Failure->Message), read.Failure->Icon);
    return Person{std::move(read.Birth), std::move(read.Result)};
}

// --- end of the second person and the chart shown ---

}  // namespace marsline::gui
