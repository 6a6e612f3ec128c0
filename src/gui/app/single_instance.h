#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace marsline::gui {

// One running program per user: a lock file in the user's runtime folder,
// released when the program ends, and found stale when it crashed.
class SingleInstance {
public:
    // path: the lock file; empty means the default place.
    explicit SingleInstance(const QString& path = QString());
    // False when another running program holds the lock.
    bool Acquire();

    static QString DefaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace marsline::gui
