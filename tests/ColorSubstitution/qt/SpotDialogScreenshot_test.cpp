#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/qt/presenter.h"
#include "platform/ui/listview.h"
#include "tests/ColorSubstitution/FakeSpotColors.h"
#include "platform/ui/user.h"
#include "platform/ui/window.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <string>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

TEST(SpotDialogScreenshot, EditViewListsTheSubstitutionsOfItsText) {
    hv::testing::QtApp();
    spotsubst::InitializeLibrary();
    hv::qt::Presenter presenter;
    hv::ui::SetDriver(&presenter);
    LANGID language = 0x0411;
    ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&language), nullptr);

    CSpotColor spotColors;
    spotsubst::CEditParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(language, "A=B,C==c10 m20", &spotColors));
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_spot_substitution_dialog.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_EQ(dialog.GetResultText(), "A=B,C==C10M20Y0K0");

    CResourceManager::DeleteInstance();
    hv::ui::SetDriver(nullptr);
    hv::ui::ResetWindowTableForTesting();
}

TEST(SpotDialogScreenshot, SwatchesOfTheListedSubstitutionsAndOfTheSelectedRow) {
    hv::testing::QtApp();
    spotsubst::InitializeLibrary();
    hv::qt::Presenter presenter;
    hv::ui::SetDriver(&presenter);
    LANGID language = 0x0411;
    ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&language), nullptr);

    colorsubsttest::FakeSpotColors spotColors(
        {{"DIC 156", 0, 100, 100, 0}, {"DIC 182", 100, 60, 0, 0}, {"金", 0, 20, 60, 20}, {"若草", 40, 0, 90, 0}});
    spotsubst::CEditParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(language, cp932::FromUtf8("DIC 156=DIC 182,金==c0 m25 y70 k15,若草=未登録").c_str(),
                                    &spotColors));
    QTimer::singleShot(0, [&] {
        HWND list = ::GetDlgItem(dialog.m_hWnd, spotsubst::IDC_LIST);
        EXPECT_TRUE(hv::ui::user::SelectItem(list, 0));
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_spot_substitution_swatches.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    CResourceManager::DeleteInstance();
    hv::ui::SetDriver(nullptr);
    hv::ui::ResetWindowTableForTesting();
}

} // namespace
