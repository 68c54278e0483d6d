/*
 * Builds a test page on the print-option page base, with seven bindings of text, number, check,
 * length, radio and code-list kinds, and the matching item rows for the page-information table.
 * The constructor registers the bindings. DoDataExchange attaches the title edit before the base
 * exchange runs. FillChoiceLists stores the codes before it fills the combo, so each entry's
 * position matches its code. LoadControlsFromRecord caps the title once the base load has run.
 * Validate refuses a copy count below one and moves focus to that field.
 */
#pragma once
// A sample page on the page base, with one control of each bound kind, a unit label, a ruled note
// and a fixed field; the page tests and the page screenshot use it.

#include "controls/OptionEdits.h"
#include "sheet/PrintOptionPropPage.h"
#include "tests/sheet/PageTestKit.h"

#include <vector>

namespace pagetest {

// Control ids run from 17000 to 17014; each must match an entry in Template() and, where used, an
// item row in SampleItems().
enum : int {
    kTitle = 17000,
    kCopies = 17001,
    kPagination = 17002,
    kStartNumber = 17003,
    kTrim = 17004,
    kTrimLabel = 17005,
    kPaginationNote = 17006,
    kFixed = 17007,
    kTitleLabel = 17008,
    kCopiesLabel = 17009,
    kStoreNone = 17010, // radio group: SP_SPOPT
    kStoreAfterPrint = 17011,
    kStoreOnly = 17012,
    kFileLabel = 17013,
    kFile = 17014, // combo box beside the page's code list: OUT_IMPGS
};

// Bytes of the title field that the page lets the user type.
constexpr int kTitleLimit = 10;

// The codes of the settings-file list, in entry order.
inline const std::vector<int>& SampleFileCodes() {
    // The combo entry at index i shows the code at index i of this list, so reordering the list
    // reorders the combo.
    static const std::vector<int> codes = {10, 20, 30};
    return codes;
}

// A page as short as the base allows: one binding per option control, a check of its own.
class CSamplePage : public CPrintOptionPropPage {
public:
    CSamplePage() : CPrintOptionPropPage(&Template()) {
        BindOption(kTitle, "PG_RTEXT", OptionBindKind::Text);
        BindOption(kCopies, "PG_NUMBR", OptionBindKind::Number);
        BindOption(kPagination, "OUT_PAGI", OptionBindKind::Check);
        BindOption(kStartNumber, "OUT_PGSTNUM", OptionBindKind::Number);
        BindOption(kTrim, "OUT_PPSW", OptionBindKind::Length);
        // The group is bound through its first button, kStoreNone, which carries WS_GROUP in the
        // template, so the two buttons after it join its group.
        BindOption(kStoreNone, "SP_SPOPT", OptionBindKind::Radio, OutOfList::UnsetAsFirst);
        // m_fileCodes is still empty here; it is filled only when FillChoiceLists runs.
        BindOption(kFile, "OUT_IMPGS", m_fileCodes, OutOfList::Unselected);
        ReadControlsBeforeRefresh();
    }
    BOOL OnInitDialog() override {
        CPrintOptionPropPage::OnInitDialog();
        // Returns the result of InitControlsFromRecord, not the base's OnInitDialog result.
        return InitControlsFromRecord();
    }
    void LoadControlsFromRecord() override {
        CPrintOptionPropPage::LoadControlsFromRecord();
        // The limit is applied after the base load, to the edit that DoDataExchange attached.
        LimitBoundEdit(m_titleEdit, kTitleLimit);
    }
    void FillChoiceLists() override {
        // The codes are stored before the texts are built: {10, 20, 30} gives the entries "File
        // 10", "File 20", "File 30" in that order.
        m_fileCodes = SampleFileCodes();
        CStringList texts;
        for (int code : m_fileCodes) {
            CString text;
            text.Format("File %d", code);
            texts.AddTail(text);
        }
        FillComboFromList(kFile, texts);
    }
    BOOL Validate() override {
        // A count of 0 or less fails and asks for focus on the copies field, while 1 passes.
        if (BoundNumber(kCopies) < 1) {
            SetPendingFocus(kCopies);
            return FALSE;
        }
        return TRUE;
    }
    static const hv::DialogTemplate& Template() {
        // Dialog 16009 is a child control of 295 by 239 dialog units with a 9-point font, and its
        // controls are listed in tab order. The trim edit comes before its label, and the file
        // label carries WS_GROUP to end the radio group.
        static const hv::DialogTemplate t = {
            16009,
            "試験",
            WS_CHILD | DS_CONTROL,
            0,
            0,
            295,
            239,
            "ＭＳ Ｐゴシック",
            9,
            {{kTitleLabel, WC_STATIC, "タイトル:", 0, 10, 12, 50, 10},
             {kTitle, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 10, 120, 12},
             {kCopiesLabel, WC_STATIC, "部数:", 0, 10, 30, 50, 10},
             {kCopies, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 28, 40, 12},
             {kPagination, WC_BUTTON, "ページ番号を付ける", BS_AUTOCHECKBOX | WS_TABSTOP, 10, 48, 120, 12},
             {kStartNumber, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 140, 48, 40, 12},
             {kTrim, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 68, 60, 12},
             {kTrimLabel, WC_STATIC, "裁ち落とし (mm):", 0, 10, 70, 58, 10},
             {kPaginationNote, WC_STATIC, "番号はページの下に付きます", 0, 10, 88, 180, 10},
             {kFixed, WC_EDIT, "固定", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 106, 60, 12},
             {kStoreNone, WC_BUTTON, "保存しない", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 126, 80, 10},
             {kStoreAfterPrint, WC_BUTTON, "印刷後保存", BS_AUTORADIOBUTTON, 10, 140, 80, 10},
             {kStoreOnly, WC_BUTTON, "保存のみ", BS_AUTORADIOBUTTON, 10, 154, 80, 10},
             {kFileLabel, WC_STATIC, "設定ファイル:", WS_GROUP, 10, 174, 58, 10},
             {kFile, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 172, 80, 60}}};
        return t;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // The title edit is attached before the base exchange, so the base sees it already
        // attached.
        DDX_Control(pDX, kTitle, m_titleEdit);
        CPrintOptionPropPage::DoDataExchange(pDX);
    }

private:
    CPrintOptionPropEdit m_titleEdit;
    std::vector<int> m_fileCodes;
};

// The trim label row has no key and passes 9. The note row is conditioned on "OUT_PAGI::1", the
// pagination check box's key. The fixed field has show state 2.
inline std::vector<ItemRow> SampleItems() {
    ItemRow label = Item(kTrimLabel, "", 9);
    ItemRow note = Item(kPaginationNote);
    note.conditions = "OUT_PAGI::1";
    note.action = "19?1:0";
    ItemRow fixed = Item(kFixed);
    fixed.showState = 2;
    return {Item(kTitle, "PG_RTEXT"),
            Item(kCopies, "PG_NUMBR"),
            Item(kPagination, "OUT_PAGI"),
            Item(kStartNumber, "OUT_PGSTNUM"),
            Item(kTrim, "OUT_PPSW"),
            label,
            note,
            fixed};
}

} // namespace pagetest
