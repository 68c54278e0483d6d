#pragma once
// A sample page on the page base, with one control of each bound kind, a unit label, a ruled note
// and a fixed field; the page tests and the page screenshot use it.

#include "sheet/PrintOptionPropPage.h"
#include "tests/sheet/PageTestKit.h"

#include <vector>

namespace pagetest {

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
};

// A page as short as the base allows: one binding per option control, a check of its own.
class CSamplePage : public CPrintOptionPropPage {
public:
    CSamplePage() : CPrintOptionPropPage(&Template()) {
        BindOption(kTitle, "PG_RTEXT", OptionBindKind::Text);
        BindOption(kCopies, "PG_NUMBR", OptionBindKind::Number);
        BindOption(kPagination, "OUT_PAGI", OptionBindKind::Check);
        BindOption(kStartNumber, "OUT_PGSTNUM", OptionBindKind::Number);
        BindOption(kTrim, "OUT_PPSW", OptionBindKind::Length);
    }
    BOOL Validate() override {
        if (FindBinding(kCopies)->number < 1) {
            SetPendingFocus(kCopies);
            return FALSE;
        }
        return TRUE;
    }
    static const hv::DialogTemplate& Template() {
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
             {kFixed, WC_EDIT, "固定", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 106, 60, 12}}};
        return t;
    }
};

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
