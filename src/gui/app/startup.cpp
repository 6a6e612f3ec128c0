#include "gui/app/startup.h"

#include "gui/app/single_instance.h"
#include "gui/common/desktop_seam.h"

namespace marsline::gui {

bool ClaimSingleInstance(SingleInstance& instance) {
    if (instance.Acquire()) return true;
    Desktop().ShowMessage(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information);
    return false;
}

}  // namespace marsline::gui
