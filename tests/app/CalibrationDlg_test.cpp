/*
 * Tests CCalibrationDlg through a subclass whose shortcut resolution and destination-list dialog
 * each test can answer. The fixture holds three destinations in a fixed order, and a temporary
 * folder with two small image files and a folder whose name ends in .tif. The tests cover which
 * destination the dialog opens on, when OK is enabled, how image paths are checked when OK is
 * pressed, the browse dialog, the icon with the About box, and refilling the list after the
 * destination settings dialog. The scripted driver runs each dialog's handler while that dialog is
 * modal.
 */
#include "AppDialogTest.h"

#include "app/CalibrationDlg.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>

namespace {

using namespace varnex;

// Only the name, printer and address are set on the destination.
CServerInfo Destination(const char* name, const char* printer, const char* address) {
    CServerInfo d;
    d.SetDestinationName(name);
    d.SetPrinterName(printer);
    d.SetServerAddress(address);
    return d;
}

// The dialog with the program's shortcuts and destination list played by the test.
class CTestCalibrationDlg : public CCalibrationDlg {
public:
    using CCalibrationDlg::CCalibrationDlg;
    // When unset, ResolveShortcutTarget answers FALSE, which means the path is not a shortcut.
    std::function<BOOL(const CString&, CString&, BOOL&, BOOL&)> shortcuts;
    std::function<INT_PTR(const CString&, CString&)> destinationList;

protected:
    BOOL ResolveShortcutTarget(const CString& path, CString& target, BOOL& isFolder, BOOL& isDriveRoot,
                               BOOL& other) override {
        // other is always cleared, because the test's function has no parameter for it.
        other = FALSE;
        return shortcuts ? shortcuts(path, target, isFolder, isDriveRoot) : FALSE;
    }
    INT_PTR RunDestinationListDialog(const CString& current, CString& chosen) override {
        // Without a function the list dialog acts as if the user cancelled it.
        return destinationList ? destinationList(current, chosen) : IDCANCEL;
    }
};

class CalibrationDlgTest : public AppDialogTest {
protected:
    void SetUp() override {
        AppDialogTest::SetUp();
        // The indexes 0, 1 and 2 are used by the cases below; "ABC" comes before "AB", so a prefix
        // match on "AB" would land on index 0, which the exact-name case rules out.
        destinations.Add(Destination("ABC", "ZT-A140 Proof", "10.0.0.8"));    // model kind 8
        destinations.Add(Destination("AB", "ZT-A130 Press", "10.0.0.4"));     // model kind 4
        destinations.Add(Destination("Other", "ZT-B220 Server", "10.0.0.9")); // model kind 512
        target = folder.Write("images/target.tif", "II*\0target");
        sheet = folder.Write("images/sheet.tif", "II*\0sheet");
        // A folder named like an image, so the path exists but is not a file.
        std::filesystem::create_directories(folder / "images/folder.tif");
    }

    hv::testing::TempFolder folder;
    CServerInfoArray destinations;
    CPrintSetting settings;
    std::string target, sheet;
};

// An exact name before a prefix, the first destination for a name none answers to, and nothing for an
// empty name (the user chooses).
TEST_F(CalibrationDlgTest, OpensOnTheDestinationOfExactlyThatNameWithTheGroupsOff) {
    // The name is given to both the settings and the dialog; selected is the expected index in the
    // combo, and address is the text expected beside it.
    struct Case {
        const char* name;
        int selected;
        const char* address;
    } cases[] = {{"AB", 1, "10.0.0.4"},  {"ABC", 0, "10.0.0.8"},     {"ab", 1, "10.0.0.4"},
                 {"oth", 2, "10.0.0.9"}, {"Nowhere", 0, "10.0.0.8"}, {"", -1, "送信先未設定"}};
    // As the cases show, "ab" matches "AB" whatever the case, "oth" picks "Other" by prefix, an
    // unknown name picks index 0, and an empty name selects nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetDestinationName(c.name);
        CTestCalibrationDlg dlg(&settings, &destinations, c.name);
        ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
            auto* combo = static_cast<CComboBox*>(w.Wnd(IDC_CALIB_DESTINATION));
            ASSERT_EQ(combo->GetCount(), 3);
            EXPECT_EQ(combo->GetCurSel(), c.selected);
            EXPECT_EQ(w.TextUtf8(IDC_CALIB_ADDRESS), c.address);
            // No image box is ticked, so each path field, each browse button and OK stay disabled.
            for (int id :
                 {IDC_CALIB_TARGET_PATH, IDC_CALIB_TARGET_BROWSE, IDC_CALIB_SHEET_PATH, IDC_CALIB_SHEET_BROWSE})
                EXPECT_FALSE(w.IsEnabled(id)) << id;
            EXPECT_FALSE(w.IsEnabled(IDOK));
            EXPECT_TRUE(w.IsEnabled(IDC_CALIB_DESTINATION));
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Even after Cancel, the settings take the name of the selected destination: "Nowhere"
        // becomes "ABC", while an empty name stays empty.
        EXPECT_EQ(Utf8(settings.GetDestinationName()),
                  c.selected < 0 ? "" : Utf8(destinations[c.selected].GetDestinationName()));
        // No box was ticked, so the record asks to send neither image.
        EXPECT_EQ(dlg.GetCalibrationRecord().sendTarget, 0);
        EXPECT_EQ(dlg.GetCalibrationRecord().sendSheet, 0);
    }
}

TEST_F(CalibrationDlgTest, WithoutDestinationsNothingCanBeSent) {
    CServerInfoArray none;
    settings.SetDestinationName("AB");
    CTestCalibrationDlg dlg(&settings, &none, "AB");
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        // With an empty list the combo is disabled, and OK stays off even with a ticked image and
        // a path.
        EXPECT_FALSE(w.IsEnabled(IDC_CALIB_DESTINATION));
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_ADDRESS), "送信先未設定");
        w.Click(IDC_CALIB_TARGET_CHECK);
        w.SetText(IDC_CALIB_TARGET_PATH, target);
        EXPECT_FALSE(w.IsEnabled(IDOK));
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Nothing could be chosen, so the settings keep "AB".
    EXPECT_EQ(Utf8(settings.GetDestinationName()), "AB");
}

TEST_F(CalibrationDlgTest, SendNeedsACalibratingPrinterATickedImageAndItsPath) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        // The steps run in order and each step's expected state of OK depends on what the steps
        // before it left.
        struct Step {
            const char* what;
            std::function<void()> act;
            bool send;
        } steps[] = {
            {"target ticked, no path", [&] { w.Click(IDC_CALIB_TARGET_CHECK); }, false},
            {"target path typed", [&] { w.SetText(IDC_CALIB_TARGET_PATH, "/img/t.tif"); }, true},
            {"model kind 8 chosen", [&] { w.Select(IDC_CALIB_DESTINATION, 0); }, false},
            {"model kind 512 chosen", [&] { w.Select(IDC_CALIB_DESTINATION, 2); }, false},
            {"model kind 4 again", [&] { w.Select(IDC_CALIB_DESTINATION, 1); }, true},
            {"sheet ticked, no path", [&] { w.Click(IDC_CALIB_SHEET_CHECK); }, false},
            {"sheet path typed", [&] { w.SetText(IDC_CALIB_SHEET_PATH, "/img/s.tif"); }, true},
            {"target path cleared", [&] { w.SetText(IDC_CALIB_TARGET_PATH, ""); }, false},
            {"target unticked", [&] { w.Click(IDC_CALIB_TARGET_CHECK); }, true},
            {"sheet unticked", [&] { w.Click(IDC_CALIB_SHEET_CHECK); }, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            // OK is on exactly when index 1 is chosen, at least one box is ticked and every ticked
            // box has a path.
            EXPECT_EQ(w.IsEnabled(IDOK), step.send);
        }
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_ADDRESS), "10.0.0.4");
        // Unticking a box disables its path field and browse button again.
        EXPECT_FALSE(w.IsEnabled(IDC_CALIB_TARGET_PATH));
        EXPECT_FALSE(w.IsEnabled(IDC_CALIB_SHEET_BROWSE));
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Utf8(settings.GetDestinationName()), "AB");
}

TEST_F(CalibrationDlgTest, SendRefusesAPathThatIsNoFileAndTakesValidOnesIntoTheRecord) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_CALIB_TARGET_CHECK);
        w.Click(IDC_CALIB_SHEET_CHECK);
        // The first OK fails on the folder path; the dialog stays open after a message box.
        w.SetText(IDC_CALIB_TARGET_PATH, folder / "images/folder.tif");
        w.SetText(IDC_CALIB_SHEET_PATH, sheet);
        w.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        w.SetText(IDC_CALIB_TARGET_PATH, target);
        // The second OK fails on the missing sheet file.
        w.SetText(IDC_CALIB_SHEET_PATH, folder / "images/missing.tif");
        w.Click(IDOK);
        EXPECT_TRUE(::IsWindowVisible(w.Handle()));
        w.SetText(IDC_CALIB_SHEET_PATH, sheet);
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // One box for each failed OK, in order, each naming the image whose path was bad.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Gray Scale Target画像ファイルに不正なパスが指定されています。",
                              "キャリブレーションシート画像ファイルに不正なパスが指定されています。",
                          }));
    for (const auto& box : ui.MessageBoxes())
        EXPECT_EQ(box.Icon(), 0u);
    const CalibrationRecord& record = dlg.GetCalibrationRecord();
    EXPECT_EQ(record.sendTarget, 1);
    // Plain files go into the record unchanged.
    EXPECT_EQ(record.targetPath.str(), target);
    EXPECT_EQ(record.sendSheet, 1);
    EXPECT_EQ(record.sheetPath.str(), sheet);
    EXPECT_EQ(Utf8(dlg.GetDestinationName()), "AB");
}

TEST_F(CalibrationDlgTest, BrowseFillsThePathFromTheOpenFileDialog) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    // The answers are used in order: the first browse gets target, the second is cancelled and the
    // third gets sheet.
    ui.AnswerFileDialog({target}).CancelFileDialog().AnswerFileDialog({sheet});
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_CALIB_TARGET_CHECK);
        w.Click(IDC_CALIB_TARGET_BROWSE);
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_TARGET_PATH), target);
        EXPECT_TRUE(w.IsEnabled(IDOK));
        w.Click(IDC_CALIB_TARGET_BROWSE); // cancelled: the path stays
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_TARGET_PATH), target);
        w.Click(IDC_CALIB_SHEET_CHECK);
        w.Click(IDC_CALIB_SHEET_BROWSE);
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_SHEET_PATH), sheet);
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_TARGET_PATH), target);
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The cancelled request counts too, which makes three.
    ASSERT_EQ(ui.FileDialogs().size(), 3u);
    const hv::ui::FileDialogRequest& request = ui.FileDialogs()[0];
    EXPECT_TRUE(request.open);
    // The first request is an Open dialog with the read-only box hidden and two filters, TIFF and
    // all files.
    EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(Utf8(request.filters[0].first), "TIFF (*.tif;*.tiff)");
    EXPECT_EQ(Utf8(request.filters[0].second), "*.tif;*.tiff");
    EXPECT_EQ(Utf8(request.filters[1].first), "すべてのファイル (*.*)");
    EXPECT_EQ(dlg.GetCalibrationRecord().targetPath.str(), target);
    EXPECT_EQ(dlg.GetCalibrationRecord().sheetPath.str(), sheet);
}

TEST_F(CalibrationDlgTest, IconOpensTheAboutDialog) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        // Clicking the icon opens the About box modally; its handler, registered below, clicks OK,
        // and then this handler goes on to click Cancel.
        w.Click(IDC_CALIB_ICON);
        w.Click(IDCANCEL);
    });
    bool aboutShown = false;
    ui.OnDialog(IDD_ABOUTBOX, [&](hv::ui::ScriptedWindow& w) {
        aboutShown = true;
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(aboutShown);
    // Both scripted handlers must have run.
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(CalibrationDlgTest, IconShowsTheFirstCellOfItsStripCentred) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        HWND icon = w.Item(IDC_CALIB_ICON);
        CRect client;
        ::GetClientRect(icon, &client);
        std::vector<hv::ui::DrawOp> ops = hv::ui::PaintWindow(icon);
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].resource, UINT(IDB_CALIBRATION_ICON));
        EXPECT_EQ(ops[0].cell, 0);
        // The image is drawn with RGB(255, 0, 255) as its key colour.
        EXPECT_EQ(ops[0].key, RGB(255, 0, 255));
        // The 16 × 16 cell is centred: in a 32 × 24 client area, x = 8 and y = 4.
        const int x = (client.Width() - 16) / 2, y = (client.Height() - 16) / 2;
        EXPECT_EQ(CRect(ops[0].rect), CRect(x, y, x + 16, y + 16));
        w.Click(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CalibrationDlgTest, DestinationSettingsRefillTheListAndChooseTheDialogsAnswer) {
    CTestCalibrationDlg dlg(&settings, &destinations, "ABC");
    CString askedWith;
    // The fake list dialog records the name it was given, adds a fourth destination and answers it
    // as chosen.
    dlg.destinationList = [&](const CString& current, CString& chosen) -> INT_PTR {
        askedWith = current;
        destinations.Add(Destination("New", "ZT-A160 Room", "10.0.0.32")); // model kind 32
        chosen = "New";
        return IDOK;
    };
    ui.OnDialog(IDD_CALIBRATION, [&](hv::ui::ScriptedWindow& w) {
        w.Click(IDC_CALIB_SHEET_CHECK);
        w.SetText(IDC_CALIB_SHEET_PATH, sheet);
        // The dialog opens on "ABC" (index 0), which keeps OK off even with the sheet ticked and
        // its path set.
        EXPECT_FALSE(w.IsEnabled(IDOK)); // model kind 8
        w.Click(IDC_CALIB_DESTINATION_SETTINGS);
        auto* combo = static_cast<CComboBox*>(w.Wnd(IDC_CALIB_DESTINATION));
        // The combo is refilled from the changed list, with "New" selected at index 3; the address
        // and OK follow that choice.
        ASSERT_EQ(combo->GetCount(), 4);
        EXPECT_EQ(combo->GetCurSel(), 3);
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_ADDRESS), "10.0.0.32");
        EXPECT_EQ(w.TextUtf8(IDC_CALIB_SHEET_PATH), sheet); // the other fields are kept
        EXPECT_TRUE(w.IsEnabled(IDOK));
        w.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The list dialog was opened with the name the calibration dialog started on.
    EXPECT_EQ(Utf8(askedWith), "ABC");
    EXPECT_EQ(Utf8(settings.GetDestinationName()), "New");
    EXPECT_EQ(Utf8(dlg.GetDestinationName()), "New");
}

TEST_F(CalibrationDlgTest, ValidImageFilesAreFilesOrShortcutsToUsableFiles) {
    CTestCalibrationDlg dlg(&settings, &destinations, "AB");
    const std::string link = folder.Write("images/link.tif", "shortcut");
    struct Case {
        std::string path;
        const char* resolvesTo; // nullptr: no shortcut
        bool folder, driveRoot;
        bool valid;
        std::string after;
    } cases[] = {
        {target, nullptr, false, false, true, target},
        {folder / "images/t*.tif", nullptr, false, false, true, folder / "images/t*.tif"}, // a pattern of a file
        {folder / "images/*.tif", nullptr, false, false, false, ""}, // its first match is the folder
        {folder / "images/folder.tif", nullptr, false, false, false, ""},
        {folder / "images/missing.tif", nullptr, false, false, false, ""},
        {"", nullptr, false, false, false, ""},
        {link, "/img/real.tif", false, false, true, "/img/real.tif"},
        {link, "/img", true, false, false, ""},
        {link, "C:\\", false, true, false, ""},
    };
    // Every case runs on the same dialog; its path is checked directly through ValidateImageFile.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.resolvesTo ? std::string(" -> ") + c.resolvesTo : ""));
        // The lambda captures c by reference and is replaced on each pass, so each case sees only
        // its own answer.
        dlg.shortcuts = [&](const CString&, CString& out, BOOL& isFolder, BOOL& isRoot) -> BOOL {
            if (!c.resolvesTo)
                return FALSE;
            out = c.resolvesTo;
            isFolder = c.folder;
            isRoot = c.driveRoot;
            return TRUE;
        };
        CString path(c.path.c_str());
        // ValidateImageFile may rewrite path in place: a shortcut is replaced by its target, and
        // the text is compared only for valid cases.
        EXPECT_EQ(dlg.ValidateImageFile(path), c.valid ? TRUE : FALSE);
        if (c.valid) {
            EXPECT_EQ(path.str(), c.after);
        }
    }
}

} // namespace
