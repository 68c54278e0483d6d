/*
 * Fills a printer status list from what a test print server answers. It then checks what painting
 * the list draws. FetchPrinters sends a printer-list request, waits on the message log for its
 * result code, and splits the reply into names. DrawnTexts paints the list into recorded draw
 * operations and returns their text, and it expects white for each one. SetUp calls
 * CommTest::SetUp first and then builds a slate-coloured list in a frame. TearDown destroys the
 * windows before calling CommTest::TearDown.
 */
#include "controls/PrinterStatusListCtrl.h"
#include "platform/ui/paint.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexStrings.h"
#include "tests/comm/CommFixture.h"

#include <string>
#include <vector>

namespace {

using hv::ui::DrawOp;

// The status list filled with what the stand-in server answers: one row per printer it offers.
class PrinterStatusServerTest : public hv::test::CommTest {
protected:
    void SetUp() override {
        CommTest::SetUp();
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "panel", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(list.Create(LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | WS_VISIBLE,
                                CRect(0, 0, 300, 120), &frame, 17119));
        list.InsertColumn(0, "", LVCFMT_LEFT, 300);
        list.m_crBack = RGB(95, 102, 127);
        list.m_crText = RGB(255, 255, 255);
    }
    void TearDown() override {
        list.DestroyWindow();
        frame.DestroyWindow();
        hv::ui::ResetWindowTableForTesting();
        CommTest::TearDown();
    }
    // Asks the server for its printers; the names, or nothing when the request fails.
    std::vector<std::string> FetchPrinters(int& code) {
        // The request goes to the server at address_, which the tests start with StartServer.
        QuorilServer record = hv::test::MakeServer(address_);
        const WORD id = QuorilPrinterList(&record, hv::test::kWindow);
        // WaitFinished blocks until the request ends and returns its code, where 0 means success.
        code = hv::test::MessageLog::Instance().WaitFinished(id);
        std::vector<std::string> names;
        char buffer[4096];
        if (code != 0 || !QuorilGetPrinterList(id, buffer, sizeof buffer))
            return names;
        // The reply holds names that each end in a NUL, with an empty name at the end. "A\0B\0\0"
        // gives {"A", "B"}.
        for (const char* p = buffer; *p; p += std::strlen(p) + 1)
            names.emplace_back(p);
        return names;
    }
    std::vector<std::string> DrawnTexts() {
        std::vector<std::string> texts;
        for (const DrawOp& op : hv::ui::PaintWindow(list.m_hWnd))
            if (op.kind == DrawOp::Text) {
                // Every text drawn must use m_crText.
                EXPECT_EQ(op.color, RGB(255, 255, 255));
                texts.push_back(op.text);
            }
        return texts;
    }

    CWnd frame;
    CCommonPrinterStatusListCtrl list;
};

TEST_F(PrinterStatusServerTest, OneRowPerPrinterTheServerOffers) {
    StartServer({}, [](hv::printserver::Options& o) { o.printers = {"ZT-PW4410-1", "ZT-PW4410-2", "ZT-PW4410-3"}; });
    int code = -1;
    const std::vector<std::string> printers = FetchPrinters(code);
    ASSERT_EQ(code, 0);
    for (std::size_t i = 0; i < printers.size(); ++i)
        EXPECT_EQ(list.InsertOrSetItem(int(i), 0, LPARAM(i + 1), 0, printers[i].c_str(), FALSE), int(i));
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"ZT-PW4410-1", "ZT-PW4410-2", "ZT-PW4410-3"}));
    // Row 2 was given i + 1 as item data, so its data is 3.
    EXPECT_EQ(list.GetItemData(2), 3u);
}

TEST_F(PrinterStatusServerTest, AFailedAnswerLeavesAStatusRowOnly) {
    // This rule makes the server answer the printer-list request with status 500, so the fetch
    // yields no names and a non-zero code.
    StartServer({"QR_GETPRINTERLIST:status=500"});
    int code = -1;
    EXPECT_TRUE(FetchPrinters(code).empty());
    EXPECT_NE(code, 0);
    const std::string status = "error " + std::to_string(code);
    list.SetTwoLineMode(TRUE);
    list.InsertOrSetItem(0, 0, 1, 0, status.c_str(), FALSE);
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{status});
}

} // namespace
