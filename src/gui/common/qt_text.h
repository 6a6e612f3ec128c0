#pragma once
// Between the core's UTF-8 texts and Qt's strings.

#include <QString>

#include <string>
#include <string_view>

#include "base/version.h"

namespace marsline::gui {

inline QString Qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

inline std::string Std(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The caption of every window and message box.
inline QString Caption() { return Qs(kProductCaption); }

}  // namespace marsline::gui
