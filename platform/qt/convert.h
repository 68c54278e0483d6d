#pragma once
// Texts, colours and pixels between the window model (CP932, COLORREF, hv::Image) and Qt.

#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/ui/window.h"
#include "platform/ui/winuser.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace hv::qt {

inline QString Text(std::string_view cp932Text) {
    return QString::fromStdString(cp932::ToUtf8(cp932Text));
}

inline std::string Cp932(const QString& text) {
    return cp932::FromUtf8(text.toStdString());
}

// The model's class name of a window ("" for none).
inline std::string ClassOf(HWND hwnd) {
    char name[64] = {};
    ::GetClassName(hwnd, name, sizeof name);
    return name;
}

inline QColor Color(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Both hold straight-alpha 0xAARRGGBB words, row by row.
inline QImage FromPixels(const hv::Image& image) {
    QImage q(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(q.scanLine(y), image.pixels.data() + std::size_t(y) * std::size_t(image.width),
                    std::size_t(image.width) * sizeof(std::uint32_t));
    return q;
}

} // namespace hv::qt
