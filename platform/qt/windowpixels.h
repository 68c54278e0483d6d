#pragma once
// A new top-level window's pixels, made before its first paint and mapped into memory meanwhile.

#include <future>

class QWidget;

namespace hv::qt {

// Makes the pixels of a top-level widget that has not been painted yet, at its size, and maps their
// memory on a thread of its own while the caller goes on (building the window's children): each page
// would otherwise stop the first paint at its first touch, on a virtual machine more than once (the
// system maps it, and the machine's host again at the first touch from the program itself). Nothing may
// paint into the widget, resize it or let it go before the answer is ready; an answer that is not valid
// means nothing was left to wait for. Once the widget has been painted Qt sizes its pixels itself.
std::future<void> PrepareWindowPixels(QWidget& widget);

} // namespace hv::qt
