/*
 * Drives the file, folder and colour common dialogs through the fixture's scripted `ui` driver.
 * Each test queues answers before `DoModal`: chosen paths, a filter index, a cancel, message-box
 * replies, or a callback run on the dialog window. It then checks what the dialog returned and
 * what the driver recorded about the request. `SetUp` writes three real files into a temporary
 * folder, so `OFN_FILEMUSTEXIST` and overwrite prompts see existing names. Queued answers are used
 * in order, and a `DoModal` that finds none left throws `DriverError`. A second part registers an
 * extension template for a save dialog and reads its two check boxes back after the window has
 * closed.
 */
#include "tests/support/TempFolder.h"
#include "uitest.h"

namespace {

class CommonDialogTest : public UiTest {
protected:
    // Each file holds one byte; the third name is non-ASCII, so the multi-selection result and the
    // `Sjis`/`Utf8` round trips are exercised with it.
    void SetUp() override {
        for (const char* name : {"a.pdf", "b.ps", "長い名前.tif"})
            dir.Write(name, "x");
    }
    // Full path of a file in the temporary folder as a std::string; dialog results go through
    // `Utf8` before they are compared with it.
    std::string Path(const char* name) const { return dir / name; }
    hv::testing::TempFolder dir;
};

TEST_F(CommonDialogTest, OpenWithMultipleSelectionHandsBackEveryPathInOrder) {
    // The filter string pairs display text and pattern with '|' and ends with '||'; its two pairs
    // reappear below split apart in `request.filters`.
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    Sjis("すべてのファイル (*.*)|*.*|PDF (*.pdf)|*.pdf||").c_str());
    // `folder` must outlive `DoModal`, since `lpstrInitialDir` keeps only the pointer from
    // `c_str`.
    std::string folder = Sjis(dir.Path());
    dlg.m_ofn.lpstrInitialDir = folder.c_str();
    // The paths come in an order unlike their names, so the result must preserve the given order;
    // index 2 selects the PDF pair, since `nFilterIndex` counts from 1.
    ui.AnswerFileDialog({Path("b.ps"), Path("長い名前.tif"), Path("a.pdf")}, 2);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    std::vector<std::string> got;
    // `GetStartPosition` gives a null `POSITION` when nothing was chosen; `GetNextPathName`
    // advances `pos` and nulls it after the last path, which ends the loop.
    for (POSITION pos = dlg.GetStartPosition(); pos;)
        got.push_back(Utf8(dlg.GetNextPathName(pos)));
    EXPECT_EQ(got, (std::vector<std::string>{Path("b.ps"), Path("長い名前.tif"), Path("a.pdf")}));
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    const auto& request = ui.FileDialogs()[0];
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(Utf8(request.filters[0].first), "すべてのファイル (*.*)");
    EXPECT_EQ(request.filters[1].second, "*.pdf");
    // The driver records the initial folder as the dialog received it, converted text included, so
    // it is compared with `folder` rather than `dir.Path()`.
    EXPECT_EQ(request.initialDir, folder.c_str());

    // One file: its full path; the name parts as the class library gives them.
    CFileDialog single(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    ui.AnswerFileDialog({Path("a.pdf")});
    ASSERT_EQ(single.DoModal(), IDOK);
    EXPECT_EQ(Utf8(single.GetPathName()), Path("a.pdf"));
    // For a.pdf the parts are: name a.pdf, extension pdf without the dot, title a without the
    // extension.
    EXPECT_EQ(single.GetFileName(), "a.pdf");
    EXPECT_EQ(single.GetFileExt(), "pdf");
    EXPECT_EQ(single.GetFileTitle(), "a");
}

TEST_F(CommonDialogTest, SelectionLargerThanTheBufferEndsAsCancelled) {
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    std::vector<std::string> many;
    // Sixty full paths overflow the file-name buffer `m_ofn` has by default; `DoModal` then
    // answers `IDCANCEL` and `CommDlgExtendedError` reports `FNERR_BUFFERTOOSMALL`.
    for (int i = 0; i < 60; ++i)
        many.push_back(Path("a.pdf"));
    ui.AnswerFileDialog(many);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);

    // The same dialog object can run again after the overflow; a scripted cancel also yields
    // `IDCANCEL`.
    ui.CancelFileDialog();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CFileDialog existing(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST);
    ui.AnswerFileDialog({Path("missing.pdf")}); // a user cannot confirm a file that is not there
    // The driver refuses this answer with an exception rather than an `IDCANCEL`, so a script
    // cannot choose a file `OFN_FILEMUSTEXIST` would reject.
    EXPECT_THROW(existing.DoModal(), hv::ui::DriverError);
}

TEST_F(CommonDialogTest, SaveAddsTheDefaultExtensionAndAsksBeforeOverwriting) {
    // With default extension pdf, a name typed without an extension gets .pdf appended, and
    // `OFN_OVERWRITEPROMPT` asks Yes/No when the resulting file exists.
    CFileDialog dlg(FALSE, "pdf", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
    ui.AnswerFileDialog({Path("a")}).AnswerMessageBox(IDNO); // a.pdf exists: No, choose again
    ui.AnswerFileDialog({Path("new")});
    // This one `DoModal` uses both file answers: after No the dialog is shown again and takes new,
    // which does not exist, so only one box appears.
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Utf8(dlg.GetPathName()), Path("new.pdf"));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "a.pdf は既に存在します。\n上書きしますか?");
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons(), MB_YESNO);

    // b.ps exists and keeps its own extension, so the prompt appears again; Yes accepts the file.
    ui.AnswerFileDialog({Path("b.ps")}).AnswerMessageBox(IDYES);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Utf8(dlg.GetPathName()), Path("b.ps")); // an extension of its own stays
    // Every queued answer, including both message-box replies, was consumed.
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(CommonDialogTest, FolderAndColourPickers) {
    CString folder = "unchanged";
    ui.CancelFolderDialog();
    // On cancel `BrowseForFolderPath` returns FALSE and leaves the output string untouched.
    EXPECT_FALSE(BrowseForFolderPath(nullptr, "title", "/tmp", folder));
    EXPECT_EQ(folder, "unchanged");
    ui.AnswerFolderDialog("/data/フォルダ");
    EXPECT_TRUE(BrowseForFolderPath(nullptr, "title", "/tmp", folder));
    EXPECT_EQ(Utf8(folder), "/data/フォルダ");

    // The initial colour is replaced by the scripted one only on `IDOK`.
    CColorDialog colour(RGB(1, 2, 3));
    ui.AnswerColorDialog(RGB(200, 100, 50));
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(200, 100, 50));
    ui.CancelColorDialog();
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    EXPECT_THROW(colour.DoModal(), hv::ui::DriverError); // no answer scripted
}

} // namespace

namespace {

// A save dialog extended by two check boxes, the second enabled only while the first is ticked.
class CExtendedSaveDlg : public CFileDialog {
public:
    // Template 185 is the one registered in the test below; its ids 25600 and 25601 are the two
    // check boxes, and vxC is the default extension.
    CExtendedSaveDlg() : CFileDialog(FALSE, "vxC", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT) {
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(185);
    }
    // `direct` and `order` carry the box states both ways: put into the boxes at init and read
    // back on destroy, so they remain readable after `DoModal` has ended the window.
    int direct = 1;
    int order = 0;
    BOOL OnInitDialog() override {
        // After the base class, the boxes are set from the members and 25601 is enabled only when
        // `direct` is non-zero.
        CFileDialog::OnInitDialog();
        CheckDlgButton(25600, direct);
        CheckDlgButton(25601, order);
        GetDlgItem(25601)->EnableWindow(direct);
        return TRUE;
    }
    // Runs on clicks of 25600 (see the message map) and enables 25601 to match the new state;
    // 25601 keeps its tick while disabled.
    void OnDirect() {
        direct = IsDlgButtonChecked(25600);
        GetDlgItem(25601)->EnableWindow(direct);
    }
    // The boxes are read before the base class handles `WM_DESTROY`, while the controls still
    // exist.
    void OnDestroy() {
        direct = IsDlgButtonChecked(25600);
        order = IsDlgButtonChecked(25601);
        CFileDialog::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExtendedSaveDlg, CFileDialog)
ON_BN_CLICKED(25600, &CExtendedSaveDlg::OnDirect)
ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST_F(CommonDialogTest, ExtensionTemplateControlsAreThereForTheUser) {
    // An extension template as a child control (`WS_CHILD`, `DS_CONTROL`) holding the two auto
    // check boxes with the ids the dialog class uses.
    static const hv::DialogTemplate kExtension[] = {
        {185,
         "",
         WS_CHILD | DS_CONTROL,
         0,
         0,
         200,
         30,
         "MS UI Gothic",
         9,
         {{25600, WC_BUTTON, "設定ウィンドウを出さずに印刷", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 2, 180, 10},
          {25601, WC_BUTTON, "印刷順番設定ウィンドウを出さずに印刷", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 15, 180, 10}}}};
    // Registers the template for module uitest and language JPN, then makes that module the
    // resource source so id 185 resolves.
    hv::RegisterDialogTemplates("uitest", "JPN", kExtension);
    hv::SetResourceModule("uitest");

    CExtendedSaveDlg dlg;
    // Filter index 0 and a callback run on the open dialog: 25601 gets ticked, then 25600, ticked
    // at start since `direct` is 1, is unticked.
    ui.AnswerFileDialog({Path("settings")}, 0, [](hv::ui::ScriptedWindow& w) {
        w.Click(25601);
        w.Click(25600); // unticking the first disables the second, which keeps its tick
        EXPECT_FALSE(::IsWindowEnabled(w.Item(25601)));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The default extension vxC is appended to settings.
    EXPECT_EQ(Utf8(dlg.GetPathName()), Path("settings.vxC"));
    // These are the values `OnDestroy` read: the first box unticked, the second still ticked
    // though disabled.
    EXPECT_EQ(dlg.direct, 0);
    EXPECT_EQ(dlg.order, 1);
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

} // namespace
