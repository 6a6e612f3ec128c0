/*
 * Turns the command line into a StartRequest and runs the parts of starting that come before or
 * instead of the window. Parsing settles whether to show help or the version, report a usage
 * error, run a windowless export, or open the window with an optional file. Export runs under the
 * offscreen platform with its own QApplication and returns its status as the exit code. The
 * single-instance claim and the display test are used only on the way to the window.
 */
#include "gui/app/startup.h"

#include <QApplication>

#include <cstdio>

#include "base/version.h"
#include "gui/app/single_instance.h"
#include "gui/common/desktop_seam.h"
#include "gui/common/qt_text.h"
#include "vedic/divisions.h"

namespace marsline::gui {

namespace {

// Every refusal becomes a usage error, which main turns into exit status 2.
StartRequest Refused(const QString& error) {
    StartRequest request;
    request.What = StartRequest::Mode::UsageError;
    request.Error = error;
    return request;
}

// Only these lowercase words are accepted: "South" is refused, though --division accepts any case.
std::optional<ChartStyle> StyleNamed(const QString& name) {
    if (name == QLatin1String("south")) return ChartStyle::South;
    if (name == QLatin1String("north")) return ChartStyle::North;
    if (name == QLatin1String("east")) return ChartStyle::East;
    return std::nullopt;
}

}  // namespace

bool ClaimSingleInstance(SingleInstance& instance) {
    if (instance.Acquire()) return true;
    // There is no parent window yet, so the message stands alone.
    Desktop().ShowMessage(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information);
    return false;
}

StartRequest ParseStartArguments(const QStringList& arguments) {
    StartRequest request;
    QStringList files;
    QStringList exportOnly;  // options that mean something only with --export
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // A lone "-" and everything after "--" count as file names.
        if (optionsEnded || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            files << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            // Help and version answer at once, so later arguments, even invalid ones, are never
            // checked.
            request.What = StartRequest::Mode::Help;
            return request;
        }
        if (argument == QLatin1String("--version")) {
            request.What = StartRequest::Mode::Version;
            return request;
        }
        if (argument == QLatin1String("--force")) {
            request.Export.Force = true;
            // Remembered so it can be refused when there is no --export.
            exportOnly << argument;
            continue;
        }
        // The options with a value take it as the next argument or after "=".
        QString value;
        bool hasValue = false;
        // Only an "=" after the first character splits: "--division=D9" gives --division and D9,
        // while a leading "=" is left in the name and refused as unknown.
        if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals > 0) {
            value = argument.mid(equals + 1);
            argument.truncate(equals);
            hasValue = true;
        }
        const QStringList valued = {QStringLiteral("--export"), QStringLiteral("--chart-style"),
                                    QStringLiteral("--colour"), QStringLiteral("--division")};
        if (!valued.contains(argument)) return Refused(QStringLiteral("unknown option %1").arg(argument));
        if (!hasValue) {
            // A valued option as the last argument has nothing to take.
            if (i + 1 >= arguments.size()) return Refused(QStringLiteral("%1 needs a value").arg(argument));
            value = arguments[++i];
        }
        if (argument == QLatin1String("--export")) {
            // An empty value, as in "--export=", is refused.
            if (value.isEmpty()) return Refused(QStringLiteral("--export needs the name of the file to write"));
            request.What = StartRequest::Mode::Export;
            request.Export.Output = value;
            continue;
        }
        // The chart options are valid only with --export: "--division d9 a.kvh" alone is refused
        // with "--division goes with --export".
        exportOnly << argument;
        if (argument == QLatin1String("--chart-style")) {
            const auto style = StyleNamed(value);
            if (!style) return Refused(QStringLiteral("--chart-style takes south, north or east, not '%1'").arg(value));
            request.Export.Chart.Style = *style;
        } else if (argument == QLatin1String("--colour")) {
            if (value != QLatin1String("on") && value != QLatin1String("off")) {
                return Refused(QStringLiteral("--colour takes on or off, not '%1'").arg(value));
            }
            request.Export.Chart.Colour = value == QLatin1String("on");
        } else {
            // Upper-cased first, so "d9" is accepted as D9.
            const auto division = ParseDivision(Std(value.toUpper()));
            if (!division) {
                return Refused(
                    QStringLiteral("--division takes D1, D2, D3, D7, D9, D10 or D12, not '%1'").arg(value));
            }
            request.Export.Chart.Shown = *division;
        }
    }

    // Counting happens after all options, so several files are refused only when no option was
    // refused first.
    if (files.size() > 1) return Refused(QStringLiteral("one birth-data file at a time, not %1").arg(files.size()));
    // value(0) yields an empty string when no file was given, which means opening the empty entry
    // form.
    request.File = files.value(0);
    if (request.What != StartRequest::Mode::Export) {
        if (!exportOnly.isEmpty()) return Refused(QStringLiteral("%1 goes with --export").arg(exportOnly.first()));
        return request;
    }
    if (request.File.isEmpty()) return Refused(QStringLiteral("--export needs a birth-data file: marsline --export OUT FILE.kvh"));
    // The output's ending decides the format; a name ExportFormatOf does not recognise is refused
    // before any file is read.
    if (!ExportFormatOf(request.Export.Output)) {
        return Refused(QStringLiteral("cannot tell what to write from the name %1: it must end in .pdf, .png, .jpg or "
                                      ".svg")
                           .arg(request.Export.Output));
    }
    // The one file argument becomes the export's input.
    request.Export.Input = request.File;
    return request;
}

QString UsageText() {
    return QStringLiteral(
        "Usage: marsline [FILE.kvh]\n"
        "       marsline --export OUT FILE.kvh [--chart-style south|north|east] [--colour on|off]\n"
        "                [--division D1|D2|D3|D7|D9|D10|D12] [--force]\n"
        "\n"
        "Without --export, shows the entry form, or opens FILE.kvh and shows its reading.\n"
        "\n"
        "  --export OUT       write the reading of FILE.kvh to OUT without any window, then exit;\n"
        "                     no display is needed. OUT's ending chooses what is written:\n"
        "                     .pdf the report, .png or .jpg the picture of the result window,\n"
        "                     .svg the chart alone\n"
        "  --chart-style S    the chart in the south (default), north or east Indian style\n"
        "  --colour on|off    the chart in colour (default) or black on white\n"
        "  --division D       the chart shown: D1, the birth chart (default), or D2, D3, D7, D9, D10, D12\n"
        "  --force            replace OUT when it exists\n"
        "  --help             show this text and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Exit status of --export: 0 written; 1 the birth data failed validation (the message is on\n"
        "standard error); 2 a usage error, a file that cannot be read or written, or OUT exists.\n"
        "\n"
        "The reading as text or JSON, without any window: marsline-cli FILE.kvh (see marsline-cli --help).\n");
}

QString VersionText() { return Qs(kProductName) + QLatin1Char(' ') + Qs(kVersion) + QLatin1Char('\n'); }

bool HasDisplay() {
    // A set platform variable also counts, for example one naming the offscreen platform, so such
    // a start goes on to Qt.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString NoDisplayMessage() {
    return QStringLiteral("marsline: no display (DISPLAY and WAYLAND_DISPLAY are not set); write a report with "
                          "'marsline --export OUT FILE.kvh', or show a reading as text with 'marsline-cli FILE.kvh'");
}

int RunExport(int& argc, char** argv, const ExportRequest& request) {
    // No window is shown, so whatever display there is (or is not) does not matter.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the export's own messages, not the platform's remarks about its setup.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug, info and warning messages are dropped; only critical and fatal messages reach
        // standard error.
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "marsline: %s\n", message.toLocal8Bit().constData());
        }
    });
    QApplication app(argc, argv);
    QApplication::setApplicationName(Qs(kProductName));
    QApplication::setApplicationVersion(Qs(kVersion));
    const ExportResult result = ExportReading(request);
    // The message goes to standard error, and the status is returned as the process exit code.
    if (!result.Message.isEmpty()) std::fprintf(stderr, "marsline: %s\n", result.Message.toLocal8Bit().constData());
    return result.Status;
}

}  // namespace marsline::gui
