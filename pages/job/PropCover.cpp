#include "pages/job/PropCover.h"

#include "helpers/StringHelpers.h"
#include "pages/job/LayoutLengths.h"
#include "helpers/ChoiceListHelpers.h"
#include "resources/VarnexPages_Cover.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
namespace len = layoutlengths;

namespace {

// Front and back: the print-setting list and the inside-blank box with their keys. These options have
// no option text, so the page reads and writes their record fields itself.
constexpr int kPrintSetupIds[2] = {IDC_COVER_FRONT_PRINT, IDC_COVER_BACK_PRINT};
constexpr const char* kPrintSetupKeys[2] = {"BUILD_PRINT_SETUP_F", "BUILD_PRINT_SETUP_R"};
constexpr int kInsideBlankIds[2] = {IDC_COVER_FRONT_NOT_INSIDE, IDC_COVER_BACK_NOT_INSIDE};
constexpr const char* kInsideBlankKeys[2] = {"BUILD_NOT_INSIDE_F", "BUILD_NOT_INSIDE_R"};

} // namespace

BEGIN_MESSAGE_MAP(CPropCover, CPrintOptionPropPage)
ON_BN_CLICKED(IDC_COVER_FRONT, &CPropCover::OnCoverChanged)
ON_BN_CLICKED(IDC_COVER_BACK, &CPropCover::OnCoverChanged)
ON_CBN_SELCHANGE(IDC_COVER_FRONT_PRINT, &CPropCover::OnCoverChanged)
ON_CBN_SELCHANGE(IDC_COVER_BACK_PRINT, &CPropCover::OnCoverChanged)
END_MESSAGE_MAP()

CPropCover::CPropCover() : CPrintOptionPropPage(IDD_PROP_COVER) {
    RegisterCoverPageResources();
    BindOption(IDC_COVER_FRONT, "BUILD_COVER_FRONT", OptionBindKind::Check);
    // A tray the sheet lacks shows the first tray and stores its code.
    BindOption(IDC_COVER_FRONT_TRAY, "BUILD_COVER_TRAY_F", m_trayCodes, OutOfList::First);
    BindOption(IDC_COVER_BACK, "BUILD_COVER_REVERSE", OptionBindKind::Check);
    BindOption(IDC_COVER_BACK_TRAY, "BUILD_COVER_TRAY_R", m_trayCodes, OutOfList::First);
    ReadControlsBeforeRefresh();
}

void CPropCover::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COVER_FRONT_TRAY, m_trayBoxes[0]);
    DDX_Control(pDX, IDC_COVER_BACK_TRAY, m_trayBoxes[1]);
    for (int side = 0; side < 2; ++side) {
        DDX_CBIndex(pDX, kPrintSetupIds[side], m_printSetup[side]);
        DDX_Check(pDX, kInsideBlankIds[side], m_insideBlank[side]);
    }
}

BOOL CPropCover::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropCover::FillChoiceLists() {
    FillPrintSetupList(IDC_COVER_FRONT_PRINT);
    FillCoverTrayList(IDC_COVER_FRONT_TRAY);
    FillPrintSetupList(IDC_COVER_BACK_PRINT);
    FillCoverTrayList(IDC_COVER_BACK_TRAY);
}

void CPropCover::FillPrintSetupList(int controlId) {
    CStringList texts;
    texts.AddTail(GetCoverPrintText(FALSE));
    texts.AddTail(GetCoverPrintText(TRUE));
    FillComboFromList(controlId, texts);
}

void CPropCover::FillCoverTrayList(int controlId) {
    const CPrintOptionPropSheet* sheet = Sheet();
    const int mode = sheet ? sheet->GetSheetMode() : SheetModeDrop;
    const BOOL bypass = sheet ? sheet->GetTrayFlag1() : FALSE;
    const BOOL tray9 = sheet && mode != SheetModeDrop && mode != SheetModePrinter ? sheet->GetTrayFlag2() : FALSE;
    CComboBox& box = m_trayBoxes[controlId == IDC_COVER_BACK_TRAY ? 1 : 0];
    if (!box.m_hWnd && m_hWnd)
        box.SubclassDlgItem(UINT(controlId), this);
    FillTrayChoices(nullptr, 0, &box, &m_trayCodes, kTrayAutoSelect, bypass, tray9, 0, TRUE, FALSE, nullptr, nullptr,
                    FALSE, FALSE);
}

void CPropCover::LoadControlsFromRecord() {
    CPrintOptionPropPage::LoadControlsFromRecord();
    for (int side = 0; side < 2; ++side)
        m_printSetup[side] = GetOptionInt(m_record, kPrintSetupKeys[side]);
    LoadFrontCoverCheck();
    LoadBackCoverCheck();
    LoadFrontInsideBlankCheck();
    LoadBackInsideBlankCheck();
}

// The cover boxes are bound options: the base's load has read them.
void CPropCover::LoadFrontCoverCheck() {}
void CPropCover::LoadBackCoverCheck() {}

void CPropCover::LoadFrontInsideBlankCheck() {
    m_insideBlank[0] = GetOptionInt(m_record, kInsideBlankKeys[0]) == 1 ? 1 : 0;
}

void CPropCover::LoadBackInsideBlankCheck() {
    m_insideBlank[1] = GetOptionInt(m_record, kInsideBlankKeys[1]) == 1 ? 1 : 0;
}

void CPropCover::StoreControlsToRecord(ddb::CPrintOption* record) {
    CPrintOptionPropPage::StoreControlsToRecord(record);
    for (int side = 0; side < 2; ++side) {
        SetOptionInt(record, kPrintSetupKeys[side], PrintSetupValueFromIndex(m_printSetup[side]));
        SetOptionInt(record, kInsideBlankKeys[side], m_insideBlank[side] == 1 ? 1 : 0);
    }
}

void CPropCover::OnCoverChanged() {
    RefreshControlStates();
}
