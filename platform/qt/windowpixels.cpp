/*
 * Sizes a top-level widget's backing store before its first paint and pre-faults the image's
 * memory on a worker thread. PrepareWindowPixels only acts when the store has no size yet and its
 * paint device is a QImage. MapPixels asks the kernel to populate the pages for writing, then
 * touches each page, so nothing depends on whether madvise succeeded.
 */
#include "platform/qt/windowpixels.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace hv::qt {

namespace {

// Maps the pages that hold the pixels, then reads a byte of each from this thread.
void MapPixels(const unsigned char* pixels, std::size_t bytes) {
    const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(pixels) & ~(page - 1);
    const auto end = std::uintptr_t(pixels) + bytes;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    for (std::uintptr_t at = start; at < end; at += page)
        (void)*reinterpret_cast<const volatile unsigned char*>(std::max(at, std::uintptr_t(pixels)));
}

} // namespace

std::future<void> PrepareWindowPixels(QWidget& widget) {
    QBackingStore* store = widget.backingStore();
    // A store that already has a size, or an empty widget, returns an invalid future.
    if (!store || !store->size().isEmpty() || widget.size().isEmpty())
        return {};
    store->resize(widget.size());
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto& image = static_cast<const QImage&>(*device);
    const unsigned char* pixels = image.constBits();
    const auto bytes = std::size_t(image.sizeInBytes());
    if (!pixels || !bytes)
        return {};
    try {
        // A future from std::async blocks in its destructor until MapPixels finishes, so dropping
        // the answer also waits.
        return std::async(std::launch::async, MapPixels, pixels, bytes);
    } catch (const std::system_error&) {
        return {}; // no thread: the first paint maps them
    }
}

} // namespace hv::qt
