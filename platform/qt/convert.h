#pragma once
// Texts and colours between the window model (CP932, COLORREF) and Qt.

#include "platform/base/cp932.h"
#include "platform/ui/winuser.h"

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

namespace hv::qt {

inline QString Text(std::string_view cp932Text) {
    return QString::fromStdString(cp932::ToUtf8(cp932Text));
}

inline std::string Cp932(const QString& text) {
    return cp932::FromUtf8(text.toStdString());
}

inline QColor Color(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace hv::qt
