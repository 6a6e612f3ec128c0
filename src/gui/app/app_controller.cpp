#include "gui/app/app_controller.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "gui/app/about_box.h"
#include "gui/common/command_actions.h"
#include "gui/common/desktop_seam.h"
#include "gui/result/frame_window.h"
#include "entry/birth_data_file.h"
#include "model/calculation.h"
#include "gui/entry/main_form.h"
#include "gui/result/display_form.h"
#include "gui/common/qt_text.h"
#include "report/image_path.h"
#include "report/report_text.h"

namespace marsline::gui {

namespace {


const QString kReadingFilter = QStringLiteral("Marsline (*.kvh)");

// Writes through a temporary file, so a failed write leaves any earlier file
// as it was. write answers the reason it failed, or an empty string; so does this.
QString WriteAtomically(const QString& path, const std::function<QString(QSaveFile&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    QString reason = write(file);
    // commit() does not report data that a full disk refused while flushing.
    if (reason.isEmpty() && !file.flush()) reason = file.errorString();
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

void ReportSaveFailure(QWidget* parent, const QString& reason) {
    Desktop().ShowMessage(parent, QStringLiteral("The File Could Not Be Saved.\n") + reason, MessageIcon::Error);
}

}  // namespace

AppController::AppController()
    : actions_(new CommandActions(this)),
      form_(std::make_unique<MainForm>(*actions_)),
      quit_([] { QCoreApplication::quit(); }) {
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
    connect(actions_, &CommandActions::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
}

AppController::~AppController() {
    ending_ = true;
    delete frame_.data();
}

FrameWindow* AppController::Frame() const { return frame_.data(); }

void AppController::Start() { form_->show(); }

void AppController::Calculate() {
    if (!form_->ValidateEntry()) return;
    birth_ = CaptureBirthData(form_->Fields());
    RunCalculation(birth_, reading_);

    if (!frame_) {
        frame_ = new FrameWindow(new DisplayForm(birth_), *actions_);
        // The last picture of the result window, taken whenever the frame comes to the front.
        connect(frame_, &FrameWindow::Activated, this, [this] {
            if (frame_) frame_->SetPicture(frame_->Display()->grab().toImage());
        });
    }
    frame_->Display()->ShowReading(reading_);
    frame_->show();
    frame_->activateWindow();
    form_->hide();
}

void AppController::CloseFrame() {
    if (frame_) frame_->CloseForNavigation();
}

void AppController::Back() {
    CloseFrame();
    form_->show();
}

void AppController::New() {
    form_->show();
    CloseFrame();
}

void AppController::EndProgram() {
    if (ending_) return;
    ending_ = true;
    CloseFrame();
    form_->close();
    quit_();
}

void AppController::ShowAbout() {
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
    lastSavedPath_ = path;

    const std::string bytes = WriteBirthDataFile(birth_);
    const QString failure = WriteAtomically(path, [&bytes](QSaveFile& file) {
        const bool written =
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
        return written ? QString() : file.errorString();
    });
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

void AppController::OpenSavedReading() {
    DesktopSeam::FileDialogOptions options;
    options.Title = QStringLiteral("Select the source file");
    options.Filter = kReadingFilter;
    options.DefaultSuffix = QStringLiteral("kvh");
    const QString path = Desktop().ChooseOpenFile(form_.get(), options);
    if (path.isEmpty()) return;
    QFile file(path);
    if (!path.endsWith(QLatin1String("kvh"), Qt::CaseSensitive) || !file.open(QIODevice::ReadOnly)) {
        Desktop().ShowMessage(form_.get(), QStringLiteral("Please Check The File."), MessageIcon::Error);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    EntryFields fields = form_->Fields();
    ApplyBirthDataFileLines(ReadBirthDataFileLines(std::string_view(bytes.constData(), bytes.size())), fields);
    form_->SetFields(fields);
    Calculate();
}

void AppController::SaveAsJpeg() {
    if (!frame_) return;
    // Taken before the dialog opens, from the window itself, so nothing covering it shows.
    frame_->SetPicture(frame_->Display()->grab().toImage());

    DesktopSeam::FileDialogOptions options;
    options.Title = Caption();
    options.Filter = QStringLiteral("JPEG Image (*.jpg)");
    options.DefaultSuffix = QStringLiteral("jpg");
    // An existing name gets a number instead of being replaced.
    options.ConfirmOverwrite = false;
    const QString path = Desktop().ChooseSaveFile(frame_, options);
    if (path.isEmpty()) return;
    SaveWindowImageAsJpeg(frame_->Picture(), path);
}

void AppController::SaveWindowImageAsJpeg(const QImage& picture, const QString& chosenPath) {
    const FolderAndFile parts = SplitPath(JpegPathFor(Std(chosenPath)));
    QString folder = defaultImageFolder_;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QDate today = QDate::currentDate();
    const UniqueImage target =
        UniqueImagePath(parts.Folder, parts.File, Std(folder), DateImageName(today.year(), today.month(), today.day()),
                        [](const std::string& path) { return QFileInfo::exists(Qs(path)); });
    if (target.Path.empty()) {
        Desktop().ShowMessage(frame_, Qs(target.Message), MessageIcon::Error, Qs(target.Title));
        return;
    }
    const QString failure = WriteAtomically(Qs(target.Path), [&picture](QSaveFile& file) {
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(100);
        return writer.write(picture) ? QString() : writer.errorString();
    });
    if (!failure.isEmpty()) ReportSaveFailure(frame_, failure);
}

void AppController::Print() {
    if (!frame_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Marsline reading"));
    // The window is wider than tall.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Desktop().ChoosePrinter(frame_, printer)) return;
    // Widgets reach a printer as a picture at its resolution: 300 dpi is sharp on
    // paper and keeps the file small.
    printer.setResolution(300);

    // One page: the window scaled to fit the printable area, centred.
    DisplayForm* display = frame_->Display();
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    const qreal scale = qMin(area.width() / display->width(), area.height() / display->height());
    const QSizeF printed(display->width() * scale, display->height() * scale);
    painter.translate((area.width() - printed.width()) / 2, (area.height() - printed.height()) / 2);
    painter.scale(scale, scale);
    display->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
}

}  // namespace marsline::gui
