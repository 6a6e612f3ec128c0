#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QImage;

#include <functional>
#include <memory>
#include <optional>

#include "model/birth_data.h"
#include "gui/result/chart_painter.h"
#include "model/reading.h"

namespace marsline::gui {

class CommandActions;
class FrameWindow;
class MainForm;

// The program's one run: the entry form for its whole life, and a frame with
// the result window from a calculation until Back or New.
class AppController : public QObject {
    Q_OBJECT
public:
    AppController();
    ~AppController() override;

    MainForm& EntryForm() const { return *form_; }
    CommandActions& Actions() const { return *actions_; }
    // The chart style, colour and division the window, the picture, print and the report show.
    const ChartChoice& Chart() const { return chartChoice_; }
    FrameWindow* Frame() const;
    const BirthData& Birth() const { return birth_; }
    const Reading& CurrentReading() const { return reading_; }

    QString LastSavedPath() const { return lastSavedPath_; }
    // Folder of an image whose chosen path names none; tests point it elsewhere.
    void SetDefaultImageFolder(const QString& folder) { defaultImageFolder_ = folder; }

    // What ending the program does after its windows are closed; tests replace it.
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    void Start();

public slots:
    void Calculate();
    void Back();
    void New();
    void EndProgram();
    void SaveReading();
    void OpenSavedReading();
    void SaveAsJpeg();
    void Print();
    void ShowAbout();

    // The printed report and the file given at start.
public:
    // What Open does once its dialog has chosen the file: the entry from it, then the reading.
    void OpenFile(const QString& path);
public slots:
    void ExportReportPdf();
    void PrintPreview();
private:
    void ConnectReportCommands();
    // Export and Print Preview go on the frame's File menu, before Print.
    void AddReportCommands(FrameWindow& frame);
    QString lastPdfPath_;

    // --- The second person and the chart shown ---
public slots:
    // Matches the person shown with a partner from a birth-data file, or with
    // the person calculated before, and shows both in place of the reading.
    void MatchWithPartner();
    // Writes the chart shown as a text grid with the personal details.
    void ExportChartAsText();

public:
    // Shows the chart so in the window (and so in its picture) and remembers it for the next run.
    void ChooseChart(const ChartChoice& choice);

private:
    struct Person {
        BirthData Birth;
        Reading Result;
    };
    std::optional<Person> LoadPartner(const QString& path);
    void ConnectChartActions();
    void ShowChartChoice();
    // The person calculated before the one shown, offered as the partner.
    std::optional<Person> previous_;
    bool calculated_ = false;
    QString lastExportPath_;
    // --- end of the second person and the chart shown ---

private:
    void CloseFrame();
    void PrintPage(QWidget* page);
    void SaveWindowImageAsJpeg(const QImage& picture, const QString& chosenPath);

    CommandActions* actions_;
    std::unique_ptr<MainForm> form_;
    QPointer<FrameWindow> frame_;
    BirthData birth_;
    // One reading for the run: a step that finds nothing leaves the last value.
    Reading reading_;
    ChartChoice chartChoice_;
    std::function<void()> quit_;
    QString lastSavedPath_;
    QString defaultImageFolder_;
    bool ending_ = false;
};

}  // namespace marsline::gui
