// The page base's per-option check boxes, group captions and help.

#include "controls/OptionCheckBoxes.h"
#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionStream.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/OptionRules.h"
#include "platform/base/cp932.h"
#include "sheet/LumpCheckManager.h"
#include "sheet/PageItemLists.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"

#include <algorithm>

namespace {

// The sheet modes in which LayoutCheckBoxes and CreateCheckBoxesForControl make bulk-edit buttons;
// MergeBulkEditValues and ApplyBoxModeRefresh single out 7 and 10 among them.
bool IsBulkMode(int mode) {
    return mode == 7 || mode == 8 || mode == 10;
}

// Modes that add a box beside controls, the force-write modes 3, 4 and 11 plus the bulk modes;
// UpdateItemCheckBox undoes the layout shift only in these.
bool IsBoxMode(int mode) {
    return mode == 3 || mode == 4 || mode == 11 || IsBulkMode(mode);
}

// Both kinds of box are visible auto check boxes created as children of the control host.
constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr int kBoxShift = 50;  // how far an option control moves right to make room for its box
constexpr int kRowShift = 10;  // and down
constexpr int kNoteShift = 28; // the height of the note band above everything
// The two trailing bytes that IsGroupMember strips from a caption before matching it against group
// labels.
constexpr int kFullWidthColon[] = {0x81, 0x46};

// Column caption and note text of the box modes.
UINT ColumnCaptionId(int mode) {
    // String resource ids, chosen by mode, for the column caption and the note band's text.
    return mode == 4 ? 18663 : IsBulkMode(mode) ? 18565 : 18652;
}
UINT NoteTextId(int mode) {
    return mode == 3 || mode == 11 ? 18662 : mode == 4 || mode == 8 ? 18660 : 18661;
}

// Converts a control's screen rectangle into parent's client coordinates, one corner at a time.
CRect RectIn(CWnd* control, HWND parent) {
    CRect rect;
    control->GetWindowRect(&rect);
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    ::ScreenToClient(parent, &corners[0]);
    ::ScreenToClient(parent, &corners[1]);
    rect.SetRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    return rect;
}

// The left edge of the page's window in the coordinates of the window that holds the boxes.
int PageLeftIn(CWnd* page, CWnd* host) {
    // 0 when the page has no window or the boxes sit on the page itself; otherwise boxes are
    // placed relative to where the page starts inside the host.
    if (!page->m_hWnd || !host || host == page)
        return 0;
    return RectIn(page, host->m_hWnd).left;
}

CString LoadText(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

} // namespace

// 0 when the page has no sheet.
int CPrintOptionPropPage::SheetMode() const {
    return Sheet() ? Sheet()->GetSheetMode() : 0;
}

// Moves a control by an offset within its parent; null or window-less controls are ignored, so
// callers may pass a lookup's result unchecked.
void CPrintOptionPropPage::MoveControlBy(CWnd* control, int dx, int dy) {
    if (!control || !control->m_hWnd)
        return;
    CRect rect = RectIn(control, ::GetParent(control->m_hWnd));
    rect.OffsetRect(dx, dy);
    control->MoveWindow(&rect);
}

BOOL CPrintOptionPropPage::IsForceWriteMode() const {
    const int mode = SheetMode();
    return mode == 3 || mode == 4 || mode == 11 ? TRUE : FALSE;
}

// In modes 3 and 11 the item's template flag decides, in mode 4 its common flag; a flag of 1 asks
// for a box, and every other mode asks for none.
BOOL CPrintOptionPropPage::IsForceWriteBoxWanted(int templateFlag, int commonFlag) const {
    const int mode = SheetMode();
    if (mode == 3 || mode == 11)
        return templateFlag == 1;
    if (mode == 4)
        return commonFlag == 1;
    return FALSE;
}

// TRUE also without a record; FALSE only when the record's force-write flag for key is 1.
BOOL CPrintOptionPropPage::IsForceWriteFlagNotOff(const CString& key) const {
    return !m_record || ddb::GetForceWriteFlag(m_record, LPCTSTR(key)) != 1 ? TRUE : FALSE;
}

// Matches buttons by their window's control id, which CreateBulkEditButton sets to the item's
// control id plus 200.
CLumpCheckButton* CPrintOptionPropPage::FindBulkEditButton(int boxId) const {
    for (const auto& button : m_bulkEditButtons)
        if (button->m_hWnd && button->GetDlgCtrlID() == boxId)
            return button.get();
    return nullptr;
}

// Only boxes whose parent is the current control host count, unlike FindCheckBoxById, which
// matches the id on any host.
CForceWriteCheckBoxManager* CPrintOptionPropPage::FindForceWriteBox(int boxId) {
    CWnd* host = GetControlHost();
    for (const auto& box : m_forceWriteBoxes) {
        CWnd* parent = box->GetParentWindow();
        if (box->GetId() == boxId && host && parent && parent->m_hWnd == host->m_hWnd)
            return box.get();
    }
    return nullptr;
}

CForceWriteCheckBoxManager* CPrintOptionPropPage::FindCheckBoxById(int boxId) {
    for (const auto& box : m_forceWriteBoxes)
        if (box->GetId() == boxId)
            return box.get();
    return nullptr;
}

// The vectors own the objects, so clearing them destroys the buttons and boxes.
void CPrintOptionPropPage::DeleteBulkEditButtons() {
    m_bulkEditButtons.clear();
}

void CPrintOptionPropPage::DeleteForceWriteBoxes() {
    m_forceWriteBoxes.clear();
}

// Layout

void CPrintOptionPropPage::LayoutCheckBoxes(const PageInfoItem& item, CWnd* control) {
    // Runs per page item during layout. In a box mode a control whose colour mode is listed moves
    // right by kBoxShift and down by kRowShift; whether its box is made depends only on the item's
    // flags, not on the colour list.
    const int mode = SheetMode();
    CWnd* host = GetControlHost();
    if (!host || !host->m_hWnd)
        return;
    const BOOL colourMatches = IsColorModeListed(item.colorModeList);
    if (IsBulkMode(mode)) {
        // Taken before the move and then shifted right to match; only its top reaches
        // CompanionRect, and that is the top before ShiftControlDown lowers the control.
        CRect rect = RectIn(control, host->m_hWnd);
        if (colourMatches) {
            MoveControlBy(control, kBoxShift, 0);
            rect.OffsetRect(kBoxShift, 0);
            ShiftControlDown(item, control);
        }
        if (item.bulkEditBox == 1 && item.showState != 0)
            CreateBulkEditButton(item, rect);
    } else if (IsForceWriteMode()) {
        CRect rect;
        // Likewise measured before the control moves.
        GetCheckBoxRect(rect, control, item.controlKind);
        if (colourMatches) {
            MoveControlBy(control, kBoxShift, 0);
            ShiftControlDown(item, control);
        }
        if (IsForceWriteBoxWanted(item.templateBox, item.commonBox))
            CreateForceWriteBox(item.controlId, item.key, rect);
    }
}

void CPrintOptionPropPage::ShiftControlDown(const PageInfoItem& item, CWnd* control) {
    MoveControlBy(control, 0, kRowShift);
    // Only shown items of a listed model type count towards m_lowestShiftedBottom, which sizes the
    // box column frame in CreateBoxColumnCaption.
    if (control && control->m_hWnd && item.showState != 0 && IsModelTypeListed(item.modelTypeList))
        m_lowestShiftedBottom = std::max(m_lowestShiftedBottom, RectIn(control, ::GetParent(control->m_hWnd)).bottom);
}

void CPrintOptionPropPage::MoveControlForNote(CWnd* control) {
    if (HasCheckBoxes())
        MoveControlBy(control, 0, kNoteShift);
}

void CPrintOptionPropPage::ShiftControlsForNote() {
    if (!HasCheckBoxes())
        return;
    // Moves every listed item's control except those of kind 100, so the whole page clears the
    // note band; a page without boxes is left alone.
    for (const PageInfoItem& item : GetPageInfoEntry().items)
        if (item.controlKind != 100 && IsColorModeListed(item.colorModeList))
            MoveControlBy(GetOptionControl(item.controlId), 0, kNoteShift);
}

// Places a box 5 to 23 pixels right of the control's right edge, at the control's top, with 12 as
// its bottom coordinate. Kind 1 first narrows the rectangle to its caption text, kind 2 widens it
// to a following up-down control, and any other kind, such as 11, keeps the window rectangle.
void CPrintOptionPropPage::GetCheckBoxRect(CRect& out, CWnd* control, int kind) {
    if (!control || !control->m_hWnd) {
        out.SetRectEmpty();
        return;
    }
    const HWND parent = ::GetParent(control->m_hWnd);
    CRect rect = RectIn(control, parent);
    if (kind == 1) {
        CString text;
        control->GetWindowText(text);
        CClientDC dc(control);
        CFont* old = dc.SelectObject(control->GetFont());
        const CSize extent = dc.GetTextExtent(text);
        dc.SelectObject(old);
        // The measured text width is scaled by code page: under 932 or 1252 a 120-pixel caption
        // counts as 100 pixels, under 936 as 120, elsewhere as 90; two control ids use the full
        // width.
        double scale = 0.75;
        const UINT codePage = hv::GetAnsiCodePage();
        if (codePage == 932 || codePage == 1252)
            scale = 5.0 / 6.0;
        else if (codePage == 936)
            scale = 1.0;
        const int id = control->GetDlgCtrlID();
        if (id == 16878 || id == 16907)
            scale = 1.0;
        rect.right = rect.left + int(extent.cx * scale);
        rect.bottom = rect.top + extent.cy;
    } else if (kind == 2) {
        // When the next sibling is an up-down control, its right edge becomes the control's right
        // edge.
        const HWND next = ::GetWindow(control->m_hWnd, GW_HWNDNEXT);
        char className[64] = {};
        if (next && ::GetClassName(next, className, sizeof className) > 0 &&
            CString(className).CompareNoCase("msctls_updown32") == 0) {
            RECT spin;
            ::GetWindowRect(next, &spin);
            POINT corner = {spin.right, spin.bottom};
            ::ScreenToClient(parent, &corner);
            rect.right = corner.x;
        }
    }
    out.SetRect(rect.right + 5, rect.top, rect.right + 23, 12);
}

void CPrintOptionPropPage::CreateBulkEditButton(const PageInfoItem& item, const CRect& controlRect) {
    CWnd* host = GetControlHost();
    // Button ids are the item's control id plus 200, so control 1500 gets button 1700; an existing
    // window with that id means the button was already made, and nothing is added.
    const int id = item.controlId + 200;
    if (!host || !host->m_hWnd || ::GetDlgItem(host->m_hWnd, id))
        return;
    auto button = std::make_unique<CLumpCheckButton>();
    // If Create fails the button is dropped with its unique_ptr and nothing is registered.
    if (!button->Create("", kBoxStyle, controls::CompanionRect(PageLeftIn(this, host), controlRect.top), host,
                        UINT(id)))
        return;
    CFont* font = Sheet() ? Sheet()->GetSheetFont() : nullptr;
    button->SetFont(font ? font : GetFont());
    button->SetWindowText(LoadText(18900));
    // One control's button also carries three extra keys, which MergeBulkEditValues copies along
    // with the item's own, and takes its tick from the sheet's layout-kind check.
    if (item.controlId == 17189) {
        button->SetCheck(Sheet() && Sheet()->GetLayoutKindCheck() ? BST_CHECKED : BST_UNCHECKED);
        CStringList keys;
        for (const char* key : {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"})
            keys.AddTail(key);
        button->SetKeys(keys);
    }
    // The registry learns which control the key belongs to; ApplyBoxModeRefresh and
    // UpdateItemCheckBox use that id to tell whether a master key has a control.
    button->SetKey(item.key);
    GetLumpCheckManager()->SetControlId(item.key, item.controlId);
    m_bulkEditButtons.push_back(std::move(button));
}

// Unlike CreateBulkEditButton this does not check for an existing window with the id. The tick
// comes from the record: flag 2 ticks the box, flag 0 defers to the group members, and any other
// flag or no record leaves it clear.
void CPrintOptionPropPage::CreateForceWriteBox(int controlId, const CString& key, const CRect& controlRect) {
    CWnd* host = GetControlHost();
    if (!host || !host->m_hWnd)
        return;
    auto box = std::make_unique<CForceWriteCheckBoxManager>();
    if (!box->Create(LoadText(18900), kBoxStyle, controls::CompanionRect(PageLeftIn(this, host), controlRect.top), host,
                     UINT(controlId + 200), key, 0))
        return;
    box->SetTransparentColor(TRUE, RGB(0, 0, 255));
    int checked = 0;
    if (m_record) {
        const int flag = ddb::GetForceWriteFlag(m_record, LPCTSTR(key));
        if (flag == 2)
            checked = 1;
        else if (flag == 0) {
            // A box of a key without a flag stands for its group: any member that is on ticks it.
            const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
            // Group members are the items right after this one for which IsGroupMember holds
            // strictly; the scan stops at the first that does not.
            const int at = FindItemIndex(GetPageInfoEntry(), controlId);
            for (std::size_t i = std::size_t(at) + 1;
                 i < items.size() && IsGroupMember(items[std::size_t(at)], items[i], TRUE); ++i)
                if (IsColorModeListed(items[i].colorModeList) &&
                    ddb::GetForceWriteFlag(m_record, LPCTSTR(items[i].key)) == 2) {
                    checked = 1;
                    break;
                }
        }
    }
    box->SetState(checked);
    box->m_checkBox.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
    m_forceWriteBoxes.push_back(std::move(box));
}

// For controls created after layout. In force-write modes kind 11 keeps the control's own
// rectangle; in bulk modes the control needs an item entry, or nothing is made.
void CPrintOptionPropPage::CreateCheckBoxesForControl(CWnd* control, const CString& key) {
    if (!control || !control->m_hWnd)
        return;
    const int mode = SheetMode();
    if (IsForceWriteMode()) {
        CRect rect;
        GetCheckBoxRect(rect, control, 11);
        CreateForceWriteBox(control->GetDlgCtrlID(), key, rect);
    } else if (IsBulkMode(mode)) {
        PageInfoItem item;
        if (!FindItemByControlId(item, control->GetDlgCtrlID()))
            return;
        if (IsColorModeListed(item.colorModeList))
            ShiftControlDown(item, control);
        if (item.bulkEditBox == 1 && item.showState != 0)
            CreateBulkEditButton(item, RectIn(control, ::GetParent(control->m_hWnd)));
    }
}

void CPrintOptionPropPage::CreateBoxColumnCaption() {
    CWnd* host = GetControlHost();
    if (!HasCheckBoxes() || !host || !host->m_hWnd)
        return;
    // The frame spans from the top of the box column to 30 pixels below the lowest shifted
    // control; it is moved on each later call, so it grows with further shifts, while the caption
    // is made once.
    const CRect frame(0, 48, 60, m_lowestShiftedBottom + 30);
    if (m_boxColumnFrame && m_boxColumnFrame->m_hWnd)
        m_boxColumnFrame->MoveWindow(&frame);
    else {
        m_boxColumnFrame = std::make_unique<CStatic>();
        m_boxColumnFrame->Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SS_BLACKFRAME, frame, host);
    }
    if (m_boxColumnCaption)
        return;
    m_boxColumnCaption = std::make_unique<CStatic>();
    m_boxColumnCaption->Create(LoadText(ColumnCaptionId(SheetMode())), WS_CHILD | WS_VISIBLE, CRect(5, 33, 117, 48),
                               host);
    CFont* font = Sheet() ? Sheet()->GetSheetFont() : nullptr;
    m_boxColumnCaption->SetFont(font ? font : GetFont());
}

void CPrintOptionPropPage::CreateNoteBand() {
    CWnd* host = GetControlHost();
    // Made once per page; a page without boxes gets no band.
    if (!HasCheckBoxes() || m_noteBand || !host || !host->m_hWnd)
        return;
    const int left = PageLeftIn(this, host);
    // Without a sheet window the band is 400 pixels wide; otherwise it ends 10 pixels inside the
    // sheet's right edge, measured in the host's coordinates.
    int right = left + 400;
    if (Sheet() && Sheet()->m_hWnd) {
        CRect sheetRect;
        Sheet()->GetWindowRect(&sheetRect);
        CPoint corner(sheetRect.right - 10, sheetRect.top);
        host->ScreenToClient(&corner);
        right = corner.x;
    }
    const CRect band(left, 0, right, kNoteShift);
    m_noteBand = std::make_unique<CStatic>();
    m_noteBand->Create("", WS_CHILD | WS_VISIBLE, band, host, 17284);
    CRect textRect = band;
    textRect.OffsetRect(2, 2);
    m_noteText = std::make_unique<CStatic>();
    m_noteText->Create(LoadText(NoteTextId(SheetMode())), WS_CHILD | WS_VISIBLE, textRect, host, 17287);
    // The text stands on the band: directly above it, so that the grey face of the band never covers it.
    const HWND aboveBand = ::GetWindow(m_noteBand->m_hWnd, GW_HWNDPREV);
    ::SetWindowPos(m_noteText->m_hWnd, aboveBand ? aboveBand : HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CFont* font = Sheet() ? Sheet()->GetSheetFont() : nullptr;
    m_noteText->SetFont(font ? font : GetFont());
}

// Refresh

CWnd* CPrintOptionPropPage::ItemBox(const PageInfoItem& item) {
    // bulkEditBox 1 means the item has its own button; a larger value is another item's control
    // id, whose button the item shares. A force-write box is looked up only for an item with
    // templateBox 1.
    if (HasBulkEditButtons() && item.bulkEditBox != 0)
        return FindBulkEditButton((item.bulkEditBox == 1 ? item.controlId : item.bulkEditBox) + 200);
    if (IsForceWriteMode() && item.templateBox == 1)
        if (CForceWriteCheckBoxManager* box = FindForceWriteBox(item.controlId + 200))
            return &box->m_checkBox;
    return nullptr;
}

// Sets each item's box visibility and control enabling for the current mode, judged against shown,
// a record built from the controls. Each mode branch returns; modes not named in a branch fall
// through to the bulk-edit handling at the end.
void CPrintOptionPropPage::ApplyBoxModeRefresh(const PageInfoItem& item, CWnd* control,
                                               const ddb::CPrintOption& shown) {
    CPrintOptionPropSheet* sheet = Sheet();
    const int mode = SheetMode();
    const int checkFlag = sheet ? sheet->GetPageCheckFlag() : 0;
    const BOOL listsMatch = IsColorModeListed(item.colorModeList) && IsModelTypeListed(item.modelTypeList);
    CLumpCheckManager* registry = GetLumpCheckManager();
    if (mode == 3 || mode == 11) {
        if (item.templateBox == 1 && item.showState != 0)
            if (CForceWriteCheckBoxManager* box = FindForceWriteBox(item.controlId + 200)) {
                // In modes 3 and 11 the box shows only while the sheet's check flag is set and
                // both lists match; on page 18 a disabled control also hides it.
                BOOL show = listsMatch ? BOOL(checkFlag != 0) : FALSE;
                if (GetPageInfoEntry().pageId == 18 && !control->IsWindowEnabled())
                    show = FALSE;
                box->Show(show);
            }
        return;
    }
    if (mode == 4) {
        // In mode 4, commonBox -1 disables the control outright.
        if (item.commonBox == -1) {
            EnableItemControl(control, FALSE);
            return;
        }
        CForceWriteCheckBoxManager* own = item.commonBox == 1 ? FindForceWriteBox(item.controlId + 200) : nullptr;
        if (own) {
            const BOOL shownBox = (item.showState != 0 || !IsColorModeListed(item.colorModeList)) &&
                                  IsModelTypeListed(item.modelTypeList) && checkFlag;
            own->Show(shownBox);
            // When the check-reload flag is 1, a shown box of a build-role 2 or 3 item takes its
            // tick again from the record.
            if (shownBox && GetCheckReloadFlag() == 1 && (item.buildRole == 2 || item.buildRole == 3) && m_record) {
                own->SetState(ddb::GetForceWriteFlag(m_record, LPCTSTR(item.key)) == 2);
                own->Refresh();
            }
        }
        // The controlling box is the item's own or that of the item commonBox names; while the
        // check flag is set a clear box disables the control, otherwise availability decides.
        CForceWriteCheckBoxManager* box = own                  ? own
                                          : item.commonBox > 1 ? FindForceWriteBox(item.commonBox + 200)
                                                               : nullptr;
        if (box && checkFlag && !box->GetState())
            EnableItemControl(control, FALSE);
        else
            EnableByAvailability(control, item.key, &shown);
        return;
    }
    if (mode == 5 || mode == 8) {
        // In mode 8 a control whose bulk-edit button exists and is unticked is disabled before
        // anything else.
        if (mode == 8)
            if (CWnd* button = ItemBox(item); button && static_cast<CButton*>(button)->GetCheck() != BST_CHECKED) {
                EnableItemControl(control, FALSE);
                return;
            }
        const ddb::CPrintOption* printer = sheet ? sheet->GetPrinterRecord() : nullptr;
        // A key without a flag in the printer record is not forced: the user may edit it.
        auto forcedOn = [&](const CString& key) {
            return printer && ddb::GetForceWriteFlag(printer, LPCTSTR(key)) == 2;
        };
        const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
        // A group caption of a build-role item stays enabled while any member with a control is
        // not forced on in the printer record.
        if (item.controlKind == 1 && item.buildRole != 0) {
            BOOL anyOff = FALSE;
            const int at = FindItemIndex(GetPageInfoEntry(), item.controlId);
            for (std::size_t i = std::size_t(at) + 1; i < items.size() && IsGroupMember(item, items[i], TRUE); ++i)
                if (GetOptionControl(items[i].controlId) && !forcedOn(items[i].key))
                    anyOff = TRUE;
            EnableItemControl(control, anyOff);
        } else if (item.buildRole != 0 || item.commonBox > 0) {
            // Other build-role or common-box items follow the force flag of their own key, or of
            // the key of the item commonBox names; items with neither are disabled.
            const CString key = item.commonBox > 1 ? GetItemKey(GetPageInfoEntry(), item.commonBox) : item.key;
            if (forcedOn(key))
                EnableItemControl(control, FALSE);
            else
                EnableByAvailability(control, item.key, &shown);
        } else {
            EnableItemControl(control, FALSE);
        }
        return;
    }
    // Bulk-edit modes 7 and 10.
    if (item.showState == 0)
        return;
    // Hidden items are left alone; without a button only availability applies; with unmatched
    // lists the button is hidden and the control left as it was.
    auto* button = static_cast<CLumpCheckButton*>(ItemBox(item));
    if (!button) {
        EnableByAvailability(control, item.key, &shown);
        return;
    }
    if (!listsMatch) {
        button->ShowWindow(SW_HIDE);
        return;
    }
    button->ShowWindow(SW_SHOW);
    EnableByAvailability(control, item.key, &shown);
    // The tick comes from the registry. A button whose master key has a registered control shows
    // only while the master is ticked.
    button->SetCheck(registry->IsTicked(button->m_strKey) ? BST_CHECKED : BST_UNCHECKED);
    const CString master = registry->GetMaster(button->m_strKey);
    if (!master.IsEmpty() && registry->GetControlId(master) != 0)
        button->ShowWindow(registry->IsTicked(master) ? SW_SHOW : SW_HIDE);
}

// Follows a control's changes with its box or button; the action and value codes come from the
// caller, and only actions 0, 9, 13 and 19 are handled.
void CPrintOptionPropPage::UpdateItemCheckBox(const PageInfoItem& item, CWnd* control, int action, int value) {
    if (!control || !control->m_hWnd)
        return;
    const int mode = SheetMode();
    CLumpCheckButton* button = nullptr;
    CForceWriteCheckBoxManager* box = nullptr;
    if (HasBulkEditButtons()) {
        if (item.bulkEditBox != 0)
            button = FindBulkEditButton((item.bulkEditBox == 1 ? item.controlId : item.bulkEditBox) + 200);
    } else if (IsForceWriteMode() && item.templateBox == 1) {
        box = FindForceWriteBox(item.controlId + 200);
    }
    if (action == 0 || action == 9) {
        // While layout is pending, value 0 in a box mode takes the control back by the box, row
        // and note shifts.
        if (IsLayoutPending() && value == 0 && IsBoxMode(mode))
            MoveControlBy(control, -kBoxShift, -(kRowShift + kNoteShift));
    } else if (action == 13 && value != 0) {
        // Once the controls are loaded the control is shifted down again and its box and button
        // are moved to its new top; value 1 also moves it right by kBoxShift.
        if (m_controlsLoaded)
            ShiftControlDown(item, control);
        const int top = RectIn(control, ::GetParent(control->m_hWnd)).top;
        if (button) {
            CRect rect = RectIn(button, ::GetParent(button->m_hWnd));
            rect.OffsetRect(0, top - rect.top);
            button->MoveWindow(&rect);
        }
        if (box) {
            CRect rect = RectIn(&box->m_checkBox, ::GetParent(box->m_checkBox.m_hWnd));
            rect.OffsetRect(0, top - rect.top);
            box->m_checkBox.MoveWindow(&rect);
        }
        if (m_controlsLoaded && value == 1)
            MoveControlBy(control, kBoxShift, 0);
    } else if (action == 19) {
        // In a force-write mode nothing changes while the sheet's check flag is clear; values 0
        // and 2 hide the box and button.
        const int checkFlag = Sheet() ? Sheet()->GetPageCheckFlag() : 0;
        if (IsForceWriteMode() && !checkFlag)
            return;
        if (value == 0 || value == 2) {
            if (button)
                button->ShowWindow(SW_HIDE);
            if (box)
                box->Show(FALSE);
            return;
        }
        if (button) {
            CLumpCheckManager* registry = GetLumpCheckManager();
            const CString master = registry->GetMaster(button->m_strKey);
            // A button with no master, or whose master has no registered control, shows; otherwise
            // it follows the master's tick.
            const BOOL show = master.IsEmpty() || registry->GetControlId(master) == 0 || registry->IsTicked(master);
            button->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
        // A hidden box reads its tick from the record again before it shows, so a value changed
        // while hidden is picked up.
        if (box && !box->m_checkBox.IsWindowVisible()) {
            if (m_record)
                box->SetState(ddb::GetForceWriteFlag(m_record, LPCTSTR(box->GetKey())) == 2);
            box->Show(TRUE);
        }
    }
}

// Clicks on anything other than a force-write box of the current host only refresh the control
// states.
void CPrintOptionPropPage::OnCheckBoxClicked(int boxId) {
    if (boxId == 0)
        return;
    CForceWriteCheckBoxManager* box = FindForceWriteBox(boxId);
    if (!box) {
        RefreshControlStates();
        return;
    }
    // In mode 4, when the record's OUT_IMPO is non-zero and the box is ticked, so the click would
    // clear it, the item is checked for being needed before the toggle.
    if (SheetMode() == 4 && m_record && atoi(GetJobOptionValueText(m_record, "OUT_IMPO")) != 0 && box->GetState()) {
        const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
        // The box id less 200 is the item's control id; an index at or past the end is treated as
        // no item, and only the row-list check applies.
        const int at = FindItemIndex(GetPageInfoEntry(), boxId - 200);
        BOOL required = HasRowList() && IsSelectedRowRequired();
        if (at < int(items.size())) {
            const PageInfoItem& item = items[std::size_t(at)];
            if (item.buildRole == 2)
                required = TRUE;
            // A group caption of build role 1 is needed when any following member of build role 2
            // has a listed colour mode.
            if (item.controlKind == 1 && item.buildRole == 1)
                for (std::size_t i = std::size_t(at) + 1; i < items.size() && IsGroupMember(item, items[i], TRUE); ++i)
                    if (items[i].buildRole == 2 && IsColorModeListed(items[i].colorModeList))
                        required = TRUE;
        }
        if (required) {
            ::AfxMessageBox(
                cp932::FromUtf8("ビルドジョブ-面付け処理に必要なため、この共通設定をオフにすることはできません。")
                    .c_str(),
                MB_ICONHAND);
            // Returns before Toggle, so the box keeps its state.
            box->Refresh();
            return;
        }
    }
    box->Toggle();
    box->Refresh();
    RefreshControlStates();
}

// Storing

void CPrintOptionPropPage::StoreCheckBoxes(ddb::CPrintOption* record) {
    // Writes force-write flags from the boxes into record, 2 for a ticked box and 1 for a clear
    // one; runs only in a force-write mode with boxes, or on page 29.
    const int mode = SheetMode();
    CWnd* host = GetControlHost();
    if (!record || !host || !host->m_hWnd)
        return;
    if (!((IsForceWriteMode() && HasForceWriteBoxes()) || GetPageInfoEntry().pageId == 29))
        return;
    const PageInfoEntry& entry = GetPageInfoEntry();
    const std::vector<PageInfoItem>& items = entry.items;
    // Walks the host's child windows rather than the items, so only items with a child window on
    // this host are stored.
    for (HWND child = ::GetWindow(host->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        const int at = FindItemIndex(entry, id);
        if (at >= int(items.size()))
            continue;
        const PageInfoItem& item = items[std::size_t(at)];
        CForceWriteCheckBoxManager* box = FindForceWriteBox(id + 200);
        // A control without its own box uses the box of the item commonBox names, and in modes 3
        // and 11 also the one templateBox names, provided that item's key differs.
        if (!box && item.commonBox > 1)
            box = FindForceWriteBox(item.commonBox + 200);
        if (!box && (mode == 3 || mode == 11) && item.templateBox > 1 &&
            GetItemKey(entry, item.templateBox) != item.key)
            box = FindForceWriteBox(item.templateBox + 200);
        // Only a visible control stores a flag; a group caption passes its state to members with a
        // build role and no box of their own.
        if (box && ::IsWindowVisible(child)) {
            const int state = box->GetState() ? 2 : 1;
            ddb::SetForceWriteFlag(record, LPCTSTR(item.key), state);
            if (item.controlKind == 1)
                for (std::size_t i = std::size_t(at) + 1; i < items.size() && IsGroupMember(item, items[i], TRUE); ++i)
                    if (items[i].buildRole != 0 && !FindForceWriteBox(items[i].controlId + 200))
                        ddb::SetForceWriteFlag(record, LPCTSTR(items[i].key), state);
        }
        // After an item of kind 12, every later item of kind 13 with its own box stores that box's
        // state, visible or not, and not only within a group.
        if (item.controlKind == 12)
            for (std::size_t i = std::size_t(at) + 1; i < items.size(); ++i)
                if (items[i].controlKind == 13)
                    if (CForceWriteCheckBoxManager* own = FindForceWriteBox(items[i].controlId + 200))
                        ddb::SetForceWriteFlag(record, LPCTSTR(items[i].key), own->GetState() ? 2 : 1);
    }
}

void CPrintOptionPropPage::StoreLayoutCheckBoxes() {
    StoreCheckBoxes(m_record);
    // Mode 4 then forces OUT_PAGI and OUT_IMPG on.
    if (SheetMode() != 4 || !m_record)
        return;
    ddb::SetForceWriteFlag(m_record, "OUT_PAGI", 2);
    ddb::SetForceWriteFlag(m_record, "OUT_IMPG", 2);
    CPrintOptionPropSheet* sheet = Sheet();
    const CPageInfoTable* table = sheet ? sheet->GetTable() : nullptr;
    // On page 29 with the reload flag set, every page is marked for reload and given its
    // build-role flags, then the flag is cleared, so this happens once per set flag.
    if (GetPageInfoEntry().pageId != 29 || !GetCheckReloadFlag() || !table)
        return;
    for (int i = 0; i < table->GetPageCount(); ++i) {
        sheet->SetPageCheckReload(table->EntryAt(i).pageId, 1);
        SetBuildRoleFlags(table->EntryAt(i));
    }
    SetCheckReloadFlag(0);
}

void CPrintOptionPropPage::SetBuildRoleFlags(const PageInfoEntry& entry) {
    if (!m_record)
        return;
    // Build role 2 turns the key's flag on (2) and role 3 off (1); an empty colour-mode list
    // counts as a match.
    for (const PageInfoItem& item : entry.items)
        if ((item.buildRole == 2 || item.buildRole == 3) &&
            (item.colorModeList.IsEmpty() || IsColorModeListed(item.colorModeList)))
            ddb::SetForceWriteFlag(m_record, LPCTSTR(item.key), item.buildRole == 2 ? 2 : 1);
}

void CPrintOptionPropPage::ApplyBuildImposition() {
    CPrintOptionPropSheet* sheet = Sheet();
    const CPageInfoTable* table = sheet ? sheet->GetTable() : nullptr;
    // Unlike OnCheckBoxClicked, which accepts any non-zero value, this needs OUT_IMPO to be
    // exactly 1; CheckOptionAllowed runs in every case.
    if (SheetMode() == 4 && m_record && atoi(GetJobOptionValueText(m_record, "OUT_IMPO")) == 1 && table)
        for (int i = 0; i < table->GetPageCount(); ++i)
            SetBuildRoleFlags(table->EntryAt(i));
    CheckOptionAllowed("OT_IMGS");
}

// Bulk editing

BOOL CPrintOptionPropPage::IsBulkEditTicked(int controlId) {
    // Without bulk-edit buttons every control counts as ticked; otherwise a disabled control, one
    // without an item, or one whose button is hidden or clear does not.
    if (!HasBulkEditButtons())
        return TRUE;
    PageInfoItem item;
    CWnd* control = GetOptionControl(controlId);
    if (!control || !control->IsWindowEnabled() || !FindItemByControlId(item, controlId))
        return FALSE;
    auto* button = static_cast<CButton*>(ItemBox(item));
    return button && button->IsWindowVisible() && button->GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

BOOL CPrintOptionPropPage::IsFirstBulkEditTicked() {
    if (!HasBulkEditButtons())
        return TRUE;
    // Reads the first button in creation order.
    return m_bulkEditButtons.front()->GetCheck() == BST_CHECKED ? TRUE : FALSE;
}

CWnd* CPrintOptionPropPage::GetBulkEditButtonOfControl(int controlId) {
    if (!HasBulkEditButtons())
        return nullptr;
    PageInfoItem item;
    CWnd* control = GetOptionControl(controlId);
    if (!control || !control->IsWindowEnabled() || !FindItemByControlId(item, controlId))
        return nullptr;
    return ItemBox(item);
}

void CPrintOptionPropPage::CopyTickedOptions(ddb::CPrintOption* target, const ddb::CPrintOption* source) {
    if (!target || !source)
        return;
    CLumpCheckManager* registry = GetLumpCheckManager();
    // Copies each item key whose button is ticked in the registry; an item key listed twice is
    // copied twice.
    for (const PageInfoItem& item : GetPageInfoEntry().items)
        if (!item.key.IsEmpty() && registry->IsTicked(item.key))
            CopyOptionValue(target, source, item.key);
}

void CPrintOptionPropPage::MergeBulkEditValues(ddb::CPrintOption* target, const ddb::CPrintOption* source) {
    const int mode = SheetMode();
    // Only modes 7 and 10. For each ticked item with its own button, the run of items sharing its
    // key is copied, then the button's extra keys; items that share another item's button are
    // skipped.
    if ((mode != 7 && mode != 10) || !target || !source)
        return;
    const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].bulkEditBox != 1 || !IsBulkEditTicked(items[i].controlId))
            continue;
        // The run starts at item i itself, so its key is copied whenever it is not empty.
        for (std::size_t j = i; j < items.size() && items[j].key == items[i].key; ++j)
            if (!items[j].key.IsEmpty())
                CopyOptionValue(target, source, items[j].key);
        if (CLumpCheckButton* button = FindBulkEditButton(items[i].controlId + 200))
            for (POSITION pos = button->m_keys.GetHeadPosition(); pos;)
                CopyOptionValue(target, source, button->m_keys.GetNext(pos));
    }
}

BOOL CPrintOptionPropPage::IsForceWriteTicked(int controlId) {
    if (!HasForceWriteBoxes())
        return TRUE;
    PageInfoItem item;
    CWnd* control = GetOptionControl(controlId);
    if (!control || !control->IsWindowEnabled() || !FindItemByControlId(item, controlId))
        return FALSE;
    // A control with commonBox above 1 is ticked through the box of the item it names.
    CForceWriteCheckBoxManager* box = FindForceWriteBox((item.commonBox > 1 ? item.commonBox : controlId) + 200);
    return box && box->GetState() ? TRUE : FALSE;
}

// Group captions

CRect CPrintOptionPropPage::CaptionRect(CWnd* control, const CString& text) {
    CClientDC dc(control);
    CFont* font = Sheet() ? Sheet()->GetSheetFont() : nullptr;
    CFont* old = dc.SelectObject(font ? font : GetFont());
    const CSize extent = dc.GetTextExtent(text);
    dc.SelectObject(old);
    // Starts 6 pixels in from the box's left edge at its top, sized to the text in the sheet font;
    // the caption is a child of the box, so these are box coordinates.
    return CRect(6, 0, 6 + extent.cx, extent.cy);
}

BOOL CPrintOptionPropPage::IsGroupMember(const PageInfoItem& caption, const PageInfoItem& item, BOOL strict) const {
    // With strict off, an item without a group label counts as a member. Otherwise the label must
    // contain the caption text with the trailing colon bytes removed; Find looks for a substring,
    // so a caption Size matches a label Paper Size.
    if (!strict && item.groupLabel.IsEmpty())
        return TRUE;
    CString name = caption.text;
    const int length = name.GetLength();
    if (length >= 2 && static_cast<unsigned char>(name[length - 2]) == kFullWidthColon[0] &&
        static_cast<unsigned char>(name[length - 1]) == kFullWidthColon[1])
        name = name.Left(length - 2);
    return item.groupLabel.Find(name) >= 0 ? TRUE : FALSE;
}

CWnd* CPrintOptionPropPage::GetGroupCaption(int controlId) const {
    for (const CaptionDecoration& decoration : m_captions)
        if (decoration.controlId == controlId)
            return decoration.caption.get();
    return nullptr;
}

void CPrintOptionPropPage::DecorateGroupCaptions(int skipMultiMode, int skipStartPage) {
    CPrintOptionPropSheet* sheet = Sheet();
    if ((skipMultiMode && IsMultiModePage()) ||
        (skipStartPage && sheet && sheet->GetStartPageId() == GetPageInfoEntry().pageId) || m_captionsDecorated ||
        !m_hWnd)
        return;
    // Runs once per page. Each shown group box (kind 1) loses its own title: the text moves to a
    // CStatic child that keeps the box's enabled state, and the box is disabled and cleared; the
    // skip flags leave multi-mode pages and the sheet's start page undecorated.
    m_captionsDecorated = TRUE;
    CFont* font = sheet ? sheet->GetSheetFont() : nullptr;
    const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
    for (const PageInfoItem& item : items) {
        CWnd* box = item.controlKind == 1 && item.showState != 0 ? GetOptionControl(item.controlId) : nullptr;
        if (!box)
            continue;
        const BOOL enabled = box->IsWindowEnabled();
        CString text;
        box->GetWindowText(text);
        box->EnableWindow(FALSE);
        auto caption = std::make_unique<CStatic>();
        caption->Create(text, WS_CHILD | WS_VISIBLE, CaptionRect(box, text), box);
        caption->SetFont(font ? font : GetFont());
        caption->EnableWindow(enabled);
        box->SetWindowText("");
        m_captions.push_back({std::move(caption), GetControlOwner(item.controlId), item.controlId});
    }
    // A companion on the caption's title line follows the caption's right edge.
    for (const CaptionDecoration& decoration : m_captions) {
        const int at = FindItemIndex(GetPageInfoEntry(), decoration.controlId);
        if (at + 1 >= int(items.size()))
            continue;
        const PageInfoItem& caption = items[std::size_t(at)];
        const PageInfoItem& next = items[std::size_t(at) + 1];
        // Only a kind 3 item directly after the caption and sharing its key moves, except
        // OUT_WTPO.
        if (next.controlKind != 3 || next.key != caption.key || next.key == "OUT_WTPO")
            continue;
        CWnd* companion = GetOptionControl(next.controlId);
        if (!companion || !companion->m_hWnd)
            continue;
        const HWND parent = ::GetParent(companion->m_hWnd);
        const CRect label = RectIn(decoration.caption.get(), parent);
        CRect rect = RectIn(companion, parent);
        // The companion's left meets the caption's right and their centres line up: a caption
        // spanning 6 to 80 and rows 0 to 14 puts the companion's left at 80 with its centre at 7.
        rect.OffsetRect(label.right - rect.left, (label.top + label.bottom) / 2 - (rect.top + rect.bottom) / 2);
        companion->MoveWindow(&rect);
    }
}

// Text written into a decorated box after decoration is moved onto its caption, which is resized
// and enabled by availability, and the box is cleared again; boxes without text are skipped.
void CPrintOptionPropPage::SyncGroupCaptions() {
    for (const CaptionDecoration& decoration : m_captions) {
        CWnd* box = GetOptionControl(decoration.controlId);
        if (!box)
            continue;
        CString text;
        box->GetWindowText(text);
        if (text.IsEmpty())
            continue;
        BOOL available = TRUE;
        const CString key = GetItemKey(GetPageInfoEntry(), decoration.controlId);
        if (!key.IsEmpty() && m_record) {
            // Availability is judged on a copy of the record filled from the current controls, so
            // m_record is not changed; the copy is rebuilt for each caption that has text.
            ddb::CPrintOption shown = *m_record;
            StoreControlsToRecord(&shown);
            available = IsOptionAvailable(&shown, key, GetCurrentModelType(), SheetMode()) ? TRUE : FALSE;
        }
        // Every caption with this control id is updated, not only the first.
        for (const CaptionDecoration& other : m_captions)
            if (other.controlId == decoration.controlId) {
                other.caption->SetWindowText(text);
                other.caption->MoveWindow(CaptionRect(box, text));
                other.caption->EnableWindow(available);
            }
        box->SetWindowText("");
    }
}

// Help

int CPrintOptionPropPage::FindHelpId(const HELPINFO& info) {
    const CPoint point = info.MousePos;
    const int mode = SheetMode();
    auto hit = [&](CWnd* window) {
        if (!window || !window->m_hWnd || !window->IsWindowVisible())
            return false;
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.PtInRect(point) != FALSE;
    };
    if (HasForceWriteBoxes()) {
        for (const auto& box : m_forceWriteBoxes)
            if (hit(&box->m_checkBox))
                return mode == 4 ? 10210 : 10214;
    } else if (HasBulkEditButtons()) {
        for (const PageInfoItem& item : GetPageInfoEntry().items)
            if (item.bulkEditBox == 1 && hit(FindBulkEditButton(item.controlId + 200)))
                return 10003;
    } else if (GetPageInfoEntry().pageId == 0) {
        return 10008;
    }
    const std::vector<PageInfoItem>& items = GetPageInfoEntry().items;
    const PageInfoItem* candidate = nullptr;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PageInfoItem& item = items[i];
        CWnd* control = item.showState != 0 ? GetOptionControl(item.controlId) : nullptr;
        if (control && hit(control)) {
            // A group box with a help id becomes a fallback and the scan goes on, so a control
            // inside the group answers instead.
            if (item.controlKind == 1 && item.helpId != 0) {
                candidate = &item;
                continue;
            }
            // An item with a condition answers only when it is the control that raised the help
            // request.
            if (!item.conditions[0].IsEmpty() && control->m_hWnd != info.hItemHandle)
                continue;
            const int colorMode = Sheet() ? Sheet()->GetColorMode() : -1;
            return item.helpId == 10055 && colorMode == 0 ? 10069 : item.helpId;
        }
        // The group's id is used once the scan leaves the group or reaches the last item without a
        // hit inside it.
        if (candidate && (!IsGroupMember(*candidate, item, FALSE) || i + 1 == items.size()))
            return candidate->helpId;
    }
    return candidate ? candidate->helpId : 0;
}

BOOL CPrintOptionPropPage::OnHelpInfo(HELPINFO* info) {
    if (!info)
        return FALSE;
    const int id = FindHelpId(*info);
    // Returns TRUE with no id too, so the help request counts as handled and nothing pops up.
    if (id == 0)
        return TRUE;
    ::WinHelp(info->hItemHandle, CPrintOptionPropSheet::GetHelpFilePath(), HELP_CONTEXTPOPUP, ULONG_PTR(id));
    return TRUE;
}
