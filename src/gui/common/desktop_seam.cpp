/*
 * Holds the installed DesktopSeam and supplies the system implementation that Desktop() returns
 * when none is installed. Each SystemDesktop method builds a Qt dialog or message box on the
 * stack, runs it modally with exec, and turns the result into a plain value. The file dialogs give
 * an empty string on cancel, the printer dialog and Confirm give false on cancel or No, and Choose
 * gives -1 for Cancel.
 */
#include "gui/common/desktop_seam.h"
#include "gui/common/qt_text.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "report/report_text.h"

namespace marsline::gui {

namespace {

// Not owned and cleared only by SetDesktop(nullptr), so a test must uninstall its seam before
// destroying it.
DesktopSeam* installed = nullptr;


}  // namespace

DesktopSeam& Desktop() {
    // A function-local static, built on the first call and shared by every later caller while no
    // seam is installed.
    static SystemDesktop system;
    return installed ? *installed : system;
}

void SetDesktop(DesktopSeam* seam) { installed = seam; }

void SystemDesktop::ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) {
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    title.isEmpty() ? Caption() : title, text, QMessageBox::Ok, parent);
    box.exec();
}

QString SystemDesktop::ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) {
    QFileDialog dialog(parent, options.Title, options.InitialPath, options.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(options.DefaultSuffix);
    // Qt's option is the negation of the flag, so ConfirmOverwrite true leaves Qt's overwrite
    // question switched on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.ConfirmOverwrite);
    // Preselects the initial path, so its file name is offered in the dialog.
    if (!options.InitialPath.isEmpty()) dialog.selectFile(options.InitialPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString SystemDesktop::ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) {
    QFileDialog dialog(parent, options.Title, options.InitialPath, options.Filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(options.DefaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

bool SystemDesktop::ChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    // The printer dialog offers no page-range choice.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void SystemDesktop::OpenUrl(const QUrl& url) {
    // A browser that cannot be started is not reported, as with every web link.
    QDesktopServices::openUrl(url);
}

bool SystemDesktop::Confirm(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int SystemDesktop::Choose(QWidget* parent, const QString& text, const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, Caption(), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) buttons << box.addButton(choice, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    if (!buttons.isEmpty()) box.setDefaultButton(static_cast<QPushButton*>(buttons.constFirst()));
    box.exec();
    // Cancel is not in buttons, so clicking it gives indexOf's -1. With choices "Save" and
    // "Discard", clicking Discard gives 1.
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

}  // namespace marsline::gui
