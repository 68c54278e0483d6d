/*
 * Builds the page list's rows from the hidden tab control's captions and keeps them in step with
 * group expansion. FillFromTabCtrl turns each caption into a chain of group nodes and one page
 * node in m_nodes, in tab order, so a group always comes before its members. Rebuild then lists
 * only the nodes whose ancestors are all expanded, recording in m_shown which node each list row
 * shows. SelectPage, FindRowOfPage, GetPageEntry and DrawItem map between tab indexes, nodes and
 * rows through NodeOfTab and m_shown, so any change to an expanded flag must be followed by
 * Rebuild before rows are used again.
 */
#include "sheet/SheetPageList.h"

#include "platform/base/cp932.h"
#include "platform/ui/gdi.h"

#include <map>

namespace {

// Splits at each "::" found by cp932::FindString: "Color::Detail::RGB" gives {"Color", "Detail",
// "RGB"}, "A::" gives {"A", ""}, and a caption without "::" (the empty one included) gives one
// part, so the result is never empty, which parts.back() in FillFromTabCtrl relies on.
std::vector<CString> SplitCaption(const CString& caption) {
    std::vector<CString> parts;
    const std::string_view all = caption.view();
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = cp932::FindString(all, "::", start);
        if (at == std::string_view::npos) {
            parts.emplace_back(std::string(all.substr(start)).c_str());
            return parts;
        }
        parts.emplace_back(std::string(all.substr(start, at - start)).c_str());
        start = at + 2;
    }
}

// Pixels of indent per depth level in DrawItem.
constexpr int kIndent = 12;

} // namespace

BOOL CSheetPageList::FillFromTabCtrl(CTabCtrl* tab, int flag) {
    // Fails without a tab control or before the list window exists.
    if (!tab || !m_hWnd)
        return FALSE;
    m_flag = flag;
    // Clearing the nodes also drops their expanded flags, so every group starts expanded again.
    m_nodes.clear();
    std::map<std::string, int> byCaption; // groups and pages by their whole caption
    for (int t = 0; t < tab->GetItemCount(); ++t) {
        char text[256] = {};
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = int(sizeof(text));
        tab->GetItem(t, &item);
        const CString caption(text);
        // A tab whose caption matches an earlier one joins that row, so the row keeps the first
        // tab's pagePosition.
        if (auto it = byCaption.find(std::string(caption.view())); it != byCaption.end()) {
            m_nodes[std::size_t(it->second)].tabs.push_back(t);
            continue;
        }
        const std::vector<CString> parts = SplitCaption(caption);
        int parent = -1;
        std::string path;
        // Every part but the last is a group, found or made under the key "<path>::". Example:
        // "Color::Detail" at tab 5 with no earlier groups makes the group "Color" (depth 0, parent
        // -1, caption "Color"), then the page "Detail" (depth 1, parent that group, pagePosition
        // 5).
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            path += std::string(parts[i].view()) + "::";
            auto group = byCaption.find(path);
            if (group == byCaption.end()) {
                Node node;
                node.data.title = parts[i];
                // The group's caption is its path without the trailing "::".
                node.data.caption = CString(path.substr(0, path.size() - 2).c_str());
                node.depth = int(i);
                node.parent = parent;
                m_nodes.push_back(node);
                group = byCaption.emplace(path, int(m_nodes.size()) - 1).first;
            }
            parent = group->second;
        }
        Node node;
        node.data.pagePosition = t;
        node.data.title = parts.back();
        node.data.caption = caption;
        node.depth = int(parts.size()) - 1;
        node.parent = parent;
        node.tabs.push_back(t);
        m_nodes.push_back(node);
        byCaption.emplace(std::string(caption.view()), int(m_nodes.size()) - 1);
    }
    Rebuild();
    return TRUE;
}

// Walks up through the parents: a node is hidden when any ancestor is collapsed, and its own
// expanded flag plays no part.
bool CSheetPageList::IsShown(int node) const {
    for (int p = m_nodes[std::size_t(node)].parent; p >= 0; p = m_nodes[std::size_t(p)].parent)
        if (!m_nodes[std::size_t(p)].expanded)
            return false;
    return true;
}

void CSheetPageList::Rebuild() {
    // The selection is remembered by node rather than by row, because rows shift as groups open
    // and close; if that node ends up hidden, no row is selected afterwards.
    const int selectedNode = [&] {
        const int row = GetNextItem(-1, LVNI_SELECTED);
        return row >= 0 && row < int(m_shown.size()) ? m_shown[std::size_t(row)] : -1;
    }();
    DeleteAllItems();
    // The single column is added only the first time, while it has no width.
    if (GetColumnWidth(0) <= 0)
        InsertColumn(0, "", LVCFMT_LEFT, 400);
    m_shown.clear();
    for (int n = 0; n < int(m_nodes.size()); ++n) {
        if (!IsShown(n))
            continue;
        const int row = InsertItem(int(m_shown.size()), m_nodes[std::size_t(n)].data.title);
        // The item data holds the node index, matching m_shown.
        SetItemData(row, DWORD_PTR(n));
        m_shown.push_back(n);
        if (n == selectedNode)
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
}

// A linear search that returns the first node listing the tab; group nodes list no tabs, so they
// never match.
int CSheetPageList::NodeOfTab(int tabIndex) const {
    for (int n = 0; n < int(m_nodes.size()); ++n)
        for (int t : m_nodes[std::size_t(n)].tabs)
            if (t == tabIndex)
                return n;
    return -1;
}

int CSheetPageList::FindRowOfPage(int tabIndex) const {
    const int node = NodeOfTab(tabIndex);
    // -1 both for an unknown tab and for a page hidden under a collapsed group.
    for (int row = 0; node >= 0 && row < int(m_shown.size()); ++row)
        if (m_shown[std::size_t(row)] == node)
            return row;
    return -1;
}

BOOL CSheetPageList::SelectPage(int tabIndex) {
    const int node = NodeOfTab(tabIndex);
    if (node < 0)
        return FALSE;
    bool changed = false;
    // Opens every collapsed ancestor, and rebuilds only when one was actually opened.
    for (int p = m_nodes[std::size_t(node)].parent; p >= 0; p = m_nodes[std::size_t(p)].parent)
        if (!m_nodes[std::size_t(p)].expanded) {
            m_nodes[std::size_t(p)].expanded = true;
            changed = true;
        }
    if (changed)
        Rebuild();
    const int row = FindRowOfPage(tabIndex);
    if (row < 0)
        return FALSE;
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, FALSE);
    return TRUE;
}

int CSheetPageList::GetNextPageId(int tabIndex) const {
    const int node = NodeOfTab(tabIndex);
    if (node < 0)
        return 0;
    const int count = int(m_nodes.size());
    // Wraps modulo the node count and ignores visibility. With nodes [group, tab 0, tab 1],
    // starting from tab 1 (node 2): step 1 reaches the group and skips it, step 2 reaches node 1
    // and returns 0. A sheet with a single page returns its own tab.
    for (int step = 1; step <= count; ++step) {
        const Node& next = m_nodes[std::size_t((node + step) % count)];
        if (next.data.pagePosition >= 0)
            return next.data.pagePosition;
    }
    return 0;
}

void CSheetPageList::ExpandAllGroups(BOOL expand) {
    // Only group nodes change. When collapsing hides the selected page, the first row is selected
    // instead.
    for (Node& node : m_nodes)
        if (node.data.pagePosition < 0)
            node.expanded = expand != FALSE;
    Rebuild();
    if (GetItemCount() > 0 && GetNextItem(-1, LVNI_SELECTED) < 0)
        SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

BOOL CSheetPageList::GetPageEntry(int row, PageListRowData& out) const {
    if (row < 0 || row >= int(m_shown.size()))
        return FALSE;
    out = m_nodes[std::size_t(m_shown[std::size_t(row)])].data;
    return TRUE;
}

void CSheetPageList::DrawItem(DRAWITEMSTRUCT* item) {
    // An itemID past the shown rows draws nothing.
    if (!item || item->itemID >= m_shown.size())
        return;
    const Node& node = m_nodes[std::size_t(m_shown[item->itemID])];
    CDC* dc = CDC::FromHandle(item->hDC);
    const CRect rect(item->rcItem);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rect, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    dc->SetTextColor(selected ? RGB(255, 255, 255) : ::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    CString text;
    // Group rows get a full-width minus or plus sign, converted from UTF-8 to CP932, before their
    // title.
    if (node.data.pagePosition < 0)
        text = CString(cp932::FromUtf8(node.expanded ? "－ " : "＋ ")) + node.data.title;
    else
        text = node.data.title;
    CRect textRect = rect;
    // The text starts at 4 + depth × 12 pixels, so a depth-2 page starts 28 pixels in.
    textRect.left += 4 + node.depth * kIndent;
    dc->DrawText(text, &textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
