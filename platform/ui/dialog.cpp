/*
 * Keeps a process-wide registry of dialog templates in sets per module and language, builds dialog
 * windows and their controls from a template, and supplies the default dialog procedure, dialog
 * keyboard handling and CDialog. Registration copies templates under one mutex. Lookup tries the
 * current resource module in its language, then its Japanese set, then the other modules in the
 * same way. CreateDialogFromTemplate turns dialog units into pixels with the template font's base
 * units and keeps those units in the window's DialogData for MapDialogRect. It then sends
 * WM_INITDIALOG, which CDialog routes through HandleInitDialog to OnInitDialog. EndDialog only
 * records the result and hides the window.
 */
#include "platform/ui/dialog.h"

#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/gdi.h"
#include "platform/ui/windowrow.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace hv {
namespace {

// A later registration of an id already in the set replaces the earlier copy.
struct TemplateSet {
    std::string module;
    std::string language;
    std::map<UINT, std::unique_ptr<DialogTemplate>> templates;
};

struct TemplateState {
    std::mutex mutex;
    std::vector<TemplateSet> sets;
};
TemplateState& St() {
    static TemplateState* s = new TemplateState; // never destroyed: used until the process ends
    return *s;
}

// The caller must hold the mutex. RegisterDialogTemplates creates a set only when no set matches,
// so there is at most one set per module and language, and the first match is the only one.
const DialogTemplate* FindIn(const std::string& module, const std::string& language, UINT id) {
    for (auto& s : St().sets)
        if (s.module == module && s.language == language) {
            auto it = s.templates.find(id);
            return it == s.templates.end() ? nullptr : it->second.get();
        }
    return nullptr;
}

const DialogTemplate* FindForModule(const std::string& module, UINT id) {
    // The language is read before the lock is taken.
    std::string language = GetModuleResourceLanguage(module);
    std::lock_guard lock(St().mutex);
    if (const DialogTemplate* t = FindIn(module, language, id))
        return t;
    // A module whose own language set lacks the id falls back to its Japanese set: an "ENU" module
    // without 540 in English still gets its Japanese 540.
    return language == kLanguageJapanese ? nullptr : FindIn(module, std::string(kLanguageJapanese), id);
}

} // namespace

// Each template is copied into its own unique_ptr, so the caller's array need not outlive the
// call. Returned pointers also survive growth of the sets vector.
void RegisterDialogTemplates(std::string_view module, std::string_view language, const DialogTemplate* templates,
                             std::size_t count) {
    std::lock_guard lock(St().mutex);
    TemplateSet* set = nullptr;
    for (auto& s : St().sets)
        if (s.module == module && s.language == language)
            set = &s;
    if (!set) {
        St().sets.push_back(TemplateSet{std::string(module), std::string(language), {}});
        set = &St().sets.back();
    }
    for (std::size_t i = 0; i < count; ++i)
        set->templates[templates[i].id] = std::make_unique<DialogTemplate>(templates[i]);
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    // FindForModule takes the mutex itself and std::mutex is not recursive. So the other module
    // names are copied under the lock, and they are searched only after it is released.
    std::string current = GetResourceModule();
    if (const DialogTemplate* t = FindForModule(current, id))
        return t;
    std::vector<std::string> modules;
    {
        std::lock_guard lock(St().mutex);
        for (auto& s : St().sets)
            if (s.module != current && std::find(modules.begin(), modules.end(), s.module) == modules.end())
                modules.push_back(s.module);
    }
    for (const auto& m : modules)
        if (const DialogTemplate* t = FindForModule(m, id))
            return t;
    return nullptr;
}

const DialogTemplate* FindModuleDialogTemplate(std::string_view module, UINT id) {
    return FindForModule(std::string(module), id);
}

std::vector<RegisteredDialogTemplate> RegisteredDialogTemplates() {
    std::lock_guard lock(St().mutex);
    std::vector<RegisteredDialogTemplate> all;
    for (const auto& s : St().sets)
        for (const auto& [id, t] : s.templates)
            all.push_back({s.module, s.language, t.get()});
    return all;
}

// Any template pointer handed out before no longer points to a live template.
void ClearDialogTemplatesForTesting() {
    std::lock_guard lock(St().mutex);
    St().sets.clear();
}

} // namespace hv

namespace hv::ui {
namespace {

// Per-dialog state kept as the window row's data. The base units start at the system values and
// are replaced from the template font. result and ended are written by EndDialog.
struct DialogData : ControlData {
    int defId = 0;
    int baseX = 8;
    int baseY = 16;
    INT_PTR result = 0;
    bool ended = false;
};

DialogData* DlgData(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    // dynamic_cast yields nullptr for a window whose row data is not a dialog's. The dialog
    // functions then answer FALSE or do nothing.
    return row ? dynamic_cast<DialogData*>(row->data.get()) : nullptr;
}

// Rounds a * b / c half up for non-negative operands, in 64 bits. For example, 7 * 6 / 4 is 42 / 4
// = 10 remainder 2, and 2 * 2 >= 4 gives 11.
int MulDivRound(int a, int b, int c) {
    return int((long long)a * b / c + (((long long)a * b % c) * 2 >= c ? 1 : 0));
}

void FocusControl(HWND control) {
    ::SetFocus(control);
    // A control that answers DLGC_HASSETSEL gets all of its text selected. IsWindow covers a
    // control that its focus handling destroyed.
    if (IsWindow(control) && (::SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL))
        ::SendMessage(control, EM_SETSEL, 0, -1);
}

// Sends the command of a dialog button unless the button exists and is disabled.
void PressButton(HWND dialog, int id) {
    // A missing button still gets its command sent, with a null handle. So the close box and
    // Escape reach IDCANCEL even without a Cancel button.
    HWND button = ::GetDlgItem(dialog, id);
    if (button && !::IsWindowEnabled(button)) {
        ::MessageBeep(0);
        return;
    }
    ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), LPARAM(button));
}

} // namespace

std::unique_ptr<ControlData> MakeDialogData() {
    return std::make_unique<DialogData>();
}

LRESULT DefDlgProcImpl(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogData* d = DlgData(hwnd);
    switch (message) {
    case WM_CLOSE:
        PressButton(hwnd, IDCANCEL);
        return 0;
    // The default id is taken from DM_SETDEFID if set, else from the first child button styled
    // BS_DEFPUSHBUTTON, else IDOK. The answer always carries DC_HASDEFID.
    case DM_GETDEFID: {
        if (d && d->defId)
            return MAKELONG(WORD(d->defId), WORD(DC_HASDEFID));
        WindowRow* row = Row(hwnd);
        if (row)
            for (HWND c : row->children)
                if (WindowRow* cr = Row(c);
                    cr && cr->className == WC_BUTTON && (cr->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                    return MAKELONG(WORD(cr->id), WORD(DC_HASDEFID));
        return MAKELONG(WORD(IDOK), WORD(DC_HASDEFID));
    }
    case DM_SETDEFID:
        if (d)
            d->defId = int(wParam);
        return TRUE;
    case WM_NEXTDLGCTL: {
        // A nonzero lParam means wParam is the control itself. Otherwise a nonzero wParam moves to
        // the previous tab stop from the focus and zero moves to the next.
        HWND target =
            lParam ? reinterpret_cast<HWND>(wParam) : ::GetNextDlgTabItem(hwnd, ::GetFocus(), wParam ? TRUE : FALSE);
        if (target)
            FocusControl(target);
        return 0;
    }
    // The dialog window itself claims no keys.
    case WM_GETDLGCODE:
        return 0;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent, CWnd* dialog, bool asChild, LPARAM initParam) {
    int baseX = 8, baseY = 16;
    HFONT font = nullptr;
    if (t.fontFace && t.pointSize > 0) {
        // Point size to pixels at 96 dpi, rounded: 9 pt gives (864 + 36) / 72 = 12, and the width
        // is then (12 + 1) / 2 = 6.
        baseY = (t.pointSize * 96 + 36) / 72;
        baseX = (baseY + 1) / 2;
        LOGFONT lf;
        lf.lfHeight = -baseY;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        std::string face = cp932::FromUtf8(t.fontFace);
        std::strncpy(lf.lfFaceName, face.c_str(), sizeof lf.lfFaceName - 1);
        font = ::CreateFontIndirect(&lf);
    }
    // x counts quarters of the base width and y eighths of the base height. With base 6 x 12, 219
    // x 71 units become 329 x 107 pixels, since 328.5 and 106.5 round up.
    auto px = [&](int du) { return MulDivRound(du, baseX, 4); };
    auto py = [&](int du) { return MulDivRound(du, baseY, 8); };

    DWORD style = t.style;
    // Frame, caption and popup styles are dropped for an embedded dialog, and so is WS_VISIBLE, so
    // the hosting window decides when it shows.
    if (asChild)
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE)) | WS_CHILD;
    DWORD exStyle = t.exStyle | (asChild || (style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
    // The template rectangle is the client area. AdjustWindowRectEx widens it to the whole window
    // for the style's frame and caption.
    RECT r{px(t.x), py(t.y), px(t.x + t.cx), py(t.y + t.cy)};
    ::AdjustWindowRectEx(&r, style, FALSE, exStyle);
    // A top-level dialog's position is relative to the parent's client origin, or to the screen
    // origin when it has no parent.
    if (!(style & WS_CHILD)) {
        POINT origin{};
        if (parent)
            ::ClientToScreen(parent, &origin);
        r.left += origin.x;
        r.right += origin.x;
        r.top += origin.y;
        r.bottom += origin.y;
    }
    std::string caption = cp932::FromUtf8(t.caption ? t.caption : "");

    HWND hwnd = nullptr;
    if (dialog) {
        // The window is created hidden, so its controls and WM_INITDIALOG come before it can be
        // seen. Whether to show it is decided at the end.
        if (!dialog->CreateEx(exStyle, WC_DIALOG, caption.c_str(), style & ~WS_VISIBLE, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent, nullptr, nullptr))
            return nullptr;
        hwnd = dialog->m_hWnd;
    } else {
        hwnd = ::CreateWindowEx(exStyle, WC_DIALOG, caption.c_str(), style & ~WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, parent, nullptr, nullptr, nullptr);
        if (!hwnd)
            return nullptr;
    }
    WindowRow* row = Row(hwnd);
    row->templateId = t.id;
    DialogData* d = DlgData(hwnd);
    // The base units are stored so MapDialogRect gives the same pixels as the controls were built
    // with.
    d->baseX = baseX;
    d->baseY = baseY;
    if (font)
        ::SendMessage(hwnd, WM_SETFONT, WPARAM(font), FALSE);
    // Centred on the owner (on the work area without a shown one), and kept inside the work area.
    auto centre = [&] {
        RECT w;
        ::GetWindowRect(hwnd, &w);
        RECT work{};
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
        RECT area = work;
        if (parent && IsWindowVisible(parent))
            ::GetWindowRect(parent, &area);
        // An owner 800 wide with its left edge at 100, and a dialog 300 wide, gives x = 100 + 250
        // = 350. The clamp applies max last, so a dialog wider than the work area keeps its left
        // edge at the work area's left.
        int x = area.left + ((area.right - area.left) - (w.right - w.left)) / 2;
        int y = area.top + ((area.bottom - area.top) - (w.bottom - w.top)) / 2;
        x = std::max<int>(work.left, std::min<int>(x, work.right - (w.right - w.left)));
        y = std::max<int>(work.top, std::min<int>(y, work.bottom - (w.bottom - w.top)));
        ::SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    };
    if (style & DS_CENTER && !(style & WS_CHILD))
        centre();

    for (const DialogItemTemplate& item : t.items) {
        std::string text = cp932::FromUtf8(item.caption ? item.caption : "");
        // An icon static gets an empty window text, and its caption "#<id>" picks the icon
        // instead.
        bool iconStatic = std::string_view(item.className) == WC_STATIC && (item.style & SS_TYPEMASK) == SS_ICON;
        HWND control =
            ::CreateWindowEx(item.exStyle, item.className, iconStatic ? "" : text.c_str(),
                             (item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE)) & ~(item.hidden ? WS_VISIBLE : 0),
                             px(item.x), py(item.y), px(item.cx), py(item.cy), hwnd,
                             reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), nullptr, nullptr);
        if (!control)
            continue; // an unknown class leaves the control out, as a missing custom control would
        if (font)
            ::SendMessage(control, WM_SETFONT, WPARAM(font), FALSE);
        // A caption "#5" loads icon 5 through LoadIcon with no module.
        if (iconStatic && text.size() > 1 && text[0] == '#')
            ::SendMessage(control, STM_SETICON,
                          WPARAM(::LoadIcon(nullptr, MAKEINTRESOURCE(WORD(std::atoi(text.c_str() + 1))))), 0);
    }

    // The first tab stop goes to WM_INITDIALOG as wParam.
    HWND first = ::GetNextDlgTabItem(hwnd, nullptr, FALSE);
    RECT before;
    ::GetWindowRect(hwnd, &before);
    // The rectangle is taken before initialisation, so a move made during it can be detected
    // below.
    LRESULT focus = ::SendMessage(hwnd, WM_INITDIALOG, WPARAM(first), initParam);
    // Initialisation may destroy the window, and creation then reports failure.
    if (!IsWindow(hwnd))
        return nullptr;
    // A dialog that its initialisation did not place shows centred on its owner, or on the work area
    // when nothing owns it (else it would lie at the screen's corner, its title bar out of reach).
    RECT after;
    ::GetWindowRect(hwnd, &after);
    if (!asChild && !(style & (WS_CHILD | DS_CENTER)) && after.left == before.left && after.top == before.top)
        centre();
    // A zero answer from initialisation leaves the focus where initialisation put it.
    if (focus && first && IsWindow(first) && !asChild)
        FocusControl(first);
    // A dialog ended during its initialisation stays hidden.
    if ((t.style & WS_VISIBLE) && !asChild && !(DlgData(hwnd) && DlgData(hwnd)->ended))
        ::ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

} // namespace hv::ui

using namespace hv::ui;

BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogData* d = DlgData(dialog);
    if (!d)
        return FALSE;
    d->result = result;
    d->ended = true;
    ::ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// Uses the same rounding as creation. With base 6 x 12, a rectangle of 50 x 14 units becomes 75 x
// 21 pixels.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    DialogData* d = DlgData(dialog);
    if (!d || !rect)
        return FALSE;
    rect->left = MulDivRound(rect->left, d->baseX, 4);
    rect->right = MulDivRound(rect->right, d->baseX, 4);
    rect->top = MulDivRound(rect->top, d->baseY, 8);
    rect->bottom = MulDivRound(rect->bottom, d->baseY, 8);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    // Always the system units, whatever font a dialog's template has.
    return LONG(MAKELONG(8, 16));
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProcImpl(dialog, message, wParam, lParam);
}

BOOL IsDialogMessage(HWND dialog, LPMSG msg) {
    // FALSE tells the caller to dispatch the message itself. Every message that passes this check
    // is handled or dispatched here and answers TRUE.
    if (!msg || !dialog || (msg->hwnd != dialog && !::IsChild(dialog, msg->hwnd)))
        return FALSE;
    // The window the key is for says which keys it handles itself.
    auto dialogCode = [&] {
        // Controls are asked with the key's wParam and the message itself. The dialog window
        // counts as claiming nothing.
        return msg->hwnd != dialog ? UINT(::SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, LPARAM(msg))) : 0u;
    };
    if (msg->message == WM_KEYDOWN) {
        UINT code = dialogCode();
        if (!(code & DLGC_WANTALLKEYS)) {
            switch (msg->wParam) {
            case VK_TAB:
                if (!(code & DLGC_WANTTAB)) {
                    // The high bit of GetKeyState means Shift is held.
                    bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
                    HWND next = ::GetNextDlgTabItem(dialog, ::GetFocus(), back ? TRUE : FALSE);
                    if (next)
                        FocusControl(next);
                    return TRUE;
                }
                break;
            case VK_ESCAPE:
                PressButton(dialog, IDCANCEL);
                return TRUE;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                if (!(code & DLGC_WANTARROWS)) {
                    // Arrows move within the group; an auto radio button reached is clicked.
                    bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
                    HWND next = ::GetNextDlgGroupItem(dialog, ::GetFocus(), back ? TRUE : FALSE);
                    // A group with a single item gives back the focus itself. The key is then used
                    // up with no move.
                    if (next && next != ::GetFocus()) {
                        ::SetFocus(next);
                        UINT nextCode = UINT(::SendMessage(next, WM_GETDLGCODE, 0, 0));
                        if ((nextCode & DLGC_RADIOBUTTON) &&
                            (::GetWindowLong(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                            ::SendMessage(next, BM_CLICK, 0, 0);
                    }
                    return TRUE;
                }
                break;
            case VK_RETURN: {
                HWND focus = ::GetFocus();
                UINT fcode = focus ? UINT(::SendMessage(focus, WM_GETDLGCODE, 0, 0)) : 0;
                // A focused push button takes Enter even when it is not the default, provided it
                // belongs to this dialog.
                if (focus && (fcode & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && ::IsChild(dialog, focus)) {
                    PressButton(dialog, ::GetDlgCtrlID(focus));
                    return TRUE;
                }
                // The default button goes through PressButton, so a disabled one only beeps.
                LRESULT def = ::SendMessage(dialog, DM_GETDEFID, 0, 0);
                if (HIWORD(def) == DC_HASDEFID)
                    PressButton(dialog, LOWORD(def));
                return TRUE;
            }
            default:
                break;
            }
        }
    }
    // Everything else (characters included) goes to its window as the loop would send it.
    ::TranslateMessage(msg);
    ::DispatchMessage(msg);
    return TRUE;
}

// ---- CDialog ----

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;
// The help id starts equal to the template id.
CDialog::CDialog(UINT idTemplate, CWnd* parent)
    : m_nIDTemplate(idTemplate), m_nIDHelp(idTemplate), m_pParentWnd(parent) {}
CDialog::~CDialog() = default;

const hv::DialogTemplate* CDialog::ResolveTemplate() const {
    return m_lpDialogTemplate ? m_lpDialogTemplate : hv::FindDialogTemplate(m_nIDTemplate);
}

BOOL CDialog::Create(UINT idTemplate, CWnd* parent) {
    m_nIDTemplate = idTemplate;
    if (parent)
        m_pParentWnd = parent;
    const hv::DialogTemplate* t = ResolveTemplate();
    if (!t)
        return FALSE;
    bool child = (t->style & WS_CHILD) != 0;
    // The template's own WS_CHILD style decides whether the dialog is embedded in the parent.
    return CreateDialogFromTemplate(*t, m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, this, child) != nullptr;
}

BOOL CDialog::CreateIndirect(const hv::DialogTemplate* t, CWnd* parent) {
    m_lpDialogTemplate = t;
    // A null template leaves ResolveTemplate to look up id 0 in the registry.
    return Create(t ? t->id : 0, parent);
}

BOOL CDialog::InitModalIndirect(const hv::DialogTemplate* t, CWnd* parent) {
    m_lpDialogTemplate = t;
    if (parent)
        m_pParentWnd = parent;
    // Only stores the template and parent. DoModal builds the window.
    return t != nullptr;
}

INT_PTR CDialog::DoModal() {
    const hv::DialogTemplate* t = ResolveTemplate();
    if (!t)
        return -1;
    // Without a parent CWnd, the active window becomes the owner.
    HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ::GetActiveWindow();
    return RunModalWindow(owner,
                          [&](HWND top) { return CreateDialogFromTemplate(*t, top, this, false) ? TRUE : FALSE; });
}

void CDialog::EndDialog(int result) {
    EndModalLoop(result);
    ::EndDialog(m_hWnd, result);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
void CDialog::OnSetFont(CFont*) {}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    // Default passes WM_INITDIALOG to the default processing first. OnSetFont then gets the font
    // set during creation. OnInitDialog's answer becomes the WM_INITDIALOG result, which decides
    // the initial focus in CreateDialogFromTemplate.
    Default();
    OnSetFont(GetFont());
    return OnInitDialog();
}

// wParam 0 with lParam 0 moves to the next tab stop after the focus. PrevDlgCtrl passes 1 for the
// previous one.
void CDialog::NextDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}
void CDialog::PrevDlgCtrl() const {
    ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}
void CDialog::GotoDlgCtrl(CWnd* control) {
    // lParam 1 marks wParam as the control's handle.
    if (control)
        ::SendMessage(m_hWnd, WM_NEXTDLGCTL, WPARAM(control->m_hWnd), 1);
}
void CDialog::SetDefID(UINT id) {
    ::SendMessage(m_hWnd, DM_SETDEFID, id, 0);
}
DWORD CDialog::GetDefID() const {
    // The low word is the id and the high word is DC_HASDEFID.
    return DWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0));
}
void CDialog::MapDialogRect(LPRECT rect) const {
    ::MapDialogRect(m_hWnd, rect);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // Key messages are handled by the top-level dialog for its child dialogs.
    if (GetStyle() & WS_CHILD)
        return FALSE; // the top-level dialog handles the keys for its child dialogs
    // IsDialogMessage dispatches what it takes, so its TRUE keeps the loop from dispatching the
    // message again.
    if (msg->message >= WM_KEYDOWN && msg->message <= WM_SYSKEYDOWN)
        return ::IsDialogMessage(m_hWnd, msg);
    return FALSE;
}
