/*
 * Implements the program's DesktopSeam for tests. Each request to show a message, pick a file,
 * choose a printer, open a URL, confirm or choose is appended to a public list. Each request is
 * answered from a public field the test sets beforehand. Construction registers the fake with
 * SetDesktop and destruction sets the seam to null, so the code under test reaches it only while
 * it lives.
 */
#pragma once

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

#include "gui/common/desktop_seam.h"

// Records what the program asks of the desktop and answers as the test chose.
class FakeDesktop : public marsline::gui::DesktopSeam {
public:
    // One recorded message box: text, icon and title as passed, kept in call order.
    struct Message {
        QString Text;
        marsline::MessageIcon Icon;
        QString Title;
    };
    // One recorded file dialog: Save is true for ChooseSaveFile and false for ChooseOpenFile, with
    // the options as given.
    struct Dialog {
        bool Save;
        FileDialogOptions Options;
    };

    FakeDesktop() { marsline::gui::SetDesktop(this); }
    ~FakeDesktop() override { marsline::gui::SetDesktop(nullptr); }

    void ShowMessage(QWidget*, const QString& text, marsline::MessageIcon icon, const QString& title) override {
        messages.append({text, icon, title});
        // A real box takes the focus while it is open.
        if (focusThief) focusThief->setFocus();
    }
    // Returns saveAnswer unchanged; leaving it empty is how a test makes the dialog look
    // cancelled.
    QString ChooseSaveFile(QWidget*, const FileDialogOptions& options) override {
        dialogs.append({true, options});
        return saveAnswer;
    }
    QString ChooseOpenFile(QWidget*, const FileDialogOptions& options) override {
        dialogs.append({false, options});
        return openAnswer;
    }
    // Counts every printer dialog and lets setUpPrinter adjust the printer if one is set. Returns
    // printerAccepted, which is false unless a test sets it.
    bool ChoosePrinter(QWidget*, QPrinter& printer) override {
        ++printerDialogs;
        if (setUpPrinter) setUpPrinter(printer);
        return printerAccepted;
    }
    void OpenUrl(const QUrl& url) override { urls.append(url); }
    bool Confirm(QWidget*, const QString& text) override {
        questions.append(text);
        return confirmAnswer;
    }

    // Returns chooseAnswer as the picked index, -1 unless a test sets it.
    int Choose(QWidget*, const QString& text, const QStringList& offered) override {
        choices.append({text, offered});
        return chooseAnswer;
    }

    // Empty when nothing was shown, so tests can call it without checking messages first.
    QString LastMessage() const { return messages.isEmpty() ? QString() : messages.constLast().Text; }

    QList<Message> messages;
    QList<Dialog> dialogs;
    QList<QUrl> urls;
    QStringList questions;
    bool confirmAnswer = false;
    // QPointer becomes null if the widget is deleted, so ShowMessage then skips the focus move.
    QPointer<QWidget> focusThief;
    QString saveAnswer, openAnswer;
    int printerDialogs = 0;
    bool printerAccepted = false;
    std::function<void(QPrinter&)> setUpPrinter;
    struct Choice {
        QString Text;
        QStringList Offered;
    };
    QList<Choice> choices;
    int chooseAnswer = -1;
};
