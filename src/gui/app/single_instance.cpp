#include "gui/app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace marsline::gui {

SingleInstance::SingleInstance(const QString& path)
    : lock_(std::make_unique<QLockFile>(path.isEmpty() ? DefaultLockPath() : path)) {
    // Only a dead owner makes the lock stale, however long the program runs.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::Acquire() { return lock_->tryLock(0); }

QString SingleInstance::DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("marsline.lock"));
}

}  // namespace marsline::gui
