/*
 * Tests CKwdSaveDlg, the save dialog for a settings file with the ticks "direct" and "order", run
 * as the job window runs it. Each test gets a CVarnexApp whose profile is an ini file in a
 * temporary folder, with both settings paths in its settings folder. ui answers or cancels each
 * file dialog in turn and records it. The tests read the folder and ticks a dialog starts with,
 * and the FILESAVEPATH, DIRECT and ORDER values written to the ini on OK. They also check that the
 * program's own settings file is refused before any overwrite question.
 */
#include "app/KwdSaveDlg.h"
#include "app/VarnexApp.h"
#include "platform/base/module.h"
#include "platform/base/profile.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "tests/app/AppDialogTest.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

class KwdSave : public AppDialogTest {
protected:
    // A fresh app per test points the profile at the temporary ini and both settings paths at
    // settings/HV_Varnex.vxC below it.
    void SetUp() override {
        AppDialogTest::SetUp();
        app_ = std::make_unique<CVarnexApp>();
        app_->SetProfileName(Ini().c_str(), true);
        app_->m_strUserFilePath = (tmp_ / "settings/HV_Varnex.vxC").c_str();
        app_->m_strOwnSettingsFilePath = app_->m_strUserFilePath;
    }
    void TearDown() override {
        // The app is destroyed before the module name is cleared and the base fixture ends.
        app_.reset();
        hv::SetProgramModuleName("");
        AppDialogTest::TearDown();
    }
    std::string Ini() const { return tmp_ / "HV_Varnex.ini"; }
    std::string Value(const char* key) const {
        char buffer[300] = {};
        ::GetPrivateProfileString("Settings", key, "<none>", buffer, sizeof buffer, Ini().c_str());
        return buffer;
    }
    // Runs the dialog as the job window does; answers DoModal and the dialog's flags.
    struct Outcome {
        INT_PTR result;
        int direct;
        int order;
    };
    Outcome Run() {
        CKwdSaveDlg dialog(FALSE, "vxC", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Varnex (*.vxC)|*.vxC|All (*.*)|*.*||");
        const INT_PTR result = dialog.DoModal();
        // The flags are read after DoModal returns; 1 means ticked.
        return {result, dialog.m_nDirect, dialog.m_nOrder};
    }

    hv::testing::TempFolder tmp_{false};
    std::unique_ptr<CVarnexApp> app_;
};

// With no ini values the dialog starts in the user settings file's folder, direct ticked, order
// unticked but enabled; OK writes the chosen file's folder with a trailing slash and both ticks.
TEST_F(KwdSave, WithoutIniValuesItStartsBesideTheUserSettingsAndSendsDirectly) {
    ui.AnswerFileDialog({tmp_ / "docs/first.vxC"}, 0, [](ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_KWDSAVE_DIRECT), BST_CHECKED);
        EXPECT_EQ(w.Check(IDC_KWDSAVE_ORDER), BST_UNCHECKED);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_KWDSAVE_ORDER)));
    });
    const Outcome outcome = Run();
    // DoModal gives 1 for OK and 0 for cancel here.
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.direct, 1);
    EXPECT_EQ(outcome.order, 0);
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(Utf8(ui.FileDialogs()[0].initialDir), tmp_ / "settings/");
    EXPECT_NE(ui.FileDialogs()[0].extension, nullptr);
    EXPECT_EQ(Value("FILESAVEPATH"), tmp_ / "docs/");
    EXPECT_EQ(Value("DIRECT"), "1");
    EXPECT_EQ(Value("ORDER"), "0");
}

// Order is ticked first, then direct unticked: order is disabled yet keeps its tick in the flags
// and the ini.
TEST_F(KwdSave, UntickingDirectDisablesOrderButKeepsItsTick) {
    ui.AnswerFileDialog({tmp_ / "docs/a.vxC"}, 0, [](ScriptedWindow& w) {
        w.Click(IDC_KWDSAVE_ORDER);
        w.Click(IDC_KWDSAVE_DIRECT);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_KWDSAVE_ORDER)));
        EXPECT_EQ(w.Check(IDC_KWDSAVE_ORDER), BST_CHECKED);
    });
    const Outcome outcome = Run();
    EXPECT_EQ(outcome.direct, 0);
    EXPECT_EQ(outcome.order, 1);
    EXPECT_EQ(Value("DIRECT"), "0");
    EXPECT_EQ(Value("ORDER"), "1");
}

// A cancel leaves all three preset values as they were.
TEST_F(KwdSave, CancelWritesNothingAndTheNextDialogStartsInTheChosenFolder) {
    ::WritePrivateProfileString("Settings", "FILESAVEPATH", (tmp_ / "old/").c_str(), Ini().c_str());
    ::WritePrivateProfileString("Settings", "DIRECT", "0", Ini().c_str());
    ::WritePrivateProfileString("Settings", "ORDER", "1", Ini().c_str());
    ui.CancelFileDialog();
    EXPECT_EQ(Run().result, 0);
    EXPECT_EQ(Value("FILESAVEPATH"), tmp_ / "old/");
    EXPECT_EQ(Value("DIRECT"), "0");
    EXPECT_EQ(Value("ORDER"), "1");

    // DIRECT=0 from the ini starts this dialog unticked with order disabled; its OK saves other/
    // as the folder.
    ui.AnswerFileDialog({tmp_ / "other/b.vxC"}, 0, [](ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_KWDSAVE_DIRECT), BST_UNCHECKED);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_KWDSAVE_ORDER)));
    });
    EXPECT_EQ(Run().result, 1);
    ui.CancelFileDialog();
    Run();
    // The third, cancelled dialog starts in other/, saved by the second.
    ASSERT_EQ(ui.FileDialogs().size(), 3u);
    EXPECT_EQ(Utf8(ui.FileDialogs()[0].initialDir), tmp_ / "old/");
    EXPECT_EQ(Utf8(ui.FileDialogs()[2].initialDir), tmp_ / "other/");
}

TEST_F(KwdSave, TheProgramsOwnSettingsFileIsRefusedUnderAnySpellingBeforeTheOverwriteQuestion) {
    // Symptom: the program's own settings file could be saved here with "send without the job window"
    // ticked, and every later start then sent at once with no window to untick it in. Symptom: the
    // user was first asked whether to overwrite it, and refused only after Yes.
    namespace fs = std::filesystem;
    // Each case gets its own root whose settings file holds "own", and prepare removes, moves or
    // links files first. The refused cases include a chosen file that the own settings path links
    // to, so both paths are compared after resolving links and "..".
    const struct Case {
        const char* name;
        std::function<void(const fs::path& root)> prepare; // root holds settings/HV_Varnex.vxC
        const char* chosen;                                // below root
        bool refused;
    } kCases[] = {
        {"the file itself", nullptr, "settings/HV_Varnex.vxC", true},
        {"the file before it exists", [](const fs::path& root) { fs::remove(root / "settings/HV_Varnex.vxC"); },
         "settings/HV_Varnex.vxC", true},
        {"through \"..\"", nullptr, "docs/../settings/HV_Varnex.vxC", true},
        {"through a link to it",
         [](const fs::path& root) { fs::create_symlink("../settings/HV_Varnex.vxC", root / "docs/link.vxC"); },
         "docs/link.vxC", true},
        {"through a link to its folder",
         [](const fs::path& root) { fs::create_directory_symlink(root / "settings", root / "alias"); },
         "alias/HV_Varnex.vxC", true},
        {"through a link to it before it exists",
         [](const fs::path& root) {
             fs::remove(root / "settings/HV_Varnex.vxC");
             fs::create_symlink("../settings/HV_Varnex.vxC", root / "docs/link.vxC");
         },
         "docs/link.vxC", true},
        {"the file the own one links to",
         [](const fs::path& root) {
             fs::rename(root / "settings/HV_Varnex.vxC", root / "docs/kept.vxC");
             fs::create_symlink(root / "docs/kept.vxC", root / "settings/HV_Varnex.vxC");
         },
         "docs/kept.vxC", true},
        {"another file beside it", nullptr, "settings/other.vxC", false},
        {"a file of the same name elsewhere", nullptr, "docs/HV_Varnex.vxC", false},
    };
    // Every overwrite question is answered Yes; one that came would break the count check below.
    ui.OnMessageBox("上書きしますか", IDYES).Repeat();
    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string folder = "case" + std::to_string(n++);
        const fs::path root = tmp_ / folder;
        fs::create_directories(root / "docs");
        tmp_.Write(folder + "/settings/HV_Varnex.vxC", "own");
        if (c.prepare)
            c.prepare(root);
        // The own path is set per case because prepare may have removed or linked its file;
        // DIRECT=1 then makes the first dialog start ticked.
        app_->m_strOwnSettingsFilePath = (root / "settings/HV_Varnex.vxC").c_str();
        ::WritePrivateProfileString("Settings", "DIRECT", "1", Ini().c_str());
        const std::size_t boxes = ui.MessageBoxes().size();
        const std::size_t dialogs = ui.FileDialogs().size();
        const std::string chosen = (root / c.chosen).string();
        const std::string instead = (root / "docs/instead.vxC").string();
        // The user unticks "send without the job window" the first time; the tick stays as left.
        ui.AnswerFileDialog({chosen}, 0, [](ScriptedWindow& w) { w.Click(IDC_KWDSAVE_DIRECT); });
        // A refused case needs a second answer, which checks that the untick from the first dialog
        // still holds.
        if (c.refused)
            ui.AnswerFileDialog({instead}, 0,
                                [](ScriptedWindow& w) { EXPECT_EQ(w.Check(IDC_KWDSAVE_DIRECT), BST_UNCHECKED); });
        const Outcome outcome = Run();
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.direct, 0);
        std::vector<std::string> refusals;
        for (std::size_t i = boxes; i < ui.MessageBoxes().size(); ++i)
            if (ui.MessageBoxes()[i].TextUtf8().find("上書きしますか") == std::string::npos)
                refusals.push_back(ui.MessageBoxes()[i].TextUtf8());
        // A refused case records two file dialogs, an accepted one only one.
        ASSERT_EQ(ui.FileDialogs().size() - dialogs, c.refused ? 2u : 1u);
        EXPECT_EQ(refusals.size() + boxes, ui.MessageBoxes().size()) << "an overwrite question came";
        if (!c.refused) {
            EXPECT_TRUE(refusals.empty());
            // Appending "" to a path adds the trailing separator that FILESAVEPATH carries.
            EXPECT_EQ(Value("FILESAVEPATH"), (fs::path(chosen).parent_path() / "").string());
            continue;
        }
        ASSERT_EQ(refusals.size(), 1u);
        // The refusal names the path as chosen, not as resolved.
        EXPECT_EQ(refusals[0], chosen + " は起動時に読み込まれる設定ファイルのため、設定ファイルの作成では保存できま"
                                        "せん。\n別のファイル名を指定してください。");
        // The second choice is made in the same dialog, which the refusal left open.
        EXPECT_EQ(Utf8(ui.FileDialogs()[dialogs + 1].initialDir), Utf8(ui.FileDialogs()[dialogs].initialDir));
        EXPECT_EQ(ui.FileDialogs()[dialogs + 1].extension, ui.FileDialogs()[dialogs].extension);
        // The folder saved is that of the second choice.
        EXPECT_EQ(Value("FILESAVEPATH"), (root / "docs/").string());
    }
}

} // namespace
