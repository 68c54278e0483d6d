// The print-order dialog's table: sizes, sorting with the markers, up, down, delete and dragging on
// a three-entry list, run with the scripted driver.

#include "app/PrintOrderDialog.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexStrings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace {

using hv::testing::Utf8;
using hv::ui::ScriptedWindow;
using namespace varnex;

// The fixture registers the string resources, sets the resource module and installs the scripted
// driver before any dialog is created. The destructor clears the driver, the module and the window
// table, so no later test sees them.
class PrintOrder : public ::testing::Test {
protected:
    PrintOrder() {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetDriver(&ui);
        // Sizes 3000, 10 and 2000000 bytes; names in the order c, a, b by name.
        a = tmp.Write("docs/b-second/a.ps", std::string(3000, 'a'));
        b = tmp.Write("docs/b.pdf", std::string(10, 'b'));
        c = tmp.Write("docs/c.tif", std::string(2000000, 'c'));
    }
    ~PrintOrder() override {
        hv::ui::SetDriver(nullptr);
        hv::SetResourceModule("");
        hv::ui::ResetWindowTableForTesting();
    }

    // Runs the dialog on a, b, c with the user's actions; answers the names in the final order.
    std::vector<std::string> Order(std::function<void(ScriptedWindow&, CPrintOrderDialog&)> actions,
                                   INT_PTR expected = IDOK) {
        // The files go in as a, b, c. The IDD_PRINT_ORDER handler runs the actions inside the
        // modal loop and then clicks OK, so every run ends through the OK path and GetFileList
        // reads the accepted order. Only the file names are returned, so expectations need not
        // include the temporary folder.
        CPrintOrderDialog dlg;
        CStringArray files;
        for (const std::string& path : {a, b, c})
            files.Add(CString(path));
        dlg.SetFileList(files);
        ui.OnDialog(IDD_PRINT_ORDER, [&](ScriptedWindow& w) {
            actions(w, dlg);
            w.Click(IDOK);
        });
        // A run whose actions end the dialog in another way passes its own expected result.
        EXPECT_EQ(dlg.DoModal(), expected);
        CStringArray out;
        dlg.GetFileList(out);
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            names.push_back(std::filesystem::path(Utf8(out[i])).filename());
        return names;
    }
    // Walks LVNI_SELECTED from -1 upward, so rows arrive in ascending order, as the vector
    // comparisons expect.
    static std::vector<int> Selected(ScriptedWindow& w) {
        auto* list = static_cast<CListCtrl*>(w.Wnd(IDC_ORDER_LIST));
        std::vector<int> rows;
        for (int r = list->GetNextItem(-1, LVNI_SELECTED); r >= 0; r = list->GetNextItem(r, LVNI_SELECTED))
            rows.push_back(r);
        return rows;
    }
    // Reads one header text into a 64-byte buffer and converts it from code page 932 to UTF-8, so
    // the sort markers can be compared as text.
    static std::string Header(ScriptedWindow& w, int column) {
        char buffer[64] = {};
        LVCOLUMN info;
        info.mask = LVCF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = sizeof buffer;
        static_cast<CListCtrl*>(w.Wnd(IDC_ORDER_LIST))->GetColumn(column, &info);
        return cp932::ToUtf8(buffer);
    }

    hv::ui::ScriptedDriver ui;
    hv::testing::TempFolder tmp;
    std::string a, b, c;
};

TEST(PrintOrderTable, SizeTexts) {
    struct Case {
        ULONGLONG size;
        const char* text;
    };
    // Below 1024 the size shows in bytes. Below 1048576 it shows in whole KB, cut down: 1048575 /
    // 1024 = 1023.999 shows as 1023. From 1048576 on it shows in MB with two decimals: 2000000 /
    // 1048576 = 1.907 shows as 1.91.
    const Case cases[] = {{0, "0 Byte"},        {1023, "1023 Byte"},  {1024, "1 KB"},
                          {1048575, "1023 KB"}, {1048576, "1.00 MB"}, {2000000, "1.91 MB"}};
    for (const Case& c : cases)
        EXPECT_EQ(CPrintOrderDialog::FormatSize(c.size).str(), c.text) << c.size;
}

TEST(PrintOrderTable, TheFolderIsTheRealParentFolder) {
    // Symptom: the folder was cut at the first place where the file's name occurred in the path.
    EXPECT_EQ(CPrintOrderDialog::ParentFolder("/home/a.ps/x/a.ps").str(), "/home/a.ps/x");
    // The last part of this path repeats an earlier folder name. The expected parent is everything
    // before the last separator.
    EXPECT_EQ(CPrintOrderDialog::ParentFolder("C:\\a\\b\\a").str(), "C:\\a\\b");
}

// Columns are read as 0 name, 1 time, 2 type, 3 size and 4 folder.
TEST_F(PrintOrder, RowsShowNameTimeTypeSizeAndFolder) {
    Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
        auto* list = static_cast<CListCtrl*>(w.Wnd(IDC_ORDER_LIST));
        ASSERT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(Utf8(list->GetItemText(0, 0)), "a.ps");
        EXPECT_EQ(Utf8(list->GetItemText(0, 3)), "2 KB");
        EXPECT_EQ(Utf8(list->GetItemText(0, 4)), tmp / "docs/b-second");
        EXPECT_EQ(Utf8(list->GetItemText(1, 2)), "PDF ドキュメント");
        EXPECT_EQ(Utf8(list->GetItemText(2, 3)), "1.91 MB");
        // Only the length of the time text is checked, so the test does not depend on when the
        // files were written.
        EXPECT_EQ(Utf8(list->GetItemText(0, 1)).size(), 16u);
        EXPECT_EQ(Header(w, 0), "名前");
    });
}

TEST_F(PrintOrder, UpDownAndDeleteWithTheirButtons) {
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  // Up is disabled on the first row, and down on the last. After a move, the moved
                  // entry stays selected at its new row.
                  w.Select(IDC_ORDER_LIST, 0);
                  EXPECT_FALSE(w.IsEnabled(IDC_ORDER_UP));
                  EXPECT_TRUE(w.IsEnabled(IDC_ORDER_DOWN));
                  w.Select(IDC_ORDER_LIST, 1);
                  w.Click(IDC_ORDER_UP);
                  EXPECT_EQ(Selected(w), std::vector<int>{0});
              }),
              (std::vector<std::string>{"b.pdf", "a.ps", "c.tif"}));
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  w.Select(IDC_ORDER_LIST, 2);
                  EXPECT_FALSE(w.IsEnabled(IDC_ORDER_DOWN));
                  w.Select(IDC_ORDER_LIST, 0);
                  w.Click(IDC_ORDER_DOWN);
                  EXPECT_EQ(Selected(w), std::vector<int>{1});
              }),
              (std::vector<std::string>{"b.pdf", "a.ps", "c.tif"}));
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  // With two rows selected, both move buttons are disabled and delete stays
                  // enabled. Deleting rows 0 and 2 leaves b, selected as row 0.
                  w.SelectRows(IDC_ORDER_LIST, {0, 1});
                  EXPECT_FALSE(w.IsEnabled(IDC_ORDER_UP));
                  EXPECT_FALSE(w.IsEnabled(IDC_ORDER_DOWN));
                  EXPECT_TRUE(w.IsEnabled(IDC_ORDER_DELETE));
                  w.SelectRows(IDC_ORDER_LIST, {0, 2});
                  w.Click(IDC_ORDER_DELETE);
                  EXPECT_EQ(Selected(w), std::vector<int>{0});
              }),
              (std::vector<std::string>{"b.pdf"}));
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  w.Select(IDC_ORDER_LIST, 1);
                  // The plain key leaves the selection alone. With the third argument true the
                  // same key selects all three rows, and Delete then empties the list, which OK
                  // still accepts.
                  w.KeyTo(IDC_ORDER_LIST, 'A');
                  EXPECT_EQ(Selected(w), std::vector<int>{1});
                  w.KeyTo(IDC_ORDER_LIST, 'A', true);
                  EXPECT_EQ(Selected(w), (std::vector<int>{0, 1, 2}));
                  w.KeyTo(IDC_ORDER_LIST, VK_DELETE);
              }),
              (std::vector<std::string>{}));
}

// Symptom: a FIFO added here was listed as a 0-byte file, and the sending then held on it and sent
// nothing. What is no regular file is told as the job panel tells it and stays out of the list.
TEST_F(PrintOrder, AddRefusesWhatIsNoRegularFile) {
    // The file dialog answers a FIFO first and then a regular file. The FIFO is refused with
    // exactly one message, and d.ps is appended after the three entries already listed.
    const std::string d = tmp.Write("added/d.ps", "%!PS-Adobe-3.0\n");
    const std::string fifo = tmp / "added/fifo.ps";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ui.AnswerFileDialog({fifo, d});
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  w.Click(IDC_ORDER_ADD);
                  EXPECT_EQ(w.ItemCount(IDC_ORDER_LIST), 4);
              }),
              (std::vector<std::string>{"a.ps", "b.pdf", "c.tif", "d.ps"}));
    // AllStepsUsed confirms that the scripted file-dialog answer was taken.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), fifo + " は通常のファイルではないため読み込めません。");
    EXPECT_TRUE(ui.AllStepsUsed());
}

TEST_F(PrintOrder, SortingByEveryColumnWithTheMarkers) {
    struct Case {
        int column;
        std::vector<std::string> order; // after the first click (ascending)
    };
    // Each case runs a fresh dialog and clicks one column once. By size the order is 10, 3000 and
    // 2000000 bytes. By folder, b and c in docs come before a in docs/b-second.
    const Case cases[] = {
        {0, {"a.ps", "b.pdf", "c.tif"}},
        {2, {"b.pdf", "a.ps", "c.tif"}}, // PDF ドキュメント, PostScript ファイル, TIFF 画像
        {3, {"b.pdf", "a.ps", "c.tif"}},
        {4, {"b.pdf", "c.tif", "a.ps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) { w.ClickColumn(IDC_ORDER_LIST, c.column); }),
                  c.order);
    }
    // A second click on the same column turns the marker from ascending to descending. A click on
    // another column clears the first header and marks the new one.
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  w.ClickColumn(IDC_ORDER_LIST, 3);
                  EXPECT_EQ(Header(w, 3), "サイズ △");
                  w.ClickColumn(IDC_ORDER_LIST, 3);
                  EXPECT_EQ(Header(w, 3), "サイズ ▽");
                  w.ClickColumn(IDC_ORDER_LIST, 0);
                  EXPECT_EQ(Header(w, 3), "サイズ");
                  EXPECT_EQ(Header(w, 0), "名前 △");
              }),
              (std::vector<std::string>{"a.ps", "b.pdf", "c.tif"}));
    // The time column orders by the modification times.
    std::filesystem::last_write_time(a, std::filesystem::file_time_type::clock::now() + std::chrono::hours(2));
    std::filesystem::last_write_time(b, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) { w.ClickColumn(IDC_ORDER_LIST, 1); }),
              (std::vector<std::string>{"b.pdf", "c.tif", "a.ps"}));
}

TEST_F(PrintOrder, DraggingMovesTheSelectedEntries) {
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  // Dragging rows 1 and 2 onto row 0 puts them first, in their order. Dragging row
                  // 0 to 3, one past the last row, moves it to the end.
                  w.SelectRows(IDC_ORDER_LIST, {1, 2});
                  w.DragRows(IDC_ORDER_LIST, 1, 0);
              }),
              (std::vector<std::string>{"b.pdf", "c.tif", "a.ps"}));
    EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog&) {
                  w.Select(IDC_ORDER_LIST, 0);
                  w.DragRows(IDC_ORDER_LIST, 0, 3);
              }),
              (std::vector<std::string>{"b.pdf", "c.tif", "a.ps"}));
}

TEST_F(PrintOrder, AnInterruptedDragPutsTheEntriesBack) {
    // Symptom: entries taken out for a drag that ended without a drop were lost from the list.
    for (int how = 0; how < 2; ++how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(Order([&](ScriptedWindow& w, CPrintOrderDialog& dlg) {
                      w.SelectRows(IDC_ORDER_LIST, {0, 2});
                      HWND list = w.Item(IDC_ORDER_LIST);
                      auto* view = static_cast<CListCtrl*>(w.Wnd(IDC_ORDER_LIST));
                      ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                      hv::ui::user::StartDragItem(list, 0, POINT{4, 4});
                      ASSERT_TRUE(dlg.IsDragging());
                      // While the drag runs, the selected entries are out of the list and an empty
                      // row takes the drop place.
                      EXPECT_EQ(view->GetItemCount(), 2); // b and the empty row
                      if (how == 0)
                          w.Key(VK_ESCAPE);
                      else
                          ::ReleaseCapture();
                      EXPECT_FALSE(dlg.IsDragging());
                      // After the drag the entries are back in their rows, still selected, and the
                      // order is unchanged.
                      EXPECT_EQ(Selected(w), (std::vector<int>{0, 2}));
                  }),
                  (std::vector<std::string>{"a.ps", "b.pdf", "c.tif"}));
    }
}

} // namespace
