// The window layer at the sizes the program reaches: a settings tree of 10,000 items, and an option
// sheet of 47 pages of 40 controls. Goal: each operation under 20 ms.

#include <benchmark/benchmark.h>

#include "platform/base/cp932.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/scripted.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// A tree of 25 pages of 4 groups of 99 leaves (10,025 items) in a window 20 rows high.
struct BigTree {
    HWND parent = nullptr;
    CTreeCtrl* tree = nullptr;
    std::vector<HTREEITEM> branches; // pages and groups

    BigTree() {
        parent =
            CreateWindowEx(0, WC_STATIC, "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 420, nullptr, nullptr, nullptr, nullptr);
        HWND hwnd =
            CreateWindowEx(0, WC_TREEVIEW, "",
                           WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                           0, 0, 400, 20 * 18, parent, reinterpret_cast<HMENU>(intptr_t(1)), nullptr, nullptr);
        tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hwnd));
        for (int p = 0; p < 25; ++p) {
            HTREEITEM page = tree->InsertItem(cp932::FromUtf8("ページ " + std::to_string(p)).c_str());
            branches.push_back(page);
            for (int g = 0; g < 4; ++g) {
                HTREEITEM group = tree->InsertItem(cp932::FromUtf8("グループ " + std::to_string(g)).c_str(), page);
                branches.push_back(group);
                for (int l = 0; l < 99; ++l)
                    tree->InsertItem(cp932::FromUtf8("項目 " + std::to_string(l) + " : 値").c_str(), group);
            }
        }
    }
    ~BigTree() { DestroyWindow(parent); }
    void ExpandAll(UINT code) {
        for (HTREEITEM b : branches)
            tree->Expand(b, code);
    }
};

// Every visible item, from the first to the last, after a change that the tree has to lay out again.
void BM_TreeWalkAllVisibleItems(benchmark::State& state) {
    BigTree t;
    t.ExpandAll(TVE_EXPAND);
    std::size_t count = 0;
    for (auto _ : state) {
        t.tree->Expand(t.branches[1], TVE_COLLAPSE);
        t.tree->Expand(t.branches[1], TVE_EXPAND);
        count = 0;
        for (HTREEITEM item = t.tree->GetRootItem(); item; item = t.tree->GetNextVisibleItem(item))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.counters["items"] = double(count);
}
BENCHMARK(BM_TreeWalkAllVisibleItems)->Unit(benchmark::kMillisecond);

// Opening every branch of a closed tree, then asking for the last visible item (the layout).
void BM_TreeExpandAll(benchmark::State& state) {
    BigTree t;
    for (auto _ : state) {
        state.PauseTiming();
        t.ExpandAll(TVE_COLLAPSE);
        t.tree->GetNextItem(nullptr, TVGN_LASTVISIBLE);
        state.ResumeTiming();
        t.ExpandAll(TVE_EXPAND);
        benchmark::DoNotOptimize(t.tree->GetNextItem(nullptr, TVGN_LASTVISIBLE));
    }
}
BENCHMARK(BM_TreeExpandAll)->Unit(benchmark::kMillisecond);

// One paint of the open tree scrolled to its middle, through the window's paint path (WM_PAINT
// with custom draw to the parent, recorded as drawing operations).
void BM_TreePaint(benchmark::State& state) {
    BigTree t;
    t.ExpandAll(TVE_EXPAND);
    HTREEITEM middle = t.tree->GetChildItem(t.tree->GetChildItem(t.branches[60]));
    t.tree->SelectItem(middle);
    std::size_t ops = 0;
    for (auto _ : state) {
        ops = hv::ui::PaintWindow(t.tree->m_hWnd).size();
        benchmark::DoNotOptimize(ops);
    }
    state.counters["ops"] = double(ops);
}
BENCHMARK(BM_TreePaint)->Unit(benchmark::kMillisecond);

// ---- the sheet ----

constexpr int kPages = 47;
constexpr int kControls = 40;

// A page of 40 controls in rows of label and field: edits, drop-down lists, check boxes.
hv::DialogTemplate PageTemplate() {
    hv::DialogTemplate t;
    t.caption = "page";
    t.style = WS_CHILD | DS_CONTROL;
    t.cx = 400;
    t.cy = 300;
    t.fontFace = "MS UI Gothic";
    t.pointSize = 9;
    for (int i = 0; i < kControls; ++i) {
        int id = 1000 + i;
        int x = (i % 2) * 200 + 7, y = (i / 2) * 14 + 7;
        switch (i % 4) {
        case 0:
            t.items.push_back({-1, WC_STATIC, "label", SS_LEFT, x, y + 2, 60, 8});
            break;
        case 1:
            t.items.push_back({id, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, x, y, 100, 12});
            break;
        case 2:
            t.items.push_back({id, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, x, y, 100, 60});
            break;
        default:
            t.items.push_back({id, WC_BUTTON, "check", BS_AUTOCHECKBOX | WS_TABSTOP, x, y, 100, 10});
            break;
        }
    }
    return t;
}

// Fills its lists and texts when it is first shown, as an option page does.
class CGenericPage : public CPropertyPage {
public:
    explicit CGenericPage(const hv::DialogTemplate* t) : CPropertyPage(t) {}
    BOOL OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        for (int i = 0; i < kControls; ++i) {
            CWnd* control = GetDlgItem(1000 + i);
            if (i % 4 == 1)
                control->SetWindowText("10");
            if (i % 4 == 2) {
                auto* combo = static_cast<CComboBox*>(control);
                for (const char* choice : {"Off", "On", "Auto", "Left", "Right"})
                    combo->AddString(choice);
                combo->SetCurSel(1);
            }
            if (i % 4 == 3)
                static_cast<CButton*>(control)->SetCheck(BST_CHECKED);
        }
        return TRUE;
    }
};

class CBigSheet : public CPropertySheet {
public:
    explicit CBigSheet(const std::vector<hv::DialogTemplate>& templates) : CPropertySheet("sheet") {
        for (const auto& t : templates) {
            m_pages.push_back(std::make_unique<CGenericPage>(&t));
            AddPage(m_pages.back().get());
        }
    }

private:
    std::vector<std::unique_ptr<CGenericPage>> m_pages;
};

void RunSheet(benchmark::State& state, bool visitEveryPage) {
    std::vector<hv::DialogTemplate> templates;
    for (int p = 0; p < kPages; ++p)
        templates.push_back(PageTemplate());
    for (auto _ : state) {
        hv::ui::ScriptedDriver ui;
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            if (visitEveryPage)
                for (int p = 1; p < kPages; ++p)
                    w.SelectTab(AFX_IDC_TAB_CONTROL, p);
            w.Click(IDOK);
        });
        CBigSheet sheet(templates);
        if (sheet.DoModal() != IDOK)
            state.SkipWithError("the sheet did not end with OK");
    }
}

void BM_SheetCreateAndOk(benchmark::State& state) {
    RunSheet(state, false);
}
BENCHMARK(BM_SheetCreateAndOk)->Unit(benchmark::kMillisecond);

void BM_SheetCreateVisitEveryPageAndOk(benchmark::State& state) {
    RunSheet(state, true);
}
BENCHMARK(BM_SheetCreateVisitEveryPageAndOk)->Unit(benchmark::kMillisecond);

} // namespace
