/*
 * Dialog data exchange: each DDX_ function moves one value between a dialog member and its
 * control, in the direction that m_bSaveAndValidate chooses, and DDV_ functions check values being
 * saved. UpdateData builds a CDataExchange and runs DoDataExchange. Each DDX call prepares its
 * control, recording it as the last control, which a following DDV call or Fail acts on, so a DDV
 * call must come right after its control's DDX call. A failed parse or range check shows a message
 * box, then Fail focuses that control and throws CUserException, which UpdateData turns into
 * FALSE.
 */
#include "platform/ui/ddx.h"

#include "platform/base/cp932.h"
#include "platform/base/numtext.h"
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/msgbox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// The class library's data-exchange messages.
CString Message(const char* utf8, const char* insert1 = nullptr, const char* insert2 = nullptr) {
    // The message texts are written in UTF-8 and converted to CP932 before %1 and %2 are filled. A
    // missing insert becomes an empty text.
    std::string format = cp932::FromUtf8(utf8);
    const char* inserts[] = {insert1 ? insert1 : "", insert2 ? insert2 : ""};
    return hv::FormatInserts(format, inserts, 2);
}

void Report(const CString& text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}

// Trailing spaces and tabs are allowed after a number: "12 " passes, "12x" does not.
bool OnlySpaces(const char* p) {
    while (*p == ' ' || *p == '\t')
        ++p;
    return *p == 0;
}

bool ParseLong(const char* text, long long& out) {
    // errno is cleared first so a stale ERANGE cannot reject a good number. The parse rejects
    // empty text (end == text), long long overflow and trailing characters.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text || errno == ERANGE || !OnlySpaces(end))
        return false;
    out = v;
    return true;
}

// A control gets a text only when it differs from the one it shows, as the class library does:
// an unchanged field sends no change notification (EN_CHANGE) while data goes to the controls.
void SetTextIfChanged(HWND control, LPCTSTR text) {
    CString current;
    CWnd::FromHandle(control)->GetWindowText(current);
    // A null text counts as empty, so an empty control given null is left untouched.
    if (current != (text ? text : ""))
        ::SetWindowText(control, text);
}

template <class T> void TextInteger(CDataExchange* pDX, int id, T& value, long long lo, long long hi) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        CString text;
        CWnd::FromHandle(control)->GetWindowText(text);
        long long v = 0;
        // For UINT, "-1" parses to -1, which is below lo 0, and "4294967296" is above UINT32_MAX;
        // both are reported. Fail throws, so value is only written after a successful check.
        if (!ParseLong(text, v) || v < lo || v > hi) {
            Report(Message("整数を入力してください。"));
            pDX->Fail();
        }
        value = T(v);
    } else {
        CString text;
        // Unsigned values are formatted with %llu, so 4000000000 shows as it is, not as a negative
        // number.
        if constexpr (std::is_signed_v<T>)
            text.Format("%lld", static_cast<long long>(value));
        else
            text.Format("%llu", static_cast<unsigned long long>(value));
        SetTextIfChanged(control, text);
    }
}

template <class T> void MinMax(CDataExchange* pDX, T value, T minimum, T maximum, const char* format) {
    // Only the saving direction checks; an in-range value returns silently.
    if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    CString lo, hi;
    // Floating limits use %g, so 0.5 shows as "0.5" in the message.
    if constexpr (std::is_floating_point_v<T>) {
        lo.Format("%g", double(minimum));
        hi.Format("%g", double(maximum));
    } else if constexpr (std::is_signed_v<T>) {
        lo.Format("%lld", static_cast<long long>(minimum));
        hi.Format("%lld", static_cast<long long>(maximum));
    } else {
        lo.Format("%llu", static_cast<unsigned long long>(minimum));
        hi.Format("%llu", static_cast<unsigned long long>(maximum));
    }
    Report(Message(format, lo, hi));
    pDX->Fail();
}

const char* const kIntRange = "%1 から %2 までの整数を入力してください。";

} // namespace

// The control becomes the one that Fail focuses and that DDV_MaxChars limits; a non-edit control
// clears the edit flag.
HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_idLastControl = control;
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail() {
    // Focus moves only while saving and only if the control still exists, and an edit gets all its
    // text selected. The throw happens in both directions.
    if (m_bSaveAndValidate && m_idLastControl && ::IsWindow(m_idLastControl)) {
        ::SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            ::SendMessage(m_idLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

// Only CUserException becomes FALSE; any other exception passes through UpdateData.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        CWnd::FromHandle(control)->GetWindowText(value);
    else
        SetTextIfChanged(control, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    TextInteger(pDX, id, value, INT32_MIN, INT32_MAX);
}
void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
    TextInteger(pDX, id, value, 0, UINT32_MAX);
}
void DDX_Text(CDataExchange* pDX, int id, long& value) {
    TextInteger(pDX, id, value, INT32_MIN, INT32_MAX);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        CString text;
        CWnd::FromHandle(control)->GetWindowText(text);
        errno = 0;
        char* end = nullptr;
        double v = hv::ParseDouble(text, &end);
        // These are the same rules as ParseLong: nothing parsed, a range error or trailing
        // characters other than spaces report and fail.
        if (end == static_cast<const char*>(text) || errno == ERANGE || !OnlySpaces(end)) {
            Report(Message("数値を入力してください。"));
            pDX->Fail();
        }
        value = v;
    } else {
        CString text;
        // %.15g keeps up to 15 significant digits, so 0.1 shows as "0.1" rather than its longer
        // binary expansion.
        text.Format("%.15g", value);
        SetTextIfChanged(control, text);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(control, BM_SETCHECK, WPARAM(value), 0);
}

// id must name the first radio button of a group. The walk goes through the following sibling
// windows, counting only radio buttons. With three radios and the second checked, saving gives 1.
// Saving gives -1 when none is checked, and loading a value outside the count unchecks them all.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (!control)
        return;
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND h = control; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // The next window with WS_GROUP, other than the first, starts another group and ends the
        // walk.
        if (h != control && (::GetWindowLong(h, GWL_STYLE) & WS_GROUP))
            break;
        if (!(::SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (::SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        } else {
            ::SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, CB_SETCURSEL, WPARAM(value), 0);
}

// Saving reads the combo's window text. Loading searches the whole list (-1 wraps from the first
// item) and selects a match.
static void ComboString(CDataExchange* pDX, int id, CString& value, UINT findMessage) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        CWnd::FromHandle(control)->GetWindowText(value);
        return;
    }
    LRESULT index = ::SendMessage(control, findMessage, WPARAM(-1), LPARAM(static_cast<LPCSTR>(value)));
    if (index != CB_ERR)
        ::SendMessage(control, CB_SETCURSEL, WPARAM(index), 0);
    else if ((::GetWindowLong(control, GWL_STYLE) & 3) != CBS_DROPDOWNLIST)
        SetTextIfChanged(control, value);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    ComboString(pDX, id, value, CB_FINDSTRING);
}
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) {
    ComboString(pDX, id, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(control, LB_GETCURSEL, 0, 0));
    else
        ::SendMessage(control, LB_SETCURSEL, WPARAM(value), 0);
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        int index = int(::SendMessage(control, LB_GETCURSEL, 0, 0));
        // With no selection the value becomes empty.
        if (index < 0) {
            value.Empty();
            return;
        }
        static_cast<CListBox*>(CWnd::FromHandle(control))->GetText(index, value);
    } else {
        ::SendMessage(control, LB_SELECTSTRING, WPARAM(-1), LPARAM(static_cast<LPCSTR>(value)));
    }
}

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = int(::SendMessage(control, TBM_GETPOS, 0, 0));
    else
        ::SendMessage(control, TBM_SETPOS, TRUE, LPARAM(value));
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // A control already attached is skipped, so repeated UpdateData calls do not subclass it
    // again.
    if (control.m_hWnd)
        return;
    HWND item = pDX->PrepareCtrl(id);
    if (!item || !control.SubclassWindow(item))
        throw CUserException(); // a template without the control: the exchange cannot go on
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxBytes) {
    if (pDX->m_bSaveAndValidate) {
        // The limit counts bytes, so each double-byte character counts 2. When loading, it sets
        // EM_LIMITTEXT instead, but only if the last prepared control was an edit.
        if (value.GetLength() > maxBytes) {
            CString n;
            n.Format("%d", maxBytes);
            Report(Message("%1 文字以内で入力してください。", n));
            pDX->Fail();
        }
    } else if (pDX->m_idLastControl && pDX->m_bEditLastControl) {
        ::SendMessage(pDX->m_idLastControl, EM_LIMITTEXT, WPARAM(maxBytes), 0);
    }
}

// The integer checks share one message, with the minimum and maximum filled in as %1 and %2.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
    MinMax(pDX, value, minimum, maximum, kIntRange);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum) {
    MinMax(pDX, value, minimum, maximum, kIntRange);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minimum, long maximum) {
    MinMax(pDX, value, minimum, maximum, kIntRange);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minimum, DWORD maximum) {
    MinMax(pDX, value, minimum, maximum, kIntRange);
}
// The double check formats its limits with %g and asks for a number rather than an integer.
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minimum, double maximum) {
    MinMax(pDX, value, minimum, maximum, "%1 から %2 までの数値を入力してください。");
}
