#pragma once

#include <QImage>
#include <QMainWindow>


class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolBar;

namespace marsline::gui {

class CommandActions;
class DisplayForm;
class MatchWindow;

// The frame (MDI) that holds the result window below its top panel and toolbar.
// It only turns user commands into signals; the application decides what they do.
class FrameWindow : public QMainWindow {
    Q_OBJECT
public:
    // Takes the result window as its one child.
    explicit FrameWindow(DisplayForm* display, CommandActions& actions, QWidget* parent = nullptr);

    DisplayForm* Display() const { return display_; }
    QToolBar* ToolBar() const { return toolBar_; }

    // The last capture of the result window (the hidden picture of the original).
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture) { picture_ = picture; }

    // Closes the frame for Back or New, which must not end the program.
    void CloseForNavigation();

    // The page shown: the result window, or the match in its place. Save As JPEG
    // takes its picture and Print prints it.
    QWidget* CurrentPage() const;
    // Shows the match in place of the result window; the frame owns it, and a
    // later match replaces it.
    void ShowMatch(MatchWindow* match);
    // The match while it is shown, else nullptr.
    MatchWindow* Match() const { return match_; }
    // Back to the result window; the match is dropped.
    void ShowResult();

signals:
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

    CommandActions& actions_;
    DisplayForm* display_;
    QToolBar* toolBar_ = nullptr;
    QAction* toolBarToggle_ = nullptr;
    QWidget* topPanel_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* visitLink_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* saveJpegButton_ = nullptr;
    QScrollArea* clientArea_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    MatchWindow* match_ = nullptr;
    bool navigating_ = false;
    QImage picture_;
};

}  // namespace marsline::gui
