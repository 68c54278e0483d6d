/*
 * Checks the Japanese value-string table and how its texts are loaded. The raw table must be
 * sorted by id, hold no empty text and use only characters that code page 932 can encode. Numbered
 * families of texts must count along their ids, and selected texts must match word for word.
 * LoadValueText must return CP932 bytes, and must keep doing so after another table of the same
 * module has been registered.
 */
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "optionvalues/ValueText.h"
#include "platform/base/cp932.h"

namespace {

// Maps each id to its UTF-8 text. The first test proves the ids strictly increase, so no entry can
// overwrite another here.
std::map<UINT, std::string> Table() {
    std::map<UINT, std::string> table;
    for (std::size_t i = 0; i < varnex::kValueStringCount; ++i)
        table[varnex::kValueStrings[i].id] = varnex::kValueStrings[i].utf8;
    return table;
}

TEST(ValueStringTable, HoldsEveryTextOnceInIdOrder) {
    // The fixed count catches any entry added or dropped. The strictly increasing ids checked next
    // also rule out duplicates.
    EXPECT_EQ(varnex::kValueStringCount, 1637u);
    for (std::size_t i = 1; i < varnex::kValueStringCount; ++i)
        EXPECT_LT(varnex::kValueStrings[i - 1].id, varnex::kValueStrings[i].id) << varnex::kValueStrings[i].id;
    for (std::size_t i = 0; i < varnex::kValueStringCount; ++i) {
        const hv::StringResource& entry = varnex::kValueStrings[i];
        EXPECT_NE(std::string(entry.utf8), "") << entry.id;
        bool ok = false;
        // The converted text is thrown away. Only the ok flag is checked, which the failure
        // message reads as every character having a CP932 form.
        cp932::FromUtf8(entry.utf8, &ok);
        EXPECT_TRUE(ok) << entry.id << " has a character outside code page 932";
    }
}

struct Family {
    UINT firstId;
    const char* pattern; // "%d" receives 1, 2, ... in id order
    int count;
};

// Families whose texts are numbered along their ids.
const Family kFamilies[] = {
    {11025, "ビン%dがいっぱいです", 10},
    {10348, "トナー%d を確認してください", 6},
    {10354, "ドラム%d を確認してください", 6},
    {10360, "コロトロン%d を確認してください", 6},
    {10368, "ドラム%d を交換してください", 6},
    {10374, "コロトロン%d を交換してください", 6},
    {10342, "ビデオケーブル#%d 接続でエラーが発生しました。", 3},
    {13279, "カスタムペーパー%d", 10},
    {13748, "ユーザー定義%d", 5},
    {13816, "ユーザー定義%d", 5},
};

TEST(ValueStringTable, NumberedFamiliesCountAlongTheirIds) {
    const auto table = Table();
    for (const Family& f : kFamilies) {
        for (int n = 1; n <= f.count; ++n) {
            char expected[256];
            std::snprintf(expected, sizeof expected, f.pattern, n);
            // For example, the third bin text (n = 3) must sit at 11025 + 2 = 11027.
            const UINT id = f.firstId + static_cast<UINT>(n - 1);
            // ASSERT ends the test at a missing id, so the at() call below never throws.
            ASSERT_TRUE(table.count(id)) << id;
            EXPECT_EQ(table.at(id), expected) << id;
        }
    }
    // The user paper types continue in two further runs.
    EXPECT_EQ(table.at(13303), "カスタムペーパー11");
    EXPECT_EQ(table.at(13305), "カスタムペーパー13");
    EXPECT_EQ(table.at(13330), "カスタムペーパー14");
    EXPECT_EQ(table.at(13336), "カスタムペーパー20");
}

TEST(ValueStringTable, TextsGivenInWordsAreSpelledOut) {
    const auto table = Table();
    // Internal job-handling errors share one text across their own ids; the gaps hold other texts.
    for (UINT id = 10600; id <= 10630; ++id) {
        // These six ids inside the run carry their own texts. Every other id from 10600 to 10630
        // must read 内部エラー.
        const bool own = id == 10602 || id == 10604 || id == 10605 || id == 10622 || id == 10624 || id == 10625;
        if (!own)
            EXPECT_EQ(table.at(id), "内部エラー") << id;
        else
            EXPECT_NE(table.at(id), "内部エラー") << id;
    }
    EXPECT_EQ(table.at(14712), "面付け処理で使うフォントが見つかりません");
    // The two neighbouring ids hold the same text.
    EXPECT_EQ(table.at(14716), table.at(14717));
    EXPECT_EQ(table.at(14718), "仮想ページ幅のサイズよりも大きなページが入力されました");
    EXPECT_EQ(table.at(11333), "シアンドラムを確認してください");
    EXPECT_EQ(table.at(11346), "ブラックドラムを交換してください");
    EXPECT_EQ(table.at(11351), "ブラックトナーカートリッジがありません");
    EXPECT_EQ(table.at(11359), "シアントトナーのタイプを確認してください");
    EXPECT_EQ(table.at(12535), "ブラックCCユニットを交換してください");
    EXPECT_EQ(table.at(12549), "トレイ４フィードリタードロールを交換してください");
    EXPECT_EQ(table.at(11528), "CMYKソースの文字用プロファイルに未対応のプロファイルが指定されています");
    // find returns a byte offset into the UTF-8 text. The newline must therefore come right after
    // exactly the UTF-8 bytes of the first sentence.
    EXPECT_EQ(table.at(15201).find('\n'), std::string("用紙種類の設定が非コート紙から変更されました。").size());
    // Blanks at the ends of texts and full-width characters belong to them.
    EXPECT_EQ(table.at(14232), "150dot      ");
    EXPECT_EQ(table.at(10340), "ビデオケーブル#2 チェックでエラーが発生しました。 ");
    EXPECT_EQ(table.at(15172), "厚紙1(106～169g/m2)");
    EXPECT_EQ(table.at(12184), "１部ごと");
}

TEST(ValueStringTable, ServedAsCodePage932) {
    // LoadValueText takes an id and returns the CP932 form of its text.
    const CString text = LoadValueText(15172);
    EXPECT_EQ(cp932::ToUtf8(text.GetString()), "厚紙1(106～169g/m2)");
    EXPECT_EQ(text.GetLength(), 19); // 13 single bytes and three double-byte characters (厚, 紙, ～)
    // An id that is not in the table gives an empty CString rather than an error.
    EXPECT_TRUE(LoadValueText(99999).IsEmpty());
}

} // namespace

namespace {

// The test clears the registry and then registers a one-entry table under the same module and
// language. Both that table's id 1 and value text 10041 must still load. So LoadValueText must add
// its own table when it is absent, without replacing the one already there.
TEST(ValueStringTable, RegistersItselfWhenMissing) {
    // Another table of the same module registered first (or the tables cleared) must not hide ours.
    hv::ClearResourcesForTesting();
    // Static storage keeps these entries alive after the test body returns.
    static const hv::StringResource kOther[] = {{1, "other"}};
    hv::RegisterStringTable(varnex::kModuleName, hv::kLanguageJapanese, kOther);
    EXPECT_EQ(cp932::ToUtf8(LoadValueText(10041).GetString()), "しない");
    EXPECT_EQ(cp932::ToUtf8(hv::LoadModuleString(varnex::kModuleName, 1).GetString()), "other");
}

} // namespace
