#pragma once

#include <QString>
#include <QStringList>

#include "gui/report/report_export.h"

namespace marsline::gui {

class SingleInstance;

// Takes the program's one place; when another copy holds it, says so and answers false.
bool ClaimSingleInstance(SingleInstance& instance);

// What the command line asks for; read before any QApplication exists.
struct StartRequest {
    enum class Mode { Window, Export, Help, Version, UsageError };
    Mode What = Mode::Window;
    QString File;           // the birth-data file to open, or to export
    ExportRequest Export;   // with Mode::Export
    QString Error;          // with Mode::UsageError: what is wrong, in one line
};

// The arguments without the program's name.
StartRequest ParseStartArguments(const QStringList& arguments);

QString UsageText();
QString VersionText();

// Whether a window can be shown: a display, or a platform the user chose.
bool HasDisplay();
// The one line said instead of starting without a display.
QString NoDisplayMessage();

// Writes the export without a window, on the offscreen platform; answers the exit status.
int RunExport(int& argc, char** argv, const ExportRequest& request);

}  // namespace marsline::gui
