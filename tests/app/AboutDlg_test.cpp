/*
 * Tests the About dialog under the shared dialog fixture, with the program's version resource and
 * module name registered. The version text comes from the version resource of the module named as
 * the program, or from a built-in text when no resource is registered under that name. The layout
 * test opens the dialog over a parent window, and the scripted handler checks its size, its
 * centring, the picture and both text lines before clicking OK. The last test clears the images
 * and checks that the dialog still opens and closes.
 */
#include "AppDialogTest.h"

#include "app/AboutDlg.h"
#include "platform/base/module.h"
#include "platform/ui/paint.h"
#include "resources/VarnexVersion.h"

namespace {

class AboutDlgTest : public AppDialogTest {
protected:
    void SetUp() override {
        AppDialogTest::SetUp();
        // With the version registered under the program's module name, GetVersionText finds
        // kFileVersion.
        varnex::RegisterVarnexVersion();
        hv::SetProgramModuleName(varnex::kModuleName);
    }
    void TearDown() override {
        // Cleared so that later tests do not resolve this module name.
        hv::SetProgramModuleName("");
        AppDialogTest::TearDown();
    }
};

TEST_F(AboutDlgTest, VersionTextIsTheProgramsFileVersionOrTheBuiltInOne) {
    EXPECT_EQ(Utf8(CAboutDlg().GetVersionText()), std::string("Version ") + varnex::kFileVersion);

    hv::VersionResource other;
    // The FileVersion string is shown exactly as stored, spaces included.
    other.strings = {{"FileVersion", "7. 0. 0. 22"}};
    hv::RegisterVersionResource("HV_OtherBuild", other);
    hv::SetProgramModuleName("HV_OtherBuild");
    EXPECT_EQ(Utf8(CAboutDlg().GetVersionText()), "Version 7. 0. 0. 22");

    // No resource is registered under this name, so the built-in "1.2.0" is used.
    hv::SetProgramModuleName("HV_NoVersionResource");
    EXPECT_EQ(Utf8(CAboutDlg().GetVersionText()), "Version 1.2.0");
}

TEST_F(AboutDlgTest, LaysItselfOutAroundThePictureCentredOverItsParent) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 100, 50, 1200, 900, nullptr, nullptr));
    CAboutDlg about(&parent);
    // The handler runs while the dialog is modal; its click on OK is what makes DoModal return
    // IDOK.
    ui.OnDialog(varnex::IDD_ABOUTBOX, [&](hv::ui::ScriptedWindow& w) {
        HWND dlg = w.Handle();
        CString caption;
        CWnd::FromHandle(dlg)->GetWindowText(caption);
        EXPECT_EQ(Utf8(caption), "バージョン情報");
        CRect client, window;
        ::GetClientRect(dlg, &client);
        ::GetWindowRect(dlg, &window);
        // The client area takes the picture's size of 640 by 490.
        EXPECT_EQ(client.Width(), 640);
        EXPECT_EQ(client.Height(), 490);
        // Centred with the template's size (427 x 327 dialog units of a 9-point font), before
        // it was made to fit the picture.
        const int frameX = window.Width() - client.Width();
        const int frameY = window.Height() - client.Height();
        // Dialog units become pixels at 6 per 4 horizontally and 12 per 8 vertically: 427 × 6 / 4
        // = 640.5 and 327 × 12 / 8 = 490.5, each rounded by MulDiv.
        const int oldWidth = ::MulDiv(427, 6, 4) + frameX;
        const int oldHeight = ::MulDiv(327, 12, 8) + frameY;
        // With an old width w, left = 100 + (1200 - w) / 2, which is the parent's left edge plus
        // half the spare width.
        EXPECT_EQ(window.left, 100 + (1200 - oldWidth) / 2);
        EXPECT_EQ(window.top, 50 + (900 - oldHeight) / 2);

        HWND picture = w.Item(varnex::IDC_ABOUT_PICTURE);
        EXPECT_EQ(PlaceInParent(picture), CRect(0, 0, 640, 490));
        std::vector<hv::ui::DrawOp> ops = hv::ui::PaintWindow(picture);
        // The picture paints as a single image op that covers its whole client area.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, hv::ui::DrawOp::Image);
        EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 640, 490));
        ASSERT_NE(ops[0].pixels, nullptr);
        EXPECT_EQ(ops[0].pixels->width, 640);
        EXPECT_EQ(ops[0].pixels->height, 490);

        // Each line: its text in its font, white on the picture, sized to its text at its place.
        struct Line {
            int id;
            std::string text;
            LONG height;
            POINT at;
        } lines[] = {
            {varnex::IDC_ABOUT_VERSION, std::string("Version ") + varnex::kFileVersion, -19, {27, 297}},
            {varnex::IDC_ABOUT_SECOND_LINE, "Copyright (C) Halvern. All rights reserved.", -16, {27, 423}},
        };
        for (const Line& line : lines) {
            SCOPED_TRACE(line.text);
            HWND item = w.Item(line.id);
            EXPECT_EQ(w.TextUtf8(line.id), line.text);
            LOGFONT lf;
            ASSERT_TRUE(::GetObject(reinterpret_cast<HFONT>(::SendMessage(item, WM_GETFONT, 0, 0)), sizeof lf, &lf));
            EXPECT_EQ(lf.lfHeight, line.height);
            EXPECT_STREQ(lf.lfFaceName, "Arial");
            EXPECT_EQ(lf.lfWeight, FW_NORMAL);
            CRect place = PlaceInParent(item);
            const LONG charWidth = (-line.height + 1) / 2; // the model's metrics of that font
            EXPECT_EQ(place, CRect(line.at.x, line.at.y, line.at.x + LONG(line.text.size()) * charWidth,
                                   line.at.y - line.height));
            // A hollow brush, transparent background and white text let the picture show behind
            // each line.
            hv::ui::ControlColors colors = hv::ui::QueryControlColors(item);
            EXPECT_TRUE(colors.set);
            EXPECT_TRUE(colors.hollow);
            EXPECT_TRUE(colors.transparent);
            EXPECT_EQ(colors.text, RGB(255, 255, 255));
        }

        CRect ok = PlaceInParent(w.Item(IDOK));
        // OK sits 15 pixels in from the right and bottom edges of the 640 × 490 client area.
        EXPECT_EQ(ok.right, 640 - 15);
        EXPECT_EQ(ok.bottom, 490 - 15);
        EXPECT_GT(ok.Width(), 0);
        w.Click(IDOK);
    });
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_TRUE(ui.AllStepsUsed());
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(AboutDlgTest, WithoutItsPictureTheDialogStillOpensAndCloses) {
    CAboutDlg about;
    // With the images cleared before DoModal, the picture has nothing to draw.
    hv::ClearImagesForTesting();
    ui.OnDialog(varnex::IDD_ABOUTBOX, [&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(hv::ui::PaintWindow(w.Item(varnex::IDC_ABOUT_PICTURE)).empty());
        // Escape ends the dialog with IDCANCEL.
        w.Escape();
    });
    EXPECT_EQ(about.DoModal(), IDCANCEL);
}

} // namespace
