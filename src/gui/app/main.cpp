#include <QApplication>

#include "gui/app/app_controller.h"
#include "gui/common/app_icon.h"
#include "gui/common/desktop_seam.h"
#include "gui/app/single_instance.h"
#include "gui/common/ui_metrics.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marsline"));
    QApplication::setApplicationVersion(QStringLiteral(MARSLINE_VERSION));
    QApplication::setDesktopFileName(marsline::gui::kDesktopFileName);
    QApplication::setWindowIcon(marsline::gui::AppIcon());
    // The program ends by Exit or by closing either window, not when a window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(marsline::gui::UiFont(8.25));

    marsline::gui::SingleInstance instance;
    if (!instance.Acquire()) {
        marsline::gui::Desktop().ShowMessage(nullptr, QStringLiteral("Application is already running"),
                                             marsline::MessageIcon::Information);
        return 0;
    }

    marsline::gui::AppController controller;
    controller.Start();
    return app.exec();
}
