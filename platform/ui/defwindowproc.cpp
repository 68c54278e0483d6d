// The default answers of a window to the messages its procedure leaves alone.

#include "platform/ui/window.h"

#include "platform/base/cp932.h"
#include "platform/ui/driver.h"
#include "platform/ui/windowrow.h"

#include <cstring>

using hv::ui::Row;
using hv::ui::SendHelpRequest;
using hv::ui::TouchWindow;
using hv::ui::WindowRow;

// Answers 0 for a handle that has no window row. Every other case reads or writes that row
// directly, so a later WM_GETTEXT or WM_GETFONT returns what WM_NCCREATE, WM_SETTEXT or WM_SETFONT
// stored.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowRow* row = Row(hwnd);
    if (!row)
        return 0;
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        // A name given as an integer resource (IS_INTRESOURCE) is not a string, so the stored text
        // is left as it was.
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            row->text = cs->lpszName;
        return TRUE;
    }
    case WM_SETTEXT:
        row->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        TouchWindow(hwnd);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        int size = int(wParam);
        if (!buffer || size <= 0)
            return 0;
        // The byte count comes from cp932::SafeCutLength with a limit of size - 1. That leaves
        // room for the terminating zero written below. The answer counts the copied bytes without
        // that zero.
        std::size_t n = cp932::SafeCutLength(row->text, std::size_t(size - 1));
        std::memcpy(buffer, row->text.data(), n);
        buffer[n] = 0;
        return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
        // The stored text's size, without a terminating zero.
        return LRESULT(row->text.size());
    case WM_SETFONT:
        row->font = reinterpret_cast<HFONT>(wParam);
        TouchWindow(hwnd);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(row->font);
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are masked off before it is compared.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        else if ((wParam & 0xFFF0) == SC_CONTEXTHELP)
            SendHelpRequest(hwnd);
        return 0;
    case WM_HELP:
        // The request climbs the parent chain, each parent's procedure getting it in turn, so only
        // a window with no parent reaches WinHelp.
        if (HWND up = GetParent(hwnd))
            return SendMessage(up, WM_HELP, wParam, lParam);
        // Nobody on the way answered: the help hook gets the request, with the window's topic.
        if (auto* info = reinterpret_cast<const HELPINFO*>(lParam))
            WinHelp(hwnd, hv::ui::GetAppHelpFile(), HELP_CONTEXTPOPUP, info->dwContextId);
        return TRUE;
    case WM_IME_CHAR:
        // A double-byte character arrives with its lead byte in bits 8-15 and is split into two
        // WM_CHAR messages, lead byte first: 0x82A0 gives 0x82, then 0xA0. The second is sent only
        // if the first did not destroy the window.
        if (wParam > 0xFF) {
            SendMessage(hwnd, WM_CHAR, (wParam >> 8) & 0xFF, lParam);
            if (IsWindow(hwnd))
                SendMessage(hwnd, WM_CHAR, wParam & 0xFF, lParam);
        } else {
            SendMessage(hwnd, WM_CHAR, wParam, lParam);
        }
        return 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return proc ? proc(hwnd, message, wParam, lParam) : DefWindowProc(hwnd, message, wParam, lParam);
}
