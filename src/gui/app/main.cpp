#include <QApplication>

#include <cstdio>

#include "base/version.h"

#include "gui/app/app_controller.h"
#include "gui/common/app_icon.h"
#include "gui/app/single_instance.h"
#include "gui/app/startup.h"
#include "gui/common/ui_metrics.h"

namespace {

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

int main(int argc, char* argv[]) {
    using marsline::gui::StartRequest;
    // Read before QApplication exists: an export picks its own platform, and a
    // start without a display must not reach Qt's abort.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const StartRequest request = marsline::gui::ParseStartArguments(arguments);
    switch (request.What) {
        case StartRequest::Mode::Help: Print(stdout, marsline::gui::UsageText()); return 0;
        case StartRequest::Mode::Version: Print(stdout, marsline::gui::VersionText()); return 0;
        case StartRequest::Mode::UsageError:
            Print(stderr, QStringLiteral("marsline: %1\nTry 'marsline --help' for more information.\n").arg(request.Error));
            return 2;
        case StartRequest::Mode::Export: return marsline::gui::RunExport(argc, argv, request.Export);
        case StartRequest::Mode::Window: break;
    }
    if (!marsline::gui::HasDisplay()) {
        Print(stderr, marsline::gui::NoDisplayMessage() + QLatin1Char('\n'));
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marsline"));
    QApplication::setApplicationVersion(QString::fromUtf8(marsline::kVersion.data(), qsizetype(marsline::kVersion.size())));
    QApplication::setDesktopFileName(marsline::gui::kDesktopFileName);
    QApplication::setWindowIcon(marsline::gui::AppIcon());
    // The program ends by Exit or by closing either window, not when a window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(marsline::gui::UiFont(8.25));

    // Before the file is opened: a second start shows nothing but the message.
    marsline::gui::SingleInstance instance;
    if (!marsline::gui::ClaimSingleInstance(instance)) return 0;

    marsline::gui::AppController controller;
    controller.Start();
    if (!request.File.isEmpty()) controller.OpenFile(request.File);
    return app.exec();
}
