// The window module beside HV_Varnex: the program loads it only when a display is used, and through it
// installs the Qt presenter. Loaded here as the program loads it (every symbol bound at once).

#include "platform/base/module.h"
#include "platform/ui/driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(WindowModule, LoadsAndInstallsThePresenterWhenADisplayIsUsed) {
    ASSERT_EQ(setenv("QT_QPA_PLATFORM", "offscreen", 1), 0);
    HMODULE module = LoadLibrary(HV_BINARY_DIR "/bin/libHV_VarnexQt.so");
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
