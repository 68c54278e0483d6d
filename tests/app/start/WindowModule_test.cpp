// The window module beside HV_Varnex: the program loads it only when a display is used, and through it
// installs the Qt presenter and gives every window the program's icon once the first has been painted.
// Loaded here as the program loads it (every symbol bound at once).

#include "platform/base/images.h"
#include "platform/base/module.h"
#include "platform/ui/driver.h"

#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <future>
#include <vector>

namespace {

using hv::testing::HandleEventsUntil;

HMODULE WindowModule() {
    static HMODULE module = LoadLibrary(HV_BINARY_DIR "/bin/libHV_VarnexQt.so");
    return module;
}

std::vector<hv::Image> IconOfOneColour(unsigned colour) {
    std::vector<hv::Image> sizes;
    for (int size : {16, 32}) {
        hv::Image image;
        image.width = image.height = size;
        image.pixels.assign(std::size_t(size * size), colour);
        sizes.push_back(image);
    }
    return sizes;
}

} // namespace

TEST(WindowModule, LoadsAndInstallsThePresenterWhenADisplayIsUsed) {
    ASSERT_EQ(setenv("QT_QPA_PLATFORM", "offscreen", 1), 0);
    HMODULE module = WindowModule();
    ASSERT_NE(module, nullptr);
    using Install = bool (*)(int*, char**, const std::vector<std::vector<unsigned char>>*);
    auto install = reinterpret_cast<Install>(GetProcAddress(module, "HvInstallQtPresenter"));
    ASSERT_NE(install, nullptr);
    char name[] = "HV_Varnex";
    char* argv[] = {name, nullptr};
    int argc = 1;
    hv::ui::Driver* console = &hv::ui::CurrentDriver();
    EXPECT_TRUE(install(&argc, argv, nullptr));
    EXPECT_NE(&hv::ui::CurrentDriver(), console);
}

TEST(WindowModule, TheIconComesOnceTheFirstWindowIsPaintedAndItsDrawingHasEnded) {
    ASSERT_EQ(setenv("QT_QPA_PLATFORM", "offscreen", 1), 0);
    HMODULE module = WindowModule();
    ASSERT_NE(module, nullptr);
    using Install = bool (*)(int*, char**, const std::vector<std::vector<unsigned char>>*);
    using SetIconDrawing = bool (*)(const std::shared_future<std::vector<hv::Image>>*);
    auto install = reinterpret_cast<Install>(GetProcAddress(module, "HvInstallQtPresenter"));
    auto setIconDrawing = reinterpret_cast<SetIconDrawing>(GetProcAddress(module, "HvSetQtProgramIconDrawing"));
    ASSERT_NE(install, nullptr);
    ASSERT_NE(setIconDrawing, nullptr);
    char name[] = "HV_Varnex";
    char* argv[] = {name, nullptr};
    int argc = 1;
    ASSERT_TRUE(install(&argc, argv, nullptr));
    EXPECT_FALSE(setIconDrawing(nullptr));

    // The drawing is still going on when the window is painted: the icon comes when it ends.
    std::promise<std::vector<hv::Image>> drawn;
    const std::shared_future<std::vector<hv::Image>> drawing = drawn.get_future().share();
    ASSERT_TRUE(setIconDrawing(&drawing));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "no window has been painted yet";
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(HandleEventsUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    HandleEventsUntil([] { return false; }); // the drawing has not ended: nothing comes
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    drawn.set_value(IconOfOneColour(0xFFA05020u));
    ASSERT_TRUE(HandleEventsUntil([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_EQ(window.windowIcon().pixmap(32, 32).toImage().pixelColor(8, 8), QColor(0xA0, 0x50, 0x20));
    QApplication::setWindowIcon(QIcon());
}
