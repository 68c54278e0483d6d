#include "app/KwdSaveDlg.h"
#include "app/VarnexApp.h"
#include "platform/base/module.h"
#include "platform/base/profile.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "tests/app/AppDialogTest.h"
#include "tests/support/TempFolder.h"

#include <memory>

namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

class KwdSave : public AppDialogTest {
protected:
    void SetUp() override {
        AppDialogTest::SetUp();
        app_ = std::make_unique<CVarnexApp>();
        app_->SetProfileName(Ini().c_str(), true);
        app_->m_strUserFilePath = (tmp_ / "settings/HV_Varnex.vxC").c_str();
    }
    void TearDown() override {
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
        return {result, dialog.m_nDirect, dialog.m_nOrder};
    }

    hv::testing::TempFolder tmp_{false};
    std::unique_ptr<CVarnexApp> app_;
};

TEST_F(KwdSave, WithoutIniValuesItStartsBesideTheUserSettingsAndSendsDirectly) {
    ui.AnswerFileDialog({tmp_ / "docs/first.vxC"}, 0, [](ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_KWDSAVE_DIRECT), BST_CHECKED);
        EXPECT_EQ(w.Check(IDC_KWDSAVE_ORDER), BST_UNCHECKED);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_KWDSAVE_ORDER)));
    });
    const Outcome outcome = Run();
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

TEST_F(KwdSave, CancelWritesNothingAndTheNextDialogStartsInTheChosenFolder) {
    ::WritePrivateProfileString("Settings", "FILESAVEPATH", (tmp_ / "old/").c_str(), Ini().c_str());
    ::WritePrivateProfileString("Settings", "DIRECT", "0", Ini().c_str());
    ::WritePrivateProfileString("Settings", "ORDER", "1", Ini().c_str());
    ui.CancelFileDialog();
    EXPECT_EQ(Run().result, 0);
    EXPECT_EQ(Value("FILESAVEPATH"), tmp_ / "old/");
    EXPECT_EQ(Value("DIRECT"), "0");
    EXPECT_EQ(Value("ORDER"), "1");

    ui.AnswerFileDialog({tmp_ / "other/b.vxC"}, 0, [](ScriptedWindow& w) {
        EXPECT_EQ(w.Check(IDC_KWDSAVE_DIRECT), BST_UNCHECKED);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_KWDSAVE_ORDER)));
    });
    EXPECT_EQ(Run().result, 1);
    ui.CancelFileDialog();
    Run();
    ASSERT_EQ(ui.FileDialogs().size(), 3u);
    EXPECT_EQ(Utf8(ui.FileDialogs()[0].initialDir), tmp_ / "old/");
    EXPECT_EQ(Utf8(ui.FileDialogs()[2].initialDir), tmp_ / "other/");
}

} // namespace
