/*
 * Binds a front and a back cover to job options, each with its check box, input tray list,
 * print-setting list and inside-blank box; the print-setting and inside-blank bindings move record
 * fields. FillCoverTrayList fills both tray lists into the one shared code vector m_trayCodes.
 * Both fills pass the same sheet flags, so the second fill writes the same codes as the first.
 * Every click or selection change only refreshes the control states.
 */
#include "pages/job/PropCover.h"

#include "helpers/ChoiceListHelpers.h"
#include "helpers/StringHelpers.h"
#include "resources/VarnexPages_Cover.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;

namespace {

// Front and back: the print-setting list and the inside-blank box with their keys.
struct CoverSide {
    int printSetupId;
    const char* printSetupKey;
    int insideBlankId;
    const char* insideBlankKey;
};
// Index 0 is the front, index 1 the back; the constructor binds both rows the same way.
constexpr CoverSide kSides[2] = {
    {IDC_COVER_FRONT_PRINT, "BUILD_PRINT_SETUP_F", IDC_COVER_FRONT_NOT_INSIDE, "BUILD_NOT_INSIDE_F"},
    {IDC_COVER_BACK_PRINT, "BUILD_PRINT_SETUP_R", IDC_COVER_BACK_NOT_INSIDE, "BUILD_NOT_INSIDE_R"},
};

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
    // These options have no option text: the bindings move their record fields. A print setting the list
    // lacks selects nothing; the first entry stores 0, any other or none 1.
    const OptionCodeSource printSetup = [](std::vector<int>& codes, CStringList& labels) {
        // Codes and labels line up by position: entry 0 gets the text for FALSE, entry 1 the text
        // for TRUE.
        codes = {0, 1};
        labels.AddTail(GetCoverPrintText(FALSE));
        labels.AddTail(GetCoverPrintText(TRUE));
    };
    for (const CoverSide& side : kSides) {
        BindOption(side.printSetupId, side.printSetupKey, printSetup, OutOfList::Unselected)
            .StoreWhenUnselected(1)
            .RecordField();
        BindOption(side.insideBlankId, side.insideBlankKey, OptionBindKind::Check)
            .Convert([](int value) { return value == 1 ? 1 : 0; }, nullptr)
            .RecordField();
    }
    ReadControlsBeforeRefresh();
}

void CPropCover::DoDataExchange(CDataExchange* pDX) {
    CPrintOptionPropPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COVER_FRONT_TRAY, m_trayBoxes[0]);
    DDX_Control(pDX, IDC_COVER_BACK_TRAY, m_trayBoxes[1]);
}

BOOL CPropCover::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    return InitControlsFromRecord();
}

void CPropCover::FillChoiceLists() {
    FillCoverTrayList(IDC_COVER_FRONT_TRAY);
    FillCoverTrayList(IDC_COVER_BACK_TRAY);
}

void CPropCover::FillCoverTrayList(int controlId) {
    const CPrintOptionPropSheet* sheet = Sheet();
    const int mode = SheetMode();
    const BOOL bypass = sheet ? sheet->GetTrayFlag1() : FALSE;
    // With no sheet both flags are FALSE; the second flag is asked for only outside the drop and
    // printer modes.
    const BOOL tray9 = sheet && mode != SheetModeDrop && mode != SheetModePrinter ? sheet->GetTrayFlag2() : FALSE;
    // The back list's id picks the second box; any other id, the front's included, picks the
    // first.
    CComboBox& box = m_trayBoxes[controlId == IDC_COVER_BACK_TRAY ? 1 : 0];
    // A list that DoDataExchange has not yet attached is attached here when the page has a window;
    // without one the box stays unattached.
    if (!box.m_hWnd && m_hWnd)
        box.SubclassDlgItem(UINT(controlId), this);
    FillTrayChoices(nullptr, 0, &box, &m_trayCodes, kTrayAutoSelect, bypass, tray9, 0, TRUE, FALSE, nullptr, nullptr,
                    FALSE, FALSE);
}

void CPropCover::OnCoverChanged() {
    RefreshControlStates();
}
