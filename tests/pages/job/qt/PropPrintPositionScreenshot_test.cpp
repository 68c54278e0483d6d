/*
 * Screenshots the print-position page once for each reference base and then the one-bit TIFF
 * variant, all fed the same shift values. Each shot is checked against the controls that the base
 * or sheet mode shows or disables. Within the loop, every pass rebuilds the page info and the
 * sheet from scratch.
 */
#include "pages/job/Prop1BitTiffPrintPosition.h"
#include "pages/job/PropPrintPosition.h"
#include "resources/VarnexPages_PrintPosition.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// Shared by both tests and written with SetNumber, so negative shifts such as -275 and -100 are
// stored as numbers rather than text.
const std::pair<const char*, int> kShifts[] = {{"OUT_PRPS", 1},   {"OUT_PPSW", 150},   {"OUT_PPSL", -275},
                                               {"OUT_PPSWM", 15}, {"OUT_PPRW", 24400}, {"OUT_PPRLM", -100}};

// The page with each reference: from the paper (sheet, exit arrow) and from the document (page).
TEST_F(JobPageScreenshot, PrintPositionPage) {
    const std::pair<int, const char*> shots[] = {{1, "qt_job_page_print_position_paper.png"},
                                                 {2, "qt_job_page_print_position_document.png"}};
    // Base 1 is the paper reference and base 2 the document reference, and each gets its own file.
    for (const auto& [base, file] : shots) {
        UsePage<CPropPrintPosition>(SheetPageSlot::PrintPosition, ShippedItems(16), "プリント位置/倍率の調整");
        for (const auto& [key, value] : kShifts)
            SetNumber(key, value);
        SetNumber("OUT_PRPSB", base);
        auto sheet = MakeSheet();
        // A lambda cannot capture a C++17 structured binding, so base is copied by an
        // init-capture.
        Shoot(*sheet, file, [&, base = base] {
            const HWND page = sheet->GetActivePage()->m_hWnd;
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_PRINTPOS_PAPER_PICTURE)) != FALSE, base == 1);
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_PRINTPOS_PAGE_PICTURE)) != FALSE, base == 2);
        });
        // The sheet is destroyed before the page info table is deleted, which lets the next pass
        // call UsePage on an empty table.
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The one-bit TIFF page in sheet mode 9, its lengths in inches.
TEST_F(JobPageScreenshot, OneBitPrintPositionPage) {
    UsePage<CProp1BitTiffPrintPosition>(SheetPageSlot::OneBitPrintPosition, ShippedItems(16),
                                        "プリント位置/倍率の調整");
    for (const auto& [key, value] : kShifts)
        SetNumber(key, value);
    SetNumber("OUT_PRPSB", 1);
    // Unlike the plain MakeSheet calls, this one passes sheet mode 9 explicitly.
    auto sheet = MakeSheet(9, 20, 3);
    Shoot(*sheet, "qt_job_page_print_position_one_bit.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_PRINTPOS_BASE)));
    });
}

} // namespace
} // namespace pagetest
