#pragma once
// Dialog templates and dialogs.
//
// A template is data of a module: id, caption, style, position and size in dialog units, font,
// and the controls with id, class, caption, style and rectangle (dialog units). Captions are
// written in UTF-8 and become CP932 on the windows. A module registers its templates per
// language, as its string tables:
//
//     static const hv::DialogTemplate kDialogs[] = {
//         {540, "送信中", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 219, 71,
//          "MS UI Gothic", 9,
//          {{1011, WC_STATIC, "ファイル名", SS_LEFT, 40, 8, 170, 8},
//           {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 160, 30, 50, 14}}},
//     };
//     static hv::DialogTemplateRegistration s_dialogs("HV_Varnex", "JPN", kDialogs);
//
// Lookup by id takes the current resource module first (its "ENU" set when the language setting
// says so), then every other module in registration order. A static whose style is SS_ICON takes
// a caption "#<id>" as its icon resource.
//
// Dialog units map to pixels with the template font's base units: height = point size at 96 dots
// per inch (9 pt -> 12), average width = (height + 1) / 2; x * width / 4, y * height / 8. A
// template without a font uses the system base units (8, 16).

#include "platform/base/CString.h"
#include "platform/ui/wnd.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct DialogItemTemplate {
    int id = 0;
    const char* className = "";
    const char* caption = ""; // UTF-8
    DWORD style = 0;          // WS_CHILD and WS_VISIBLE are implied, as in a resource script
    int x = 0, y = 0, cx = 0, cy = 0;
    DWORD exStyle = 0;
    bool hidden = false; // the resource script's NOT WS_VISIBLE
};

struct DialogTemplate {
    UINT id = 0;
    const char* caption = ""; // UTF-8
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    const char* fontFace = nullptr; // nullptr: no DS_SETFONT
    int pointSize = 0;
    std::vector<DialogItemTemplate> items;
    DWORD exStyle = 0;
};

void RegisterDialogTemplates(std::string_view module, std::string_view language, const DialogTemplate* templates,
                             std::size_t count);
template <std::size_t N>
void RegisterDialogTemplates(std::string_view module, std::string_view language, const DialogTemplate (&t)[N]) {
    RegisterDialogTemplates(module, language, t, N);
}
struct DialogTemplateRegistration {
    template <std::size_t N>
    DialogTemplateRegistration(std::string_view module, std::string_view language, const DialogTemplate (&t)[N]) {
        RegisterDialogTemplates(module, language, t, N);
    }
};
// nullptr when no module has the id.
const DialogTemplate* FindDialogTemplate(UINT id);
// The template of one module only (in the language it serves); nullptr when it has none.
const DialogTemplate* FindModuleDialogTemplate(std::string_view module, UINT id);
void ClearDialogTemplatesForTesting();
// Every registered template with its module and language, in registration order of the sets, for
// checks that go over all of them.
struct RegisteredDialogTemplate {
    std::string module;
    std::string language;
    const DialogTemplate* dialog = nullptr;
};
std::vector<RegisteredDialogTemplate> RegisteredDialogTemplates();

} // namespace hv

namespace hv::ui {
// Creates the dialog window of a template with its controls, attached to dialog (may be nullptr),
// sends WM_INITDIALOG and shows it when the template is visible. asChild makes it a child window
// (a property page or a child dialog inside parent). nullptr on failure.
HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent, CWnd* dialog, bool asChild, LPARAM initParam = 0);
} // namespace hv::ui

// Win32 dialog functions.
BOOL EndDialog(HWND dialog, INT_PTR result); // ends the dialog's modal loop and hides it
BOOL MapDialogRect(HWND dialog, LPRECT rect);
LONG GetDialogBaseUnits();
// Keyboard handling of a dialog: Tab/Shift+Tab move the focus, Escape sends IDCANCEL, Enter the
// default button (or the focused push button), arrows move within a group - unless the window the
// key is for claims the key with its WM_GETDLGCODE answer (DLGC_WANTALLKEYS for that message,
// DLGC_WANTTAB, DLGC_WANTARROWS). Other messages for the dialog's windows are translated
// (TranslateMessage) and dispatched. FALSE when msg is not for dialog or its children.
BOOL IsDialogMessage(HWND dialog, LPMSG msg);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(UINT idTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Modeless: the window is created (and shown when the template says so).
    virtual BOOL Create(UINT idTemplate, CWnd* parent = nullptr);
    BOOL CreateIndirect(const hv::DialogTemplate* t, CWnd* parent = nullptr);
    BOOL InitModalIndirect(const hv::DialogTemplate* t, CWnd* parent = nullptr);

    // Creates the dialog, runs its modal loop (the owner disabled meanwhile), destroys the window
    // and answers the EndDialog result (-1 when the template is missing).
    virtual INT_PTR DoModal();
    // Ends the modal loop with result (also before it started, e.g. in OnInitDialog).
    void EndDialog(int result);

    // Called by WM_INITDIALOG: data exchange into the controls; TRUE lets the focus go to the
    // first tab stop.
    virtual BOOL OnInitDialog();
    // OK: data exchange from the controls, EndDialog(IDOK) when it succeeds. Cancel, Escape and the
    // close box: EndDialog(IDCANCEL).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(CFont* font);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT rect) const;
    BOOL PreTranslateMessage(MSG* msg) override;
    // The template DoModal/Create use: the in-memory one, else the one registered for the id.
    const hv::DialogTemplate* ResolveTemplate() const;

    UINT m_nIDTemplate = 0;
    UINT m_nIDHelp = 0;
    const hv::DialogTemplate* m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
