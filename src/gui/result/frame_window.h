#pragma once

#include <QImage>
#include <QMainWindow>

#include "gui/common/web_links.h"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace marsline::gui {

class DisplayForm;

// The frame (MDI) that holds the result window below its top panel and toolbar.
// It only turns user commands into signals; the application decides what they do.
class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    // Takes the result window as its one child.
    explicit FrameWindow(DisplayForm* display, QWidget* parent = nullptr);

    DisplayForm* Display() const { return display_; }
    QToolBar* ToolBar() const { return tb_; }

    // The last capture of the result window (the hidden picture of the original).
    const QImage& Picture() const { return picture1_; }
    void SetPicture(const QImage& picture) { picture1_ = picture; }

    // Closes the frame for Back or New, which must not end the program.
    void CloseForNavigation();

signals:
    void NewRequested();
    void BackRequested();
    void ExitRequested();
    void SaveRequested();
    void SaveJpegRequested();
    void PrintRequested();
    void AboutRequested();
    void WebPageRequested(WebPage page);
    void Activated();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildTopPanel();
    void PlaceTopPanel();
    void ToolbarButtonClicked(const QString& key);

    DisplayForm* display_;
    QToolBar* tb_ = nullptr;
    QAction* mnuToolBar_ = nullptr;
    QWidget* picTop_ = nullptr;
    QLabel* lblHeading_ = nullptr;
    QLabel* lblURL_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdSaveAsJPEG_ = nullptr;
    QScrollArea* client_ = nullptr;
    bool navigating_ = false;
    QImage picture1_;
};

}  // namespace marsline::gui
