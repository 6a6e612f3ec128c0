#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "entry/validation.h"

class QWidget;
class QPrinter;

namespace marsline::gui {

// Everything the forms ask of the desktop outside their own widgets: message
// boxes, file and printer dialogs, the browser. Tests install their own
// implementation to see messages and choose paths without a modal loop.
class DesktopSeam {
public:
    virtual ~DesktopSeam() = default;

    // A modal box with one OK button. An empty title means the program's caption.
    virtual void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon,
                             const QString& title = QString()) = 0;

    struct FileDialogOptions {
        QString Title;
        QString Filter;            // "Marsline (*.kvh)"
        QString DefaultSuffix;     // "kvh"
        QString InitialPath;
        bool ConfirmOverwrite = true;
    };
    // The chosen path, or an empty string when cancelled.
    virtual QString ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) = 0;
    virtual QString ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) = 0;

    // Lets the user set up the printer; false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;

    virtual void OpenUrl(const QUrl& url) = 0;

    // A question with Yes and No; true for Yes.
    virtual bool Confirm(QWidget* parent, const QString& text) = 0;

    // A question answered by one of the choices (a button each, first the
    // default) or Cancel; the index of the choice, or -1 for Cancel.
    virtual int Choose(QWidget* parent, const QString& text, const QStringList& choices) = 0;
};

// The seam in use; the system implementation unless a test installed another.
DesktopSeam& Desktop();
// Installs seam (not owned); nullptr restores the system implementation.
void SetDesktop(DesktopSeam* seam);

// The system implementation: real dialogs and the desktop's browser.
class SystemDesktop : public DesktopSeam {
public:
    void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon, const QString& title) override;
    QString ChooseSaveFile(QWidget* parent, const FileDialogOptions& options) override;
    QString ChooseOpenFile(QWidget* parent, const FileDialogOptions& options) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
    void OpenUrl(const QUrl& url) override;
    bool Confirm(QWidget* parent, const QString& text) override;
    int Choose(QWidget* parent, const QString& text, const QStringList& choices) override;
};

}  // namespace marsline::gui
