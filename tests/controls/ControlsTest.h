/*
 * Shared test fixture for the option controls. It provides control ids and a dialog template that
 * derived tests bind their controls to. It also provides a fake sheet that answers the controls'
 * queries from plain fields and records every bulk-edit change. SetUp registers texts and
 * resources and installs the fake sheet before any control exists. TearDown detaches the sheet and
 * clears the window table. Helpers convert between UTF-8 literals and the CP932 text the controls
 * hold.
 */
#pragma once
// Common fixture of the option-control tests: the program's texts and the controls' resources, a
// scripted user, a host dialog (modeless) holding one control of each kind, and an empty window
// table at the end.

#include "controls/OptionControlSheet.h"
#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/scripted.h"
#include "platform/ui/user.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace controls_test {

// Each id must match one item in kHost, because derived fixtures attach their control members by
// these ids.
enum HostItem : int {
    IDC_EDIT = 100,
    IDC_EXTEND = 101,
    IDC_FLOAT = 102,
    IDC_PAGES = 103,
    IDC_CHARS = 104,
    IDC_COMBO = 105,
    IDC_TRAYS = 106,
    IDC_OTHER = 107,
    IDD_HOST = 9950,
};

// Five single-line edits stacked 18 dialog units apart, two drop-down combo-box-ex controls to
// their right, and one more edit below.
inline const hv::DialogTemplate kHost = {
    IDD_HOST,
    "host",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE,
    0,
    0,
    300,
    200,
    "MS UI Gothic",
    9,
    {{IDC_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 120, 13},
     {IDC_EXTEND, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 25, 120, 13},
     {IDC_FLOAT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 43, 120, 13},
     {IDC_PAGES, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 61, 120, 13},
     {IDC_CHARS, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 79, 120, 13},
     {IDC_COMBO, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 140, 7, 60, 120},
     {IDC_TRAYS, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 140, 25, 100, 120},
     {IDC_OTHER, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 97, 120, 13}}};

// A sheet as the controls see it: settings a test changes, and what the controls told it.
class FakeSheet : public controls::IOptionControlSheet {
public:
    int GetSheetMode() const override { return mode; }
    int GetUnit() const override { return unit; }
    int GetPrinterModelType() const override { return modelType; }
    const ddb::CPrintOptionBase* GetTemplateRecord() const override { return templateRecord; }
    // A key never put in listing answers 0.
    int GetPageInfoListing(LPCTSTR key) const override {
        auto it = listing.find(key);
        return it == listing.end() ? 0 : it->second;
    }
    // TRUE only for a key that is present with a nonzero state; unknown keys count as off.
    BOOL GetBulkEditEnabled(LPCTSTR key) const override {
        auto it = bulk.find(key);
        return it != bulk.end() && it->second ? TRUE : FALSE;
    }
    // bulk keeps only the latest state per key, while changes keeps every call in order, repeats
    // included, so tests can check which keys a control set and in what sequence.
    void SetBulkEditEnabled(LPCTSTR key, int state) override {
        bulk[key] = state;
        changes.emplace_back(key, state);
    }
    // Only "CHFinisher" can ever be reported installed, and only while finisher is true.
    BOOL QueryInstalledOption(LPCTSTR key) const override { return std::string(key) == "CHFinisher" && finisher; }

    int mode = 0;
    int unit = 1;
    int modelType = 13;
    const ddb::CPrintOptionBase* templateRecord = nullptr;
    // Keyed by std::string, so lookups by LPCTSTR compare text rather than pointers.
    std::map<std::string, int> listing;
    std::map<std::string, int> bulk;
    std::vector<std::pair<std::string, int>> changes;
    bool finisher = false;
};

class ControlsTest : public ::testing::Test {
protected:
    // Texts, resources and the module are in place before any control loads a string. The sheet is
    // installed here, so controls created in a derived SetUp already find it.
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        varnex::RegisterControlResources();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetAppName(Sjis("Varnex"));
        controls::SetOptionControlSheet(&sheet);
    }
    // The global sheet pointer is cleared first, so it never outlives the member it points to.
    void TearDown() override {
        controls::SetOptionControlSheet(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }

    // Converts UTF-8 test literals to the CP932 bytes the controls store; Utf8 converts such text
    // back for comparison with literals.
    static std::string Sjis(const char* utf8) { return cp932::FromUtf8(utf8); }
    static std::string Utf8(const CString& s) { return cp932::ToUtf8(s.view()); }
    // Returns the window text as raw CP932 bytes, without converting it.
    static std::string TextOf(HWND hwnd) {
        CString text;
        CWnd::FromHandle(hwnd)->GetWindowText(text);
        return std::string(text.view());
    }
    // EM_GETSEL writes the start and end through the two pointers passed as its parameters.
    static std::pair<int, int> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        ::SendMessage(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        return {int(start), int(end)};
    }
    // The window's rectangle in its parent's client coordinates.
    static CRect PlaceInParent(HWND hwnd) {
        // GetWindowRect gives screen coordinates; mapping from the desktop (null) treats the
        // rectangle as its two corner points.
        CRect r;
        ::GetWindowRect(hwnd, &r);
        ::MapWindowPoints(nullptr, ::GetParent(hwnd), reinterpret_cast<LPPOINT>(&r), 2);
        return r;
    }

    // Stands in for the user; tests read its beep count to see whether a key was refused.
    hv::ui::ScriptedDriver ui;
    FakeSheet sheet;
};

} // namespace controls_test
