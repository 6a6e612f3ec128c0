#pragma once

#include <QAction>
#include <QToolBar>
#include <QWidget>

// A command as a window shows it: "mnuX" in its menus, "TBWord" on its toolbar by the word shown.
inline QAction* WindowAction(QWidget* window, const QString& name) {
    if (name.startsWith(QLatin1String("TB"))) {
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QAction* a : bar->actions())
                if (a->iconText() == name.mid(2)) return a;
        return nullptr;
    }
    for (QWidget* w : window->findChildren<QWidget*>())
        for (QAction* a : w->actions())
            if (a->objectName() == name) return a;
    return nullptr;
}
