// clang-format off

#include "resources/VarnexPages_LayoutOutput.h"

#include "platform/ui/afxwin.h"
#include "resources/VarnexPages_Layout.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Style sets and font shared by the three child templates.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// kStyle makes each child a control-style child window.
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// Both notices are used by the imposition and booklet children. In each child they share one 300 x
// 18 box and both start hidden.
constexpr const char* kNoteRip = "選択されているRIPの種類：APPEのときには\n設定できるオプションはありません。";
constexpr const char* kNoteBinding = "排出/フィニッシング/両面：くるみ製本指定時には\n設定できるオプションはありません。";

// The one string this file adds to those of the layout page.
const hv::StringResource kLayoutOutputStrings[] = {
    {IDS_LOUT_SELECTED_LAYOUT, "選択されているレイアウト："},
};

// A custom size row: caption, width label, edit, unit, length label, edit, unit; ranges below the edits.
std::vector<hv::DialogItemTemplate> CustomSizeRow(int y, int caption, int widthLabel, int width, int widthUnit,
                                                  int lengthLabel, int length, int lengthUnit, int widthRange,
                                                  int lengthRange) {
    // The labels sit 2 below y so their 8-high text lines up with the 12-high edits at y, and the
    // ranges sit at y + 15, under them. With y = 96, the edits are at 96, the labels at 98 and the
    // ranges at 111. The "(%s-%s)" captions are static text as written.
    return {
        {caption, WC_STATIC, "カスタムサイズ：", SS_LEFT, 14, y + 2, 70, 8},
        {widthLabel, WC_STATIC, "幅", SS_LEFT, 90, y + 2, 14, 8},
        {width, WC_EDIT, "", kEdit, 106, y, 40, 12},
        {widthUnit, WC_STATIC, "mm", SS_LEFT, 149, y + 2, 22, 8},
        {lengthLabel, WC_STATIC, "長さ", SS_LEFT, 176, y + 2, 20, 8},
        {length, WC_EDIT, "", kEdit, 198, y, 40, 12},
        {lengthUnit, WC_STATIC, "mm", SS_LEFT, 241, y + 2, 22, 8},
        {widthRange, WC_STATIC, "(%s-%s)", SS_LEFT, 90, y + 15, 84, 8},
        {lengthRange, WC_STATIC, "(%s-%s)", SS_LEFT, 176, y + 15, 110, 8},
    };
}

// A stock-name row below a tray: label, edit, list and the edit button.
std::vector<hv::DialogItemTemplate> StockRow(int y, int label, int edit, int combo, int button) {
    // The combo (hidden) and the button both start at x 204. The button starts at y - 1 and is 14
    // high, so it spans the 12-high read-only edit.
    return {
        {label, WC_STATIC, "ストック名：", SS_LEFT, 24, y + 2, 60, 8},
        {edit, WC_EDIT, "", kEdit | ES_READONLY, 90, y, 110, 12},
        {combo, WC_COMBOBOX, "", kList, 204, y, 90, 100, 0, true},
        {button, WC_BUTTON, "編集...", BS_PUSHBUTTON | WS_TABSTOP, 204, y - 1, 50, 14},
    };
}

// The head of both layout children: RIP type, selected layout and the line below them.
std::vector<hv::DialogItemTemplate> ChildHead() {
    // The RIP line at y 7, the layout line at 20 and a separator at 33; each child appends its
    // rows below 33.
    return {
        {IDC_LOUT_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 7, 7, 340, 8},
        {IDC_LOUT_LAYOUT_LABEL, WC_STATIC, "選択されているレイアウト：", SS_LEFT, 7, 20, 340, 8},
        {IDC_LOUT_LINE_TOP, WC_STATIC, "", SS_ETCHEDHORZ, 7, 33, 349, 1},
    };
}

// Copies the rows of more to the end of items, keeping their order.
void Append(std::vector<hv::DialogItemTemplate>& items, const std::vector<hv::DialogItemTemplate>& more) {
    // Inserting at end() keeps the rows already there first.
    items.insert(items.end(), more.begin(), more.end());
}

// This name is also used in the imposition page's file. Both are in unnamed namespaces, so each
// file keeps its own.
std::vector<hv::DialogItemTemplate> ImpositionItems() {
    // Rows start at y 42, below the head's separator at 33.
    std::vector<hv::DialogItemTemplate> items = ChildHead();
    Append(items, {
        {IDC_LOUT_IMP_RANGE_LABEL, WC_STATIC, "出力範囲：", SS_LEFT, 14, 44, 70, 8},
        {IDC_LOUT_IMP_RANGE, WC_COMBOBOX, "", kList, 90, 42, 120, 100},
        {IDC_LOUT_IMP_SHEETS_LABEL, WC_STATIC, "用紙指定 (例：1,3,5-12)", SS_LEFT, 24, 60, 100, 8},
        {IDC_LOUT_IMP_SHEETS, WC_EDIT, "", kEdit, 126, 58, 150, 12},
        {IDC_LOUT_IMP_SIZE_LABEL, WC_STATIC, "出力用紙サイズ：", SS_LEFT, 14, 80, 70, 8},
        {IDC_LOUT_IMP_SIZE, WC_COMBOBOX, "", kList, 90, 78, 150, 150},
    });
    // The custom row at 96 puts its ranges at 111, ending at 119, above the separator at 126.
    Append(items, CustomSizeRow(96, IDC_LOUT_IMP_CUSTOM_LABEL, IDC_LOUT_IMP_WIDTH_LABEL, IDC_LOUT_IMP_WIDTH,
                                IDC_LOUT_IMP_WIDTH_UNIT, IDC_LOUT_IMP_LENGTH_LABEL, IDC_LOUT_IMP_LENGTH,
                                IDC_LOUT_IMP_LENGTH_UNIT, IDC_LOUT_IMP_WIDTH_RANGE, IDC_LOUT_IMP_LENGTH_RANGE));
    // IDC_LOUT_LINE is used again in the booklet child; the ids only have to differ within one
    // template.
    Append(items, {
        {IDC_LOUT_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 126, 349, 1},
        {IDC_LOUT_IMP_POSITION_LABEL, WC_STATIC, "プリント位置とイメージサイズの変更", SS_LEFT, 14, 134, 200, 8},
        {IDC_LOUT_IMP_FIT_LABEL, WC_STATIC, "用紙サイズに合わせる：", SS_LEFT, 24, 150, 92, 8},
        {IDC_LOUT_IMP_FIT, WC_COMBOBOX, "", kList, 118, 148, 100, 100},
        {IDC_LOUT_IMP_CENTRE, WC_BUTTON, "用紙の中心にプリント", kCheck, 24, 166, 150, 10},
        {IDC_LOUT_IMP_TRAY_LABEL, WC_STATIC, "出力用紙トレイ：", SS_LEFT, 14, 188, 70, 8},
        {IDC_LOUT_IMP_TRAY, WC_COMBOBOXEX, "", kList, 90, 186, 150, 150},
    });
    // The output stock row at 204 spans 203 to 216, above the duplex check box at 226.
    Append(items, StockRow(204, IDC_LOUT_IMP_STOCK_LABEL, IDC_LOUT_IMP_STOCK_EDIT, IDC_LOUT_IMP_STOCK_COMBO,
                           IDC_LOUT_IMP_STOCK_BUTTON));
    // The notices at 246 end at 264, within the child's 294.
    Append(items, {
        {IDC_LOUT_IMP_AUTO_DUPLEX, WC_BUTTON, "自動で両面を判断する", kCheck, 14, 226, 150, 10},
        {IDC_LOUT_NOTE_RIP, WC_STATIC, kNoteRip, SS_LEFT, 14, 246, 300, 18, 0, true},
        {IDC_LOUT_NOTE_BINDING, WC_STATIC, kNoteBinding, SS_LEFT, 14, 246, 300, 18, 0, true},
    });
    // Returned by value to the registration call.
    return items;
}

// Same head as the imposition child, then size first and range after the separator, unlike the
// imposition child.
std::vector<hv::DialogItemTemplate> BookletItems() {
    std::vector<hv::DialogItemTemplate> items = ChildHead();
    // The size rows use y 42, the same as the imposition child's range rows.
    Append(items, {
        {IDC_LOUT_BKL_SIZE_LABEL, WC_STATIC, "出力用紙サイズ：", SS_LEFT, 14, 44, 70, 8},
        {IDC_LOUT_BKL_SIZE, WC_COMBOBOX, "", kList, 90, 42, 150, 150},
    });
    // The custom row at 60 puts its ranges at 75, above the separator at 90.
    Append(items, CustomSizeRow(60, IDC_LOUT_BKL_CUSTOM_LABEL, IDC_LOUT_BKL_WIDTH_LABEL, IDC_LOUT_BKL_WIDTH,
                                IDC_LOUT_BKL_WIDTH_UNIT, IDC_LOUT_BKL_LENGTH_LABEL, IDC_LOUT_BKL_LENGTH,
                                IDC_LOUT_BKL_LENGTH_UNIT, IDC_LOUT_BKL_WIDTH_RANGE, IDC_LOUT_BKL_LENGTH_RANGE));
    // The cover tray at 118 is followed by its stock row at 136.
    Append(items, {
        {IDC_LOUT_LINE, WC_STATIC, "", SS_ETCHEDHORZ, 7, 90, 349, 1},
        {IDC_LOUT_BKL_RANGE_LABEL, WC_STATIC, "出力範囲：", SS_LEFT, 14, 100, 70, 8},
        {IDC_LOUT_BKL_RANGE, WC_COMBOBOX, "", kList, 90, 98, 120, 100},
        {IDC_LOUT_BKL_COVER_TRAY_LABEL, WC_STATIC, "表紙用トレイ：", SS_LEFT, 14, 120, 70, 8},
        {IDC_LOUT_BKL_COVER_TRAY, WC_COMBOBOXEX, "", kList, 90, 118, 150, 150},
    });
    // The cover stock row at 136 spans 135 to 149, before the body tray at 156.
    Append(items, StockRow(136, IDC_LOUT_BKL_COVER_STOCK_LABEL, IDC_LOUT_BKL_COVER_STOCK_EDIT,
                           IDC_LOUT_BKL_COVER_STOCK_COMBO, IDC_LOUT_BKL_COVER_STOCK_BUTTON));
    // The body tray uses the same 18-step spacing as the cover tray: tray at 156, stock row at
    // 174.
    Append(items, {
        {IDC_LOUT_BKL_BODY_TRAY_LABEL, WC_STATIC, "本文用トレイ：", SS_LEFT, 14, 158, 70, 8},
        {IDC_LOUT_BKL_BODY_TRAY, WC_COMBOBOXEX, "", kList, 90, 156, 150, 150},
    });
    // The body stock row at 174 spans 173 to 187.
    Append(items, StockRow(174, IDC_LOUT_BKL_BODY_STOCK_LABEL, IDC_LOUT_BKL_BODY_STOCK_EDIT,
                           IDC_LOUT_BKL_BODY_STOCK_COMBO, IDC_LOUT_BKL_BODY_STOCK_BUTTON));
    // The notices at 218 end at 236, within this child's 314.
    Append(items, {
        {IDC_LOUT_BKL_FEED_SIDE_LABEL, WC_STATIC, "手差しのおもて面/うら面指定：", SS_LEFT, 14, 198, 120, 8},
        {IDC_LOUT_BKL_FEED_SIDE, WC_COMBOBOX, "", kList, 136, 196, 100, 100},
        {IDC_LOUT_NOTE_RIP, WC_STATIC, kNoteRip, SS_LEFT, 14, 218, 300, 18, 0, true},
        {IDC_LOUT_NOTE_BINDING, WC_STATIC, kNoteBinding, SS_LEFT, 14, 218, 300, 18, 0, true},
    });
    // Returned by value to the registration call.
    return items;
}

} // namespace

// Makes sure the layout page's strings and template exist first, then registers this file's string
// on every call.
void RegisterLayoutOutputPageResources() {
    RegisterLayoutPageResources();
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kLayoutOutputStrings);
    // Only the "none" child is looked up. All three children go in one registration call, so
    // finding it is taken to mean the other two are there as well.
    if (hv::FindModuleDialogTemplate(kModuleName, IDD_LAYOUT_OUTPUT_NONE))
        return;
    // All three children are 363 wide. The "none" child holds only a label and a note, and the
    // booklet child is 314 high against 294 for the others.
    const hv::DialogTemplate children[] = {
        {IDD_LAYOUT_OUTPUT_NONE, "", kStyle, 0, 0, 363, 294, kFont, 9,
         {{IDC_LOUT_NONE_LABEL, WC_STATIC, "選択されているレイアウト：", SS_LEFT, 14, 14, 300, 8},
          {IDC_LOUT_NONE_NOTE, WC_STATIC, "※選択されたレイアウトに対する設定項目はありません。", SS_LEFT, 14, 30, 300, 8}}},
        {IDD_LAYOUT_OUTPUT_IMPOSITION, "", kStyle, 0, 0, 363, 294, kFont, 9, ImpositionItems()},
        {IDD_LAYOUT_OUTPUT_BOOKLET, "", kStyle, 0, 0, 363, 314, kFont, 9, BookletItems()},
    };
    // One call registers the three children together, for Japanese under the module's name.
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, children);
}

} // namespace varnex
