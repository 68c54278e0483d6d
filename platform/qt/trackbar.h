#pragma once
// The presenter's drawing of a trackbar: channel, ticks and thumb where the model places them, so
// that what stands over a tick in the dialog lines up with it.

#include "platform/ui/winuser.h"

class QPainter;
class QWidget;

namespace hv::qt {

void PaintTrackbar(QPainter& p, HWND trackbar, const QWidget& widget);

} // namespace hv::qt
