/*
 * Screenshot tests of the two-colour press simulation page. The fixture's SetUp loads the page
 * with its shipped rows and job values that replace the C, Y and spot plates, and OptionsControl
 * reaches controls inside the page's options child. The first test shoots the page in full colour
 * 1 and in greyscale. The second writes a spot-colour file to a temporary folder, clicks the Y
 * row's button, and uses a polling timer to wait for the dialog. It then draws the dialog over the
 * job window, saves the picture and cancels both the dialog and the sheet so that DoModal returns.
 */
#include "Spot/hvspot/hvspot.h"
#include "pages/color/Prop2CPressSim.h"
#include "platform/ui/user.h"
#include "resources/VarnexPages_TwoColorPressSim.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <QPainter>

#include <cstring>
#include <vector>

namespace pagetest {
namespace {

using namespace varnex;

class PressSimScreenshot : public JobPageScreenshot {
protected:
    void SetUp() override {
        // The base SetUp runs before the page and values are registered, so every test starts from
        // this page and these plate values and adds only CL_CMODE itself.
        JobPageScreenshot::SetUp();
        UsePage<CProp2CPressSim>(SheetPageSlot::TwoColorPressSim, ShippedItems(21), "2色機シミュレーション");
        SetValue("OUT_UCT", "0");
        SetValue("OT_2CPSM", "1");
        SetValue("OT_2CPS_C", "1");
        SetValue("OT_2CPS_C_SP", "DIC 80p");
        SetValue("OT_2CPS_Y", "1");
        SetValue("OT_2CPS_Y_SP", "=C0M20Y80K10");
        SetValue("OT_2CPS_S", "1");
        SetValue("OT_2CPS_S_SP", "DIC 27=DIC 1,TOYO 0001==C80M40");
    }
    // Returns null rather than dereferencing when the active page is not a CProp2CPressSim or has
    // no options child, so a missing control shows up as a failed expectation.
    static HWND OptionsControl(CPrintOptionPropSheet& sheet, int id) {
        auto* page = dynamic_cast<CProp2CPressSim*>(sheet.GetActivePage());
        CWnd* child = page ? page->GetModeChild(CProp2CPressSim::kModeOptions) : nullptr;
        return child ? ::GetDlgItem(child->m_hWnd, id) : nullptr;
    }
};

// The plates C and Y and the spot plates replaced, in full colour 1; and the notice alone in greyscale.
TEST_F(PressSimScreenshot, OptionsAndGreyscale) {
    // Each pass builds its own sheet and then frees it and the page table, so the greyscale pass
    // does not see the colour pass's sheet.
    for (const char* mode : {"1", "0"}) {
        const bool grey = mode[0] == '0';
        SetValue("CL_CMODE", mode);
        auto sheet = MakeSheet();
        // The sheet's colour mode follows CL_CMODE: "0" gives 0 (greyscale) and "1" gives 1.
        sheet->SetColorMode(grey ? 0 : 1);
        Shoot(*sheet, grey ? "qt_job_page_2cps_grey.png" : "qt_job_page_2cps.png", [&] {
            EXPECT_EQ(::IsWindowVisible(OptionsControl(*sheet, IDC_2CPS_SIMULATION)) != 0, !grey);
            EXPECT_EQ(::IsWindowVisible(OptionsControl(*sheet, IDC_2CPS_ARROW_C)) != 0, !grey);
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The Y row's "選択..." opens the CMYK-plate dialog of the system's own library over the job window,
// on the row's text; the picture shows both, the dialog where it stands over the window.
TEST_F(PressSimScreenshot, PlateDialogOpenedByItsButton) {
    hv::testing::TempFolder spot(false);
    // Starts with 256 zero bytes whose first byte is 1, and the three records are appended after
    // them.
    std::vector<unsigned char> bytes(256, 0);
    bytes[0] = 1;
    const char* names[] = {"DIC 80p", "DIC 27", "TOYO 0001"};
    for (int i = 0; i < 3; ++i) {
        dataLabCMYK_Spot_t record;
        // Zeroing the record first keeps the name terminated, because strncpy copies at most
        // size-1 characters. The three records get C values 0, 10 and 20, orders 1 to 3, and only
        // "TOYO 0001" is in group 1.
        std::memset(&record, 0, sizeof record);
        std::strncpy(record.name, names[i], sizeof record.name - 1);
        record.L = 50;
        record.C = 10.0f * i;
        record.M = 80;
        record.Y = 20;
        record.group = i == 2 ? 1 : 0;
        record.order = i + 1;
        const auto* raw = reinterpret_cast<const unsigned char*>(&record);
        bytes.insert(bytes.end(), raw, raw + sizeof record);
    }
    hv::testing::WriteBytes(spot / "spot.dat", bytes);
    SetValue("CL_CMODE", "1");
    auto sheet = MakeSheet();
    // The sheet reads spot colours from the temporary folder that holds the file just written.
    sheet->SetSpotColorFolderPath(spot.Folder().c_str());
    bool shot = false;
    int waits = 0;
    // Ticks every 20 ms. While the active window is null or still the sheet, it waits for up to
    // 250 ticks, about 5 seconds, before giving up and failing.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        presenter.Sync();
        const HWND dialog = ::GetActiveWindow();
        if ((!dialog || dialog == sheet->m_hWnd) && ++waits < 250)
            return;
        poll.stop();
        ASSERT_NE(dialog, sheet->m_hWnd) << "the dialog did not open";
        QWidget* window = presenter.WidgetFor(sheet->m_hWnd);
        QWidget* over = presenter.WidgetFor(dialog);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(over, nullptr);
        // The dialog is drawn at its offset from the window. For example, a window at (100,100)
        // and a dialog at (160,140) put the dialog at (60,40) in the picture.
        QImage picture = window->grab().toImage();
        RECT windowRect{}, dialogRect{};
        ::GetWindowRect(sheet->m_hWnd, &windowRect);
        ::GetWindowRect(dialog, &dialogRect);
        QPainter painter(&picture);
        painter.drawImage(QPoint(dialogRect.left - windowRect.left, dialogRect.top - windowRect.top),
                          over->grab().toImage());
        painter.end();
        const std::string path = std::string(HV_BINARY_DIR) + "/qt_job_page_2cps_plate_dialog.png";
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG")) << path;
        shot = true;
        ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        QTimer::singleShot(0, [&] { sheet->PressButton(PSBTN_CANCEL); });
    });
    // The zero-delay shot runs once DoModal's loop is running, so the click lands on a live sheet.
    // Polling starts only after the click.
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        ASSERT_TRUE(hv::ui::user::Click(OptionsControl(*sheet, IDC_2CPS_CHOOSE_Y)));
        poll.start();
    });
    sheet->DoModal();
    // shot is set only after the picture is saved, so a dialog that never opened still fails here.
    EXPECT_TRUE(shot);
}

} // namespace
} // namespace pagetest
