/*
 * Supplies the shared fixture for the window-layer tests and a parent window that records what its
 * children report. UiTest owns a scripted driver for the test's lifetime and resets the window
 * table in TearDown. Recorder registers a window class whose procedure finds its Recorder through
 * GWLP_USERDATA, appends a Note for each WM_COMMAND, WM_NOTIFY and scroll message, and answers
 * WM_NOTIFY codes from its answers map. Tests create controls with Child, act on them, then read
 * the codes sent by one control id through Codes.
 */
#pragma once
// Common fixture of the window layer tests: every test starts with an empty window table and a
// scripted driver, and leaves nothing behind.

#include "platform/ui/afxwin.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using hv::testing::Sjis;
using hv::testing::Utf8;

class UiTest : public ::testing::Test {
protected:
    void TearDown() override { hv::ui::ResetWindowTableForTesting(); }

    hv::ui::ScriptedDriver ui;
};

// A plain parent window that records the notifications its children send.
struct Recorder {
    struct Note {
        UINT message;
        int id;
        UINT code;
        bool operator==(const Note&) const = default;
    };
    std::vector<Note> notes;
    std::map<UINT, LRESULT> answers; // what the parent answers to a notification code (else 0)
    HWND hwnd = nullptr;

    static LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        // GWLP_USERDATA is set only after CreateWindowEx returns, so messages sent during creation
        // see a null self and go straight to DefWindowProc.
        auto* self = reinterpret_cast<Recorder*>(GetWindowLongPtr(h, GWLP_USERDATA));
        if (self && m == WM_COMMAND)
            self->notes.push_back({m, LOWORD(w), HIWORD(w)});
        if (self && m == WM_NOTIFY) {
            auto* hdr = reinterpret_cast<NMHDR*>(l);
            self->notes.push_back({m, int(hdr->idFrom), hdr->code});
            // A code found in answers returns that value at once, skipping DefWindowProc.
            if (auto it = self->answers.find(hdr->code); it != self->answers.end())
                return it->second;
        }
        if (self && (m == WM_HSCROLL || m == WM_VSCROLL))
            self->notes.push_back({m, GetDlgCtrlID(reinterpret_cast<HWND>(l)), LOWORD(w)});
        return DefWindowProc(h, m, w, l);
    }

    Recorder() {
        WNDCLASS wc;
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = "TestRecorder";
        RegisterClass(&wc);
        hwnd = CreateWindowEx(0, "TestRecorder", "parent", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr, nullptr,
                              nullptr, nullptr);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    HWND Child(const char* cls, DWORD style, int id, const char* text = "") {
        return CreateWindowEx(0, cls, text, style | WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, hwnd,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
    }
    // Codes keeps the order of arrival, so tests can compare exact notification sequences for one
    // control.
    std::vector<UINT> Codes(int id) const {
        std::vector<UINT> out;
        for (const auto& n : notes)
            if (n.id == id)
                out.push_back(n.code);
        return out;
    }
};
