/*
 * Drives the template information page through a scripted user. Each case fills the shared
 * template `edited` through the templatefield helpers, opens a sheet with TemplateSheet(2), and
 * acts inside OnPropertySheet before DoModal runs the sheet. Afterwards it reads the template
 * back. The cases cover the read-only name, a comment written back on OK, a comment left alone on
 * Cancel, and how a pasted comment longer than its field is cut.
 */
#include "InfoPageTest.h"

#include "pages/job/PropInfoTemp.h"

namespace infopage {
namespace {

using namespace varnex;
namespace t = ddb::templatefield;

class PropInfoTempTest : public InfoPageTest {};

TEST_F(PropInfoTempTest, ShowsTheTemplatesNameReadOnlyAndItsComment) {
    t::SetName(edited, Sjis("月報用"));
    t::SetComment(edited, Sjis("毎月末に使う"));
    auto sheet = TemplateSheet(2);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_INFO_TEMP_NAME), "月報用");
        EXPECT_TRUE(::GetWindowLong(w.Item(IDC_INFO_TEMP_NAME), GWL_STYLE) & ES_READONLY);
        EXPECT_EQ(w.TextUtf8(IDC_INFO_TEMP_COMMENT), "毎月末に使う");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    // Cancel must leave the comment that was set before the sheet opened.
    EXPECT_EQ(cp932::ToUtf8(t::Comment(edited)), "毎月末に使う");
}

TEST_F(PropInfoTempTest, TheEditedCommentIsStoredInTheTemplate) {
    // The edited comment never reached the template that the sheet hands back on OK.
    t::SetComment(edited, Sjis("旧いコメント"));
    auto sheet = TemplateSheet(2);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_INFO_TEMP_COMMENT, "新しいコメント");
        w.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(cp932::ToUtf8(t::Comment(edited)), "新しいコメント");
}

TEST_F(PropInfoTempTest, TheCommentKeepsWithinItsFieldAndCancelKeepsTheOldOne) {
    t::SetComment(edited, Sjis("元のまま"));
    auto sheet = TemplateSheet(2);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.SetText(IDC_INFO_TEMP_COMMENT, "捨てる");
        w.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(cp932::ToUtf8(t::Comment(edited)), "元のまま");

    // 200 double-byte characters are 400 bytes: the field keeps 255 bytes, whole characters only.
    std::string longUtf8;
    for (int i = 0; i < 200; ++i)
        longUtf8 += "字";
    auto again = TemplateSheet(2);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Paste(IDC_INFO_TEMP_COMMENT, longUtf8);
        w.Click(IDOK);
    });
    again->DoModal();
    // Each pasted 字 is 3 UTF-8 bytes but 2 CP932 bytes. A stored length of, say, 254 bytes is 127
    // characters and must equal the first 381 UTF-8 bytes. An odd length would mean a character
    // was split.
    const std::string stored = t::Comment(edited);
    EXPECT_LE(stored.size(), 255u);
    EXPECT_EQ(stored.size() % 2, 0u);
    EXPECT_EQ(cp932::ToUtf8(stored), longUtf8.substr(0, stored.size() / 2 * 3));
}

} // namespace
} // namespace infopage
