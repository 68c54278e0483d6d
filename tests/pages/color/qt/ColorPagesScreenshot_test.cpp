#include "pages/color/PropClear.h"
#include "pages/color/PropColor.h"
#include "pages/color/PropColorSpot.h"
#include "pages/color/PropExtra.h"
#include "pages/color/PropNormalizer.h"
#include "pages/color/PropPreRIP.h"
#include "pages/color/PropWarning.h"
#include "pages/color/PropRIP.h"
#include "pages/color/PropSoftProof.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Clear.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorSpot.h"
#include "resources/VarnexPages_Extra.h"
#include "resources/VarnexPages_Normalizer.h"
#include "resources/VarnexPages_PreRIP.h"
#include "resources/VarnexPages_Warning.h"
#include "resources/VarnexPages_RIP.h"
#include "resources/VarnexPages_SoftProof.h"
#include "tests/pages/job/qt/JobPageScreenshot.h"

namespace pagetest {
namespace {

using namespace varnex;

// Full colour 2 with an image adjustment and a darker density for text; the slider at its start.
TEST_F(JobPageScreenshot, ColorPage) {
    UsePage<CPropColor>(SheetPageSlot::Color, ShippedItems(4), "カラー");
    SetValue("CL_CMODE", "3");
    SetValue("CL_ADUSRI", "2");
    SetValue("CL_TCFC", "3");
    SetValue("OT_BRIGT", "5");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_color.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_COLOR_MODE), CB_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_COLOR_BRIGHTNESS)));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_COLOR_PREVIEW)));
    });
}

// The slider moved to +4 by the user: the preview shows the picture lighter.
TEST_F(JobPageScreenshot, ColorPageWithTheSliderMoved) {
    UsePage<CPropColor>(SheetPageSlot::Color, ShippedItems(4), "カラー");
    SetValue("CL_CMODE", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_color_brighter.png", [&] {
        auto* page = dynamic_cast<CPropColor*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(hv::ui::user::DragTrackbar(page->GetSlider().m_slider.m_hWnd, 4));
        presenter.Sync();
        EXPECT_EQ(page->GetBrightness(), 9);
    });
}

// APPE with the parallel box disabled; the colour-mode line names full colour 3.
TEST_F(JobPageScreenshot, RipPage) {
    UsePage<CPropRIP>(SheetPageSlot::RIP, ShippedItems(43), "RIP");
    SetValue("BS_RIPMODE", "1");
    SetValue("CL_CMODE", "4");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_rip.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_RIP_APPE), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_RIP_PARALLEL)));
    });
}

// The options in full colour 1, and the notice alone in greyscale.
TEST_F(JobPageScreenshot, SpotColourPage) {
    for (const char* mode : {"1", "0"}) {
        UsePage<CPropColorSpot>(SheetPageSlot::ColorSpot, ShippedItems(31), "カラー詳細 (特色設定)");
        SetValue("CL_CMODE", mode);
        SetValue("CL_SPOTM", "1");
        SetValue("CL_SCNU", "1");
        SetValue("CL_SCCPRF", "5");
        SetValue("CL_SCCINT", "2");
        auto sheet = MakeSheet();
        const bool grey = mode[0] == '0';
        Shoot(*sheet, grey ? "qt_job_page_color_spot_grey.png" : "qt_job_page_color_spot.png", [&] {
            const HWND page = sheet->GetActivePage()->m_hWnd;
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_SPOT_GRAYSCALE_NOTICE)) != 0, grey);
            EXPECT_EQ(::IsWindowVisible(::GetDlgItem(page, IDC_SPOT_DESCRIPTION)) != 0, !grey);
        });
        sheet.reset();
        DeletePageInfoTable();
    }
}

// JPEG compression for colour, the fourth settings file and JPEG passed through, under CPSI.
TEST_F(JobPageScreenshot, NormalizerPage) {
    UsePage<CPropNormalizer>(SheetPageSlot::Normalizer, ShippedItems(26), "ノーマライザ");
    SetValue("BS_RIPMODE", "0");
    SetValue("NR_CFCONT", "3");
    SetValue("NR_CFBINA", "3");
    SetValue("NR_CFKJP", "1");
    SetValue("NR_TEMPL", "3");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_normalizer.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_NORMALIZER_FILE), CB_GETCURSEL, 0, 0), 3);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_NORMALIZER_COLOR)));
    });
}

// Fonts embedded as full sets and the order reversed, under CPSI.
TEST_F(JobPageScreenshot, PreRipPage) {
    UsePage<CPropPreRIP>(SheetPageSlot::PreRIP, ShippedItems(25), "PreRIP");
    SetValue("BS_RIPMODE", "0");
    SetValue("PP_MKUPF", "1");
    SetValue("PP_MFROMN", "1");
    SetValue("PP_MFREM", "1");
    SetValue("PP_PRERP", "1");
    SetValue("PP_REVPO", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_prerip.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_PRERIP_LATIN), CB_GETCURSEL, 0, 0), 1);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_PRERIP_LATIN)));
    });
}

// Ink total and QR detection on, the hairline warning in warning colour, under CPSI.
TEST_F(JobPageScreenshot, WarningPage) {
    UsePage<CPropWarning>(SheetPageSlot::Warning, ShippedItems(22), "警告");
    SetValue("BS_RIPMODE", "0");
    SetValue("OT_RGBIW", "1");
    SetValue("OT_INKTW", "1");
    SetValue("OT_INKTA", "320");
    SetValue("OT_HAIRW", "1");
    SetValue("OT_HRLNW", "250");
    SetValue("OT_OVPRW", "1");
    SetValue("OT_QRW", "1");
    SetValue("OT_QRTHRES", "128");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_warning.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_WARNING_WIDTH)));
        EXPECT_EQ(::SendMessage(::GetDlgItem(page, IDC_WARNING_HAIRLINE), CB_GETCURSEL, 0, 0), 1);
        char width[16] = {};
        ::GetWindowText(::GetDlgItem(page, IDC_WARNING_WIDTH), width, int(sizeof width));
        EXPECT_STREQ(width, "0.250");
    });
}

// Clear toner on, replacing the chosen plates (C, K and the spot plate with its text), in full colour 1;
// the position picker shows the lower right. The plate-substitution library is not installed beside
// the test, so the spot plate's "編集..." is greyed.
TEST_F(JobPageScreenshot, ClearTonerPage) {
    UsePage<CPropClear>(SheetPageSlot::Clear, ShippedItems(42), "クリア加工");
    SetValue("CL_CMODE", "1");
    SetValue("OUT_UCT", "1");
    SetValue("OUT_CPM", "0");
    SetValue("OUT_CPT", "3");
    SetValue("OUT_CPPL", "3");
    SetValue("OUT_CPPR_C", "1");
    SetValue("OUT_CPPR_K", "1");
    SetValue("OUT_CPPR_S", "1");
    SetValue("OUT_CPPRS_SS", "DIC 80p,TOYO 0001");
    SetValue("OUT_CPSC", "=C80M40");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_clear.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_CLEAR_SPOT_PLATE_TEXT)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_CLEAR_SPOT_PLATE_EDIT)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_CLEAR_PATTERN)));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page, IDC_CLEAR_WARNING)));
    });
}

// PostScript preflight, the result saved as TIFF at 400 dpi in the catalogue's work folder, the PDF
// exported to a folder of the server; the destination box (none registered) disabled.
TEST_F(JobPageScreenshot, PreflightPage) {
    UsePage<CPropSoftProof>(SheetPageSlot::SoftProof, ShippedItems(18), "プリフライト");
    SetValue("BS_RIPMODE", "0");
    SetValue("PR_SPPRFLT", "1");
    SetValue("SP_PRFLT", "2");
    SetValue("SP_SAVEFT", "1");
    SetValue("SP_TFDPI", "400");
    SetValue("PR_SPPDFX", "1");
    SetValue("PR_PDFX", "2");
    SetValue("PR_PDFXD", "0");
    SetValue("PR_PDFXF", cp932::FromUtf8("D:\\エクスポート\\PDF").c_str());
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "WorkPathRippedFile=D:\\RIP\\Ripped\n");
    Shoot(*sheet, "qt_job_page_preflight.png", [&] {
        const HWND page = sheet->GetActivePage()->m_hWnd;
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_SOFTPROOF_PS_ITEM)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_SOFTPROOF_PDF_ITEM)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page, IDC_SOFTPROOF_RESOLUTION)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page, IDC_SOFTPROOF_DESTINATION)));
    });
}

// Full colour 2 under CPSI: printer mode 7, overprint with knock-out, the image settings applied to
// text, a calibration for images, the sharpness at +2 on images only and gloss level 1.
TEST_F(JobPageScreenshot, ImageQualityPage) {
    UsePage<CPropExtra>(SheetPageSlot::Extra, ShippedItems(19), "画質");
    SetValue("BS_RIPMODE", "0");
    SetValue("CL_CMODE", "3");
    SetValue("CL_PMODE", "7");
    SetValue("OT_PSOP", "2");
    SetValue("OUT_WOKNT", "1");
    SetValue("OT_IMGS", "1");
    SetValue("OT_IMGC", "3");
    SetValue("OT_IQISTT", "1");
    SetValue("OT_SHRPN", "4");
    SetValue("OT_SHRPNA", "1");
    SetValue("OT_GLSCTRL", "1");
    auto sheet = MakeSheet();
    Shoot(*sheet, "qt_job_page_image_quality.png", [&] {
        auto* page = dynamic_cast<CPropExtra*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetSlider().GetPos(), 2);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(page->m_hWnd, IDC_EXTRA_TEXT_TYPE)));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(page->m_hWnd, IDC_EXTRA_SHARPNESS_AREA)));
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(page->m_hWnd, IDC_EXTRA_GLOSS_NOTE)));
        const HWND mark = ::GetDlgItem(page->m_hWnd, IDC_EXTRA_GLOSS_NOTE_ICON);
        EXPECT_TRUE(::IsWindowVisible(mark));
        EXPECT_NE(::SendMessage(mark, STM_GETICON, 0, 0), 0);
    });
}

} // namespace
} // namespace pagetest
