/*
 * Opens the special-page editor, the exception-page dialog and the slip-sheet dialog one after
 * another over a running sheet. Each is fed hand-built records, saved as a screenshot and checked
 * on a control. Everything runs inside the sheet's modal loop through a zero-delay timer.
 * ShootDialog nests one more modal loop per dialog, so each dialog is closed before the next
 * opens, and the sheet is cancelled last.
 */
#include "pages/job/PoSpecialCombPaper.h"
#include "pages/job/PoSpecialDialog.h"
#include "pages/job/PoSpecialException.h"
#include "pages/job/PropSpool.h"
#include "platform/ui/listview.h"
#include "resources/VarnexPages_Special.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

#include <cstring>

namespace pagetest {
namespace {

using namespace varnex;

// A minimal property page on the special-page template, passed to the dialogs as their page
// argument.
class OpeningPage : public CPrintOptionPropPage {
public:
    OpeningPage() : CPrintOptionPropPage(IDD_PROP_SPECIAL) {}
};

// Shows the dialog modally over the running sheet, runs check on it while it is shown, saves its
// picture and closes it.
void ShootDialog(hv::qt::Presenter& presenter, CDialog& dialog, const char* fileName,
                 const std::function<void()>& check = {}) {
    // Queued before DoModal, so it runs inside the dialog's own modal loop. The references stay
    // valid because DoModal does not return until EndDialog is called here.
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        if (check)
            check();
        // A second Sync lets changes made by check, such as a row selection, show up before the
        // window is grabbed.
        presenter.Sync();
        QWidget* window = presenter.WidgetFor(dialog.m_hWnd);
        ASSERT_NE(window, nullptr);
        const std::string path = std::string(HV_BINARY_DIR) + "/" + fileName;
        EXPECT_TRUE(window->grab().toImage().save(QString::fromStdString(path), "PNG")) << path;
        dialog.EndDialog(IDCANCEL);
    });
    dialog.DoModal();
}

// The editor with two slip sheets and two exception pages (the second row selected), the
// exception-page dialog with its offsets on, and the slip-sheet dialog after a page.
TEST_F(JobPageScreenshot, SpecialPageEditorAndItsDialogs) {
    RegisterSpecialPageResources();
    UsePage<CPropSpool>(SheetPageSlot::Spool, {});
    std::vector<ddb::SlipSheetRecord> slips(2);
    for (auto& slip : slips) {
        slip.Reset();
        slip.sheetCount = 2;
    }
    slips[1].insertionPosition = 1;
    slips[1].page = 12;
    slips[1].tray = 3;
    std::vector<ddb::ExceptionPageRecord> exceptions(2);
    for (auto& e : exceptions)
        e.Reset();
    exceptions[0].pageRange = "1-10";
    exceptions[0].duplex = 1;
    exceptions[1].pageRange = "20-";
    exceptions[1].printPosition = 2;
    exceptions[1].frontOffsetX = 1250;
    exceptions[1].backOffsetY = -300;
    OpeningPage page;
    auto sheet = MakeSheet();
    // The dialogs are opened from inside the sheet's modal loop so that the sheet is already shown
    // as their background.
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        CPoSpecialDialog editor(&slips, &exceptions, &page);
        ShootDialog(presenter, editor, "qt_special_page_editor.png", [&] {
            const HWND list = ::GetDlgItem(editor.m_hWnd, IDC_SPECIAL_LIST);
            // The editor lists the two slip sheets and the two exception pages as four rows.
            EXPECT_EQ(::SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 4);
            // Setting both the selected and focused bits on index 1 marks the second row as the
            // current one.
            LVITEM item{};
            item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            item.state = item.stateMask;
            ::SendMessage(list, LVM_SETITEMSTATE, 1, LPARAM(&item));
        });
        // The dialog works on exceptions[1], the row with a print position and offsets, so the
        // front X field is enabled.
        CPoSpecialException exception;
        exception.SetRecord(&exceptions[1], &page);
        ShootDialog(presenter, exception, "qt_special_exception_page.png",
                    [&] { EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(exception.m_hWnd, IDC_EXCEPTION_FRONT_X))); });
        CPoSpecialCombPaper slip;
        slip.SetRecord(&slips[1], &page);
        ShootDialog(presenter, slip, "qt_special_slip_sheet.png",
                    [&] { EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(slip.m_hWnd, IDC_SLIP_PAGE))); });
        sheet->PressButton(PSBTN_CANCEL);
    });
    sheet->DoModal();
}

} // namespace
} // namespace pagetest
