#pragma once
// Common fixture of the application-shell dialog tests: the program's resources registered, a
// scripted user, and an empty window table at the end.

#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_About.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AppDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        varnex::RegisterAboutCalibrationResources();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetAppName(Sjis("Varnex"));
    }
    void TearDown() override { hv::ui::ResetWindowTableForTesting(); }

    static std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8); }
    static std::string Utf8(const CString& s) { return cp932::ToUtf8(s.view()); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.MessageBoxes())
            texts.push_back(box.TextUtf8());
        return texts;
    }
    // The window's rectangle in its parent's client coordinates.
    static CRect PlaceInParent(HWND hwnd) {
        CRect r;
        ::GetWindowRect(hwnd, &r);
        ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
        return r;
    }

    hv::ui::ScriptedDriver ui;
};
