/*
 * Drives the program's two windows: the entry form, held for the controller's whole life, and a
 * frame window made on the first calculation and reused after. Signals from both windows go to the
 * controller's slots. Calculate validates, captures the birth, runs the calculation into the kept
 * reading and swaps the form for the frame, while Back and New swap them back. EndProgram closes
 * both windows and quits only once, guarded by ending_, which the destructor also sets.
 */
#include "app/app_controller.h"

#include <QApplication>

#include "app/about_box.h"
#include "app/frame_window.h"
#include "entry/calculation.h"
#include "entry/main_form.h"
#include "report/display_form.h"

namespace marsline::gui {

AppController::AppController() : form_(std::make_unique<MainForm>()), quit_([] { QCoreApplication::quit(); }) {
    connect(form_.get(), &MainForm::CalculateRequested, this, &AppController::Calculate);
    connect(form_.get(), &MainForm::OpenRequested, this, &AppController::OpenSavedReading);
    connect(form_.get(), &MainForm::ExitRequested, this, &AppController::EndProgram);
    connect(form_.get(), &MainForm::AboutRequested, this, &AppController::ShowAbout);
    connect(form_.get(), &MainForm::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
}

// ending_ is set before the frame is deleted, so any EndProgram reached while the frame is torn
// down returns at once.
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

    // The frame and its connections are made only on the first calculation, so later calculations
    // reuse it without connecting twice.
    if (!frame_) {
        frame_ = new FrameWindow(new DisplayForm(birth_));
        connect(frame_, &FrameWindow::NewRequested, this, &AppController::New);
        connect(frame_, &FrameWindow::BackRequested, this, &AppController::Back);
        connect(frame_, &FrameWindow::ExitRequested, this, &AppController::EndProgram);
        connect(frame_, &FrameWindow::SaveRequested, this, &AppController::SaveReading);
        connect(frame_, &FrameWindow::SaveJpegRequested, this, &AppController::SaveAsJpeg);
        connect(frame_, &FrameWindow::PrintRequested, this, &AppController::Print);
        connect(frame_, &FrameWindow::AboutRequested, this, &AppController::ShowAbout);
        connect(frame_, &FrameWindow::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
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
    // The About box gets the frame as parent while the frame is visible, and the form otherwise;
    // exec runs it modally.
    QWidget* parent = frame_ && frame_->isVisible() ? static_cast<QWidget*>(frame_) : form_.get();
    AboutBox about(parent);
    connect(&about, &AboutBox::WebPageRequested, this, [](WebPage page) { OpenWebPage(page); });
    about.exec();
}

void AppController::SaveReading() {}
void AppController::OpenSavedReading() {}
void AppController::SaveAsJpeg() {}
void AppController::Print() {}

}  // namespace marsline::gui
