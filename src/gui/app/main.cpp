#include <QApplication>

#include "base/version.h"

#include "gui/app/app_controller.h"
#include "gui/common/app_icon.h"
#include "gui/app/single_instance.h"
#include "gui/app/startup.h"
#include "gui/common/ui_metrics.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marsline"));
    QApplication::setApplicationVersion(QString::fromUtf8(marsline::kVersion.data(), qsizetype(marsline::kVersion.size())));
    QApplication::setDesktopFileName(marsline::gui::kDesktopFileName);
    QApplication::setWindowIcon(marsline::gui::AppIcon());
    // The program ends by Exit or by closing either window, not when a window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(marsline::gui::UiFont(8.25));

    marsline::gui::SingleInstance instance;
    if (!marsline::gui::ClaimSingleInstance(instance)) return 0;

    marsline::gui::AppController controller;
    controller.Start();
    return app.exec();
}
