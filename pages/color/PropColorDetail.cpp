#include "pages/color/PropColorDetail.h"

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/OptionDispatchTables.h"
#include "optionvalues/ServerCatalog.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"
#include "pages/color/ColorDetailChoices.h"
#include "pages/color/ColorDetailLists.h"
#include "pages/color/ColorPageChoices.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_ColorDetail.h"
#include "sheet/PrintOptionPropSheet.h"

using namespace varnex;
using namespace colorpages;
using namespace colordetail;

BEGIN_MESSAGE_MAP(CPropColorDetail, CPropMultiModePage)
ON_BN_CLICKED(IDC_CD_MONO_PRIORITY, &CPropColorDetail::OnMonochromePriority)
END_MESSAGE_MAP()

CPropColorDetail::CPropColorDetail() : CPropMultiModePage(UINT(16026)) {
    RegisterColorDetailPageResources();
    RegisterModeTemplates();
}

void CPropColorDetail::RegisterModeTemplates() {
    static const UINT kChildren[] = {IDD_COLOR_DETAIL_STANDARD, IDD_COLOR_DETAIL_FULL_COLOR2,
                                     IDD_COLOR_DETAIL_FULL_COLOR3};
    SetModeTemplates(kChildren, 3);
}

int CPropColorDetail::GetModeIndex() {
    return ColorDetailModeIndex(ColorMode());
}

void CPropColorDetail::AttachModeControls() {
    struct Attachment {
        CWnd& member;
        int mode;
        int controlId;
    };
    const Attachment attachments[] = {
        {m_tonerTotal2Box, kModeStandard, IDC_CD_TONER_TOTAL2},
        {m_replaceBox, kModeStandard, IDC_CD_REPLACE},
        {m_unprocessableBox, kModeFullColor2, IDC_CD_UNPROCESSABLE},
        {m_illustrationBox, kModeFullColor2, IDC_CD_ILLUSTRATION},
        {m_profileBox2, kModeFullColor2, IDC_CD_PRINTER_PROFILE},
        {m_tonerBox2, kModeFullColor2, IDC_CD_TONER_TOTAL},
        {m_profileBox3, kModeFullColor3, IDC_CD_PRINTER_PROFILE},
        {m_tonerBox3, kModeFullColor3, IDC_CD_TONER_TOTAL},
    };
    for (const Attachment& a : attachments) {
        CWnd* child = GetModeChild(a.mode);
        if (child && child->m_hWnd && !a.member.m_hWnd && ::GetDlgItem(child->m_hWnd, a.controlId))
            a.member.SubclassDlgItem(UINT(a.controlId), child);
    }
}

void CPropColorDetail::DetachModeControls() {
    CWnd* members[] = {&m_tonerTotal2Box, &m_replaceBox, &m_unprocessableBox, &m_illustrationBox,
                       &m_profileBox2,    &m_tonerBox2,  &m_profileBox3,      &m_tonerBox3};
    for (CWnd* member : members)
        if (member->m_hWnd)
            member->UnsubclassWindow();
}

void CPropColorDetail::InitModeChild(int index) {
    switch (index) {
    case kModeStandard:
        FillTonerTotal2List();
        FillColorReplaceList(m_replaceBox);
        break;
    case kModeFullColor2:
        FillIllustrationList();
        FillPrinterProfileList(m_profileBox2);
        FillTonerTotalList(m_tonerBox2);
        break;
    case kModeFullColor3:
        FillPrinterProfileList(m_profileBox3);
        FillTonerTotalList(m_tonerBox3);
        break;
    default:
        break;
    }
    LoadControlsFromRecord();
}

// ---- lists ----

void CPropColorDetail::FillIllustrationList() {
    FillChoices(m_illustrationBox, ListFill::Append, BuildChoiceList_CL_ILCL, GetCurrentModelType());
}

void CPropColorDetail::FillPrinterProfileList(CComboBox& box) {
    FillChoices(box, ListFill::Replace, BuildChoiceList_CL_PRPR, GetCurrentModelType());
}

void CPropColorDetail::FillTonerTotalList(CComboBox& box) {
    FillChoices(box, ListFill::Append, BuildChoiceList_CL_TOTO, GetCurrentModelType());
}

void CPropColorDetail::FillTonerTotal2List() {
    FillChoices(m_tonerTotal2Box, ListFill::Append, FillCL_TOTO2Choices, GetCurrentModelType());
}

void CPropColorDetail::FillColorReplaceList(CComboBox& box) {
    FillChoices(box, ListFill::Replace, BuildChoiceList_CL_RPCL, GetCurrentModelType());
}

int CPropColorDetail::GetIllustrationValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_ILCL, GetCurrentModelType()), index);
}

int CPropColorDetail::GetPrinterProfileValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_PRPR, GetCurrentModelType()), index);
}

int CPropColorDetail::GetTonerTotalValue(int index) const {
    return ValueAtOrFirst(AllowedValues(BuildAllowedValues_CL_TOTO, GetCurrentModelType()), index);
}

int CPropColorDetail::FindTonerTotalIndex(int value) const {
    return TonerTotalIndex(AllowedValues(BuildAllowedValues_CL_TOTO, GetCurrentModelType()), value,
                           GetCurrentModelType());
}

// ---- load and store ----

void CPropColorDetail::LoadUnprocessableObjectCheck() {
    if (Exists(m_unprocessableBox) && m_record)
        m_unprocessableBox.SetCheck(RecordNumber(m_record, "CL_UNOBJ") == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// A value of a list whose position is the value selects that position, or nothing when it is outside.
void CPropColorDetail::LoadControlsFromRecord() {
    if (!m_record)
        return;
    auto select = [](CComboBox& box, int index) {
        if (Exists(box))
            box.SetCurSel(index);
    };
    switch (GetModeIndex()) {
    case kModeStandard:
        select(m_tonerTotal2Box, RecordNumber(m_record, "CL_TOTO2"));
        select(m_replaceBox, RecordNumber(m_record, "CL_RPCL"));
        break;
    case kModeFullColor2:
        select(m_illustrationBox, RecordNumber(m_record, "CL_ILCL"));
        select(m_profileBox2, RecordNumber(m_record, "CL_PRPR"));
        select(m_tonerBox2, FindTonerTotalIndex(RecordNumber(m_record, "CL_TOTO")));
        LoadUnprocessableObjectCheck();
        break;
    case kModeFullColor3:
        select(m_profileBox3, RecordNumber(m_record, "CL_PRPR"));
        select(m_tonerBox3, FindTonerTotalIndex(RecordNumber(m_record, "CL_TOTO")));
        break;
    default:
        break;
    }
    UpdateModeTexts();
}

// Only the keys of the child the colour mode shows; the others keep the record's values.
void CPropColorDetail::StoreControlsToRecord(ddb::CPrintOption* record) {
    if (!record)
        return;
    auto store = [record](const CWnd& control, const char* key, auto value) {
        if (Exists(control))
            SetRecordNumber(record, key, value());
    };
    switch (GetModeIndex()) {
    case kModeStandard:
        store(m_tonerTotal2Box, "CL_TOTO2", [&] { return m_tonerTotal2Box.GetCurSel(); });
        store(m_replaceBox, "CL_RPCL", [&] { return m_replaceBox.GetCurSel(); });
        break;
    case kModeFullColor2:
        store(m_unprocessableBox, "CL_UNOBJ", [&] { return m_unprocessableBox.GetCheck() == BST_CHECKED ? 1 : 0; });
        store(m_illustrationBox, "CL_ILCL", [&] { return GetIllustrationValue(m_illustrationBox.GetCurSel()); });
        store(m_profileBox2, "CL_PRPR", [&] { return GetPrinterProfileValue(m_profileBox2.GetCurSel()); });
        store(m_tonerBox2, "CL_TOTO", [&] { return GetTonerTotalValue(m_tonerBox2.GetCurSel()); });
        break;
    case kModeFullColor3:
        store(m_profileBox3, "CL_PRPR", [&] { return GetPrinterProfileValue(m_profileBox3.GetCurSel()); });
        store(m_tonerBox3, "CL_TOTO", [&] { return GetTonerTotalValue(m_tonerBox3.GetCurSel()); });
        break;
    default:
        break;
    }
}

// ---- states ----

void CPropColorDetail::UpdateModeTexts() {
    m_modeCaption = ColorModeLine(GetCurrentModelType());
    if (CWnd* line = GetModeDlgItem(IDC_CD_MODE_LINE))
        line->SetWindowText(m_modeCaption);
}

BOOL CPropColorDetail::OnSetActive() {
    SetCurrentMode(GetModeIndex());
    RefreshControlStates();
    UpdateModeTexts();
    return CPropMultiModePage::OnSetActive();
}

void CPropColorDetail::RefreshControlStates() {
    if (m_hWnd && !UpdateData(TRUE))
        return;
    CPropMultiModePage::RefreshControlStates();
}

void CPropColorDetail::RefreshCatalogBox(CComboBox& box, const char* key, void (CPropColorDetail::*fill)(CComboBox&)) {
    RefreshFromCatalog(box, key, [this, fill](CComboBox& list) { (this->*fill)(list); });
}

// The catalogue names the shown child's colour replacement settings or printer profiles; the other
// children keep their labels until a refresh finds them shown.
void CPropColorDetail::RefreshFromCapabilities() {
    if (!Sheet() || !Sheet()->GetCatalogFlag() || !GetModeChild(GetCurrentMode()))
        return;
    switch (GetCurrentMode()) {
    case kModeStandard:
        RefreshCatalogBox(m_replaceBox, "CL_RPCL", &CPropColorDetail::FillColorReplaceList);
        break;
    case kModeFullColor2:
        RefreshCatalogBox(m_profileBox2, "CL_PRPR", &CPropColorDetail::FillPrinterProfileList);
        break;
    case kModeFullColor3:
        RefreshCatalogBox(m_profileBox3, "CL_PRPR", &CPropColorDetail::FillPrinterProfileList);
        break;
    default:
        break;
    }
}

// ---- handlers ----

// Black-and-white pages are made first: grey-scale replacement for RGB images and text, and the CMYK
// black plate kept. The RGB and CMYK colour detail pages show the values when they next load.
void CPropColorDetail::OnMonochromePriority() {
    if (!m_record)
        return;
    SetRecordNumber(m_record, "CL_RIKS", 2);
    SetRecordNumber(m_record, "CL_RTKS", 2);
    SetRecordNumber(m_record, "CL_BLHD", 1);
}
