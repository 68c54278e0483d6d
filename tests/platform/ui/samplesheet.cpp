/*
 * Holds the parts of the sample property sheet that are not defined inline: the map for the
 * general page's duplex check box, the in-memory template for the note page, and registration of
 * the general and paper templates.
 */
#include "samplesheet.h"

BEGIN_MESSAGE_MAP(CGeneralPage, CLoggedPage)
ON_BN_CLICKED(IDC_PG_DUPLEX, &CGeneralPage::OnDuplex)
END_MESSAGE_MAP()

namespace {
// Its id is 0 because nothing looks it up: CNotePage hands it to the page by pointer.
const hv::DialogTemplate kNoteTemplate = {
    0,
    "メモ",
    WS_CHILD | DS_CONTROL,
    0,
    0,
    160,
    80,
    "MS UI Gothic",
    9,
    {{IDC_PG_NOTE, WC_EDIT, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 140, 12}}};
}

// Defined here, not in the header, because kNoteTemplate is local to this file.
CNotePage::CNotePage(SampleRecord& r, std::vector<std::string>& log)
    : CLoggedPage(&kNoteTemplate, "note", log), m_record(r) {}

// Both page templates have the WS_CHILD | DS_CONTROL style, so each page is laid out inside the
// sheet and not as a window of its own.
void RegisterSampleSheetTemplates() {
    static const hv::DialogTemplate kTemplates[] = {
        {IDD_PAGE_GENERAL,
         "基本",
         WS_CHILD | DS_CONTROL,
         0,
         0,
         200,
         100,
         "MS UI Gothic",
         9,
         {{-1, WC_STATIC, "部数：", SS_LEFT, 7, 9, 30, 8},
          {IDC_PG_COPIES, WC_EDIT, "", ES_NUMBER | WS_BORDER | WS_TABSTOP, 40, 7, 40, 12},
          {IDC_PG_DUPLEX, WC_BUTTON, "両面", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 25, 60, 10}}},
        {IDD_PAGE_PAPER,
         "用紙",
         WS_CHILD | DS_CONTROL,
         0,
         0,
         180,
         120,
         "MS UI Gothic",
         9,
         {{IDC_PG_TRAY, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_TABSTOP, 7, 7, 100, 60}}},
    };
    // Must run before a sheet is shown, since CGeneralPage and CPaperPage load their templates by
    // id.
    hv::RegisterDialogTemplates("uitest", "JPN", kTemplates);
    hv::SetResourceModule("uitest");
}
