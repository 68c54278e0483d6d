// A list box filled with many names at once: the same items, order and selection as one AddString per
// name, and a number of item moves that grows with the names, not with their square.

#include "platform/ui/controls_internal.h"
#include "tests/platform/ui/uitest.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// A list item that counts how often items are moved or copied into place.
struct CountedItem {
    std::string text;
    static inline long moves = 0;
    explicit CountedItem(std::string t) : text(std::move(t)) {}
    CountedItem(const CountedItem& o) : text(o.text) { ++moves; }
    CountedItem(CountedItem&& o) noexcept : text(std::move(o.text)) { ++moves; }
    CountedItem& operator=(const CountedItem& o) {
        text = o.text;
        ++moves;
        return *this;
    }
    CountedItem& operator=(CountedItem&& o) noexcept {
        text = std::move(o.text);
        ++moves;
        return *this;
    }
};

std::vector<std::string> ListTexts(CListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString t;
        list.GetText(i, t);
        texts.emplace_back(t);
    }
    return texts;
}

class ListFillTest : public UiTest {};

TEST_F(ListFillTest, AddStringsGivesWhatOneAddStringPerTextGives) {
    struct Case {
        const char* name;
        DWORD style;
        std::vector<std::string> present; // added one by one first
        int selected;                     // selected among them before the batch (-1: none)
        std::vector<std::string> added;
    } cases[] = {
        {"empty sorted box, names in falling order", LBS_SORT, {}, -1, {"d", "c", "b", "a"}},
        {"equal texts but for case keep the order they came in",
         LBS_SORT,
         {"b", "B"},
         1,
         {"A", "b", "a", "", "B", Sjis("表"), "z"}},
        {"the selected item keeps its selection", LBS_SORT, {"m", "c", "x"}, 1, {"a", "n", "d", "y", "c"}},
        {"an unsorted box appends", 0, {"m", "c"}, 0, {"b", "a"}},
        {"nothing added", LBS_SORT, {"a"}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder parent;
        CListBox& batch = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, c.style, 1)));
        CListBox& single = *static_cast<CListBox*>(CWnd::FromHandle(parent.Child(WC_LISTBOX, c.style, 2)));
        for (CListBox* list : {&batch, &single}) {
            for (const std::string& s : c.present)
                list->AddString(s.c_str());
            list->SetCurSel(c.selected);
        }
        std::vector<LPCTSTR> texts;
        for (const std::string& s : c.added) {
            texts.push_back(s.c_str());
            single.AddString(s.c_str());
        }
        EXPECT_EQ(batch.AddStrings(texts.data(), int(texts.size())), int(c.present.size() + c.added.size()));
        EXPECT_EQ(ListTexts(batch), ListTexts(single));
        EXPECT_EQ(batch.GetCurSel(), single.GetCurSel());
        if (c.selected >= 0) {
            CString kept, before;
            batch.GetText(batch.GetCurSel(), kept);
            single.GetText(single.GetCurSel(), before);
            EXPECT_EQ(std::string(kept), std::string(before));
        }
    }
}

// Symptom: 65,000 printer names took 7.7 to 16.2 seconds to fill a printer choice: every insertion at the
// top of the sorted list moved every item below it.
TEST_F(ListFillTest, ManyNamesMoveLinearlyOftenWhateverTheirOrder) {
    constexpr int kNames = 65000;
    std::vector<std::string> rising;
    for (int i = 0; i < kNames; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%06d", i);
        rising.emplace_back(name);
    }
    std::vector<std::string> shuffled = rising;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    const struct {
        const char* name;
        std::vector<std::string> order;
    } orders[] = {
        {"falling, as the printer choices add a listed order", {rising.rbegin(), rising.rend()}},
        {"rising", rising},
        {"shuffled", shuffled},
    };
    const auto before = [](const CountedItem& a, const CountedItem& b) { return a.text < b.text; };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.name);
        std::vector<CountedItem> items;
        for (int i = 0; i < 100; ++i)
            items.emplace_back("P" + std::to_string(i * 600));
        std::sort(items.begin(), items.end(), before);
        std::vector<CountedItem> added;
        added.reserve(order.order.size());
        for (const std::string& s : order.order)
            added.emplace_back(s);
        CountedItem::moves = 0;
        hv::ui::MergeSorted(items, std::move(added), before, -1);
        // A stable sort and a merge: about n log n moves (log2 65,000 < 17); one insertion per name at
        // the top would move them about n * n / 2 times.
        EXPECT_LT(CountedItem::moves, 40L * kNames);
        ASSERT_EQ(items.size(), std::size_t(kNames + 100));
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), before));
    }
}

} // namespace
