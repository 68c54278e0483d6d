// The Qt presenter as a module of its own: the program loads it only when a display is used, so that
// a run without one never maps Qt and the libraries it brings.

#include "platform/base/images.h"
#include "platform/qt/presenter.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <vector>

// Installs the presenter and gives every window the program's icon (PNG bytes, one entry per size).
extern "C" __attribute__((visibility("default"))) bool
HvInstallQtPresenter(int* argc, char** argv, const std::vector<std::vector<unsigned char>>* icon) {
    if (!hv::ui::InstallDefaultDriver(*argc, argv))
        return false;
    if (icon)
        hv::ui::SetProgramIcon(*icon);
    return true;
}

// Gives every window the program's icon once the presenter is installed: its pixels at each size (the
// program draws and decodes it while Qt starts, so that only the pixels are copied here).
extern "C" __attribute__((visibility("default"))) bool HvSetQtProgramIconImages(const std::vector<hv::Image>* icon) {
    if (!icon || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    QIcon windowIcon;
    for (const hv::Image& image : *icon) {
        if (image.IsNull() || image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
            continue;
        // Both hold straight-alpha 0xAARRGGBB words, row by row.
        QImage pixels(image.width, image.height, QImage::Format_ARGB32);
        for (int y = 0; y < image.height; ++y)
            std::memcpy(pixels.scanLine(y), image.pixels.data() + std::size_t(y) * std::size_t(image.width),
                        std::size_t(image.width) * sizeof(std::uint32_t));
        windowIcon.addPixmap(QPixmap::fromImage(std::move(pixels)));
    }
    if (windowIcon.isNull())
        return false;
    QApplication::setWindowIcon(windowIcon); // every top-level window that has no icon of its own
    return true;
}

// Reads the system's font list into Qt's font database (fontconfig's configuration and caches), which
// the first text drawn would otherwise wait for. Safe on any thread once the presenter is installed:
// Qt's font database serialises its users.
extern "C" __attribute__((visibility("default"))) void HvLoadQtFonts() {
    QFontDatabase::families();
}
