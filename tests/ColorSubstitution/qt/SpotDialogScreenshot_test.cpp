/*
 * Shows the spot substitution dialogs through the Qt presenter, saves PNGs of them and checks
 * their focus order. The fixture sets up the Qt application, the library, the presenter as window
 * driver and the Japanese resources, and TearDown removes them again. Each test fills a dialog
 * with SetParameter and starts DoModal. Its checks run from a zero-delay timer inside the modal
 * loop, which ends the dialog with Cancel.
 */
#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/qt/presenter.h"
#include "platform/ui/listview.h"
#include "tests/ColorSubstitution/FakeSpotColors.h"
#include "platform/ui/user.h"
#include "platform/ui/window.h"
#include "tests/platform/qt/qtuser.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <set>
#include <string>

// Tells the leak sanitizer to ignore leaks reported in libglib-2.0.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

// The dialog library with its Japanese resources, shown through the Qt presenter.
class SpotDialogScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        hv::testing::QtApp();
        spotsubst::InitializeLibrary();
        presenter_ = std::make_unique<hv::qt::Presenter>();
        hv::ui::SetDriver(presenter_.get());
        ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&language_), nullptr);
    }
    void TearDown() override {
        CResourceManager::DeleteInstance();
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
        // The presenter is destroyed only after it is no longer the driver and the window table
        // has been cleared.
        presenter_.reset();
    }
    std::unique_ptr<hv::qt::Presenter> presenter_;
    LANGID language_ = 0x0411; // Japanese
};

TEST_F(SpotDialogScreenshot, EditViewListsTheSubstitutionsOfItsText) {

    CSpotColor spotColors;
    spotsubst::CEditParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(language_, "A=B,C==c10 m20", &spotColors));
    QTimer::singleShot(0, [&] {
        presenter_->Sync();
        QWidget* window = presenter_->WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_spot_substitution_dialog.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.IsChanged());
    // The result text is the parsed input written back in full CMYK form, even though the dialog
    // was cancelled.
    EXPECT_EQ(dialog.GetResultText(), "A=B,C==C10M20Y0K0");
}

TEST_F(SpotDialogScreenshot, SwatchesOfTheListedSubstitutionsAndOfTheSelectedRow) {

    // Four colours by name with C, M, Y and K values; the destination of the last entry in the
    // text below is not among them.
    colorsubsttest::FakeSpotColors spotColors(
        {{"DIC 156", 0, 100, 100, 0}, {"DIC 182", 100, 60, 0, 0}, {"金", 0, 20, 60, 20}, {"若草", 40, 0, 90, 0}});
    spotsubst::CEditParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(
        language_, cp932::FromUtf8("DIC 156=DIC 182,金==c0 m25 y70 k15,若草=未登録").c_str(), &spotColors));
    QTimer::singleShot(0, [&] {
        HWND list = ::GetDlgItem(dialog.m_hWnd, spotsubst::IDC_LIST);
        // Row 0 is selected before the grab, so the shot shows the selected row's swatches.
        EXPECT_TRUE(hv::ui::user::SelectItem(list, 0));
        presenter_->Sync();
        QWidget* window = presenter_->WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        QImage shot = window->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/qt_spot_substitution_swatches.png";
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Symptom: the dialog opened with the focus on the colour space, on the right, and Tab came to a
// control that showed no focus (the empty list).
TEST_F(SpotDialogScreenshot, OpensOnTheSourceAndEveryTabStopShowsTheFocus) {

    colorsubsttest::FakeSpotColors spotColors({{"DIC 156", 0, 100, 100, 0}, {"DIC 182", 100, 60, 0, 0}});
    spotsubst::CCreateParameterDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(language_, "", &spotColors));
    QTimer::singleShot(0, [&] {
        presenter_->Sync();
        QWidget* window = presenter_->WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, spotsubst::IDC_SOURCE_SPOT));
        // Each control Tab comes to looks otherwise while it has the focus than once Tab has moved on.
        std::set<HWND> visited;
        // Tab moves on until the focus returns to a control already visited or no control has it.
        for (HWND focus = ::GetFocus(); focus && visited.insert(focus).second; focus = ::GetFocus()) {
            SCOPED_TRACE(::GetDlgCtrlID(focus));
            QWidget* control = presenter_->WidgetFor(focus);
            ASSERT_NE(control, nullptr);
            // The control's picture while it has the focus, compared below with one taken after
            // Tab has moved on.
            QImage focused = qtuser::Shown(control);
            if (::GetDlgCtrlID(focus) == spotsubst::IDC_LIST) {
                std::string path = std::string(HV_BINARY_DIR) + "/qt_spot_substitution_list_focus.png";
                EXPECT_TRUE(qtuser::Shown(window).save(QString::fromStdString(path), "PNG")) << path;
            }
            qtuser::Press(window, Qt::Key_Tab);
            presenter_->Sync();
            EXPECT_FALSE(qtuser::Shown(control) == focused) << "no focus shown";
        }
        // At least six tab stops must be visited before the cycle closes.
        EXPECT_GE(visited.size(), 6u);
        dialog.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
