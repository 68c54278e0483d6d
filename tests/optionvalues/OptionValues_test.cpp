/*
 * Checks the key-dispatched option value functions: the key tables, FillOptionChoices, the
 * per-option choice builders, GetOptionValueLabel and GetOptionChoiceValue. Texts turns a
 * CStringList into UTF-8 strings in list order. Choices fills one key's choices and expects a
 * return of 1. The last two tests tie the functions together: a choice index maps to a stored
 * value, and that value's label must be the choice's text.
 */
#include "optionvalues/OptionValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/OptionDispatchTables.h"
#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

std::vector<std::string> Texts(const CStringList& list) {
    std::vector<std::string> texts;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.push_back(Utf8(list.GetNext(pos)));
    return texts;
}

std::vector<std::string> Choices(const char* key, int modelType, int colourMode = -1) {
    CStringList list;
    // A colour mode of -1 is the default passed when a test gives none.
    EXPECT_EQ(FillOptionChoices(key, &list, modelType, 0, colourMode), 1) << key;
    return Texts(list);
}

TEST(OptionValues, KeyTablesHoldEachKeyOnce) {
    // The row counts are pinned, so adding or removing a table row means updating these numbers.
    EXPECT_EQ(kChoiceRowCount, 268u);
    EXPECT_EQ(kLabelRowCount, 364u);
    EXPECT_EQ(kIndexKeyCount, 14u);
    EXPECT_EQ(kValueListRowCount, 15u);
    std::set<std::string> choiceKeys, labelKeys, valueKeys;
    for (std::size_t i = 0; i < kChoiceRowCount; ++i)
        EXPECT_TRUE(choiceKeys.insert(kChoiceRows[i].key).second) << kChoiceRows[i].key;
    for (std::size_t i = 0; i < kLabelRowCount; ++i)
        EXPECT_TRUE(labelKeys.insert(kLabelRows[i].key).second) << kLabelRows[i].key;
    // The index keys and the value-list keys go into one set, so a key listed in both tables
    // fails.
    for (std::size_t i = 0; i < kIndexKeyCount; ++i)
        EXPECT_TRUE(valueKeys.insert(kIndexKeys[i]).second) << kIndexKeys[i];
    for (std::size_t i = 0; i < kValueListRowCount; ++i)
        EXPECT_TRUE(valueKeys.insert(kValueListRows[i].key).second) << kValueListRows[i].key;
}

TEST(OptionValues, FillOptionChoicesNeedsKeyAndList) {
    CStringList list;
    list.AddTail("keep");
    // An empty or null key returns 0 and leaves the list untouched, and a null list also returns
    // 0.
    EXPECT_EQ(FillOptionChoices("", &list, 1, 0, -1), 0);
    EXPECT_EQ(FillOptionChoices(nullptr, &list, 1, 0, -1), 0);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"keep"});
    EXPECT_EQ(FillOptionChoices("CL_PMODE", nullptr, 1, 0, -1), 0);

    // A known key with no choices and an unknown key both return 1. Both empty the list first,
    // unlike the BuildChoiceList members, which append.
    EXPECT_EQ(FillOptionChoices("PG_PSIZE", &list, 1, 0, -1), 1);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(FillOptionChoices("NO_SUCH_KEY", &list, 1, 0, -1), 1);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(OptionValues, ChoicesReadAsTheSystemWordsThem) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Choices("OT_IGOP", 5), (V{"しない", "する"}));
    EXPECT_EQ(Choices("OUT_SMX", 20), (V{"しない", "する"}));
    EXPECT_EQ(Choices("CL_TOTO", 1), (V{"薄く", "やや薄く", "標準", "やや濃く", "濃く"}));
    // The same key offers five choices on type 1 but three on type 13.
    EXPECT_EQ(Choices("CL_TOTO", 13), (V{"薄く", "標準", "濃く"}));
    // CL_TOTO2's choices used to be CL_TOTO's texts, so entry i named a different value than the one
    // stored for it.
    EXPECT_EQ(Choices("CL_TOTO2", 1), (V{"標準", "薄く(-1)", "薄く(-2)", "薄く(-3)", "薄く(-4)", "薄く(-5)"}));
    EXPECT_EQ(Choices("OUT_BKLT", 13), (V{"しない", "中とじ（2-15枚）", "中折り（1-5枚）"}));
    // The colour mode changes the second entry of the CL_SCCPRF list.
    EXPECT_EQ(Choices("CL_SCCPRF", 13, 3)[1], "プリンタプロファイルを使用する");
    EXPECT_EQ(Choices("CL_SCCPRF", 13, -1)[1], "RGB出力プロファイルを使用する");
    EXPECT_EQ(Choices("CL_SCCPRF", 13, -1).size(), 102u);
    EXPECT_EQ(Choices("CL_RTCR", 13), (V{"標準変換", "相対カラー"}));
    EXPECT_EQ(Choices("OUT_BOTH", 13).size(), 5u);
    EXPECT_TRUE(Choices("OUT_FOLD", 1).empty());
    EXPECT_EQ(Choices("ST_BLOSPPTYP", 14).back(), "カスタム");
    EXPECT_EQ(Choices("PG_PTYPEB", 2)[2], "PETフィルム");
}

TEST(ChoiceLists, MembersAppendWithTheirOwnArguments) {
    CStringList list;
    list.AddTail("first");
    // The trailing 1 gives "2-16" here, while FillOptionChoices for the same key on type 13 gives
    // "2-15".
    BuildChoiceList_OUT_BKLT(&list, 13, 1);
    BuildChoiceList_GlossLevel(&list, 1);
    BuildChoiceList_InsertPosition(&list, 1);
    BuildChoiceList_OT_USEICUID(&list, 1);
    BuildChoiceList_PR_PDFP(&list, 1, 1);
    EXPECT_EQ(Texts(list),
              (std::vector<std::string>{"first", "しない", "中とじ（2-16枚）", "中折り（1-5枚）", "レベル0", "レベル1",
                                        "レベル2", "先頭", "指定位置の後", "ログイン名を使用する", "IDを入力する",
                                        "レポート作成とジョブ印刷"}));
    CStringList files;
    BuildChoiceList_SettingsFileIndex(&files, 1);
    const auto texts = Texts(files);
    // SettingsFileIndex yields 100 entries, numbered 1 to 100.
    ASSERT_EQ(texts.size(), 100u);
    EXPECT_EQ(texts.front(), "設定ファイル1");
    EXPECT_EQ(texts.back(), "設定ファイル100");
    BuildChoiceList_OUT_PNCHL(nullptr, 13); // a null list is left alone
}

struct ValueLabelCase {
    const char* key;
    const char* value;
    int modelType, colourMode, unit, finisherFlag;
    const char* expected;
};

// Keys match exactly and by case, so lowercase or a trailing space gives an empty label. A leading
// space in the value is accepted. Non-numeric text still gets a label, while "-1" gets none for
// OT_RASCC. Unit 1 prints millimetres to two decimals, and unit 3 converts 25.4mm to 1.000inch. A
// null value still yields a label.
const ValueLabelCase kValueLabelCases[] = {
    {"PG_PSIZE", "0", 13, -1, 1, 0, "変更しない"},
    {"ST_PPSIZE", "0", 13, -1, 1, 0, "イメージサイズに合わせる"},
    {"ST_PPSIZE", "0", 0, -1, 1, 0, "変更しない"},
    {"OUT_BKLZ", "3", 1, -1, 1, 0, "A4"},
    {"OUT_BKLT", "3", 13, -1, 1, 1, "中とじ（2-16枚）"},
    {"OUT_IMFN", "3", 13, -1, 1, 0, "中とじ（2-15枚）"},
    {"OT_RASCC", "abc", 1, -1, 1, 0, "しない"},
    {"OT_RASCC", "-1", 1, -1, 1, 0, ""},
    {"BS_PRLRIP", " 1", 1, -1, 1, 0, "する"},
    {"CL_TOTO2", "1", 1, -1, 1, 0, "薄く(-1)"},
    {"CL_TOTO", "1", 1, -1, 1, 0, "やや薄く"},
    {"CL_SCCPRF", "1", 1, 4, 1, 0, "プリンタプロファイルを使用する"},
    {"CL_CMODE", "0", 2, -1, 1, 0, "グレースケール"},
    {"OUT_BKLW", "12.5", 1, -1, 1, 0, "12.50mm"},
    {"RPT_MGNX", "25.4", 1, -1, 3, 0, "1.000inch"},
    {"PG_PTRAY", "20", 1, -1, 1, 0, "ジョブ設定を使用"},
    {"ST_BLOSTRAY", "5", 1, -1, 1, 0, "手差しトレイ"},
    {"PG_PTYPE", "21", 1, -1, 1, 0, "カスタムペーパー2"},
    {"PG_MTWTB", "3", 1, -1, 1, 0, "106～128g/m2"},
    {"ST_IOSPPCLR", "12", 1, -1, 1, 0, "透明"},
    {"RPT_RIPS", "-1", 1, -1, 1, 0, "用紙サイズ"},
    {"OUT_SMXMOR", "2", 1, -1, 1, 0, "よこ原稿"},
    {"OT_TXTS", "6", 9, -1, 1, 0, "200dot(旧機種互換)"},
    {"OUT_PGST", "0", 1, -1, 1, 0, "設定ファイル1"},
    {"cl_pmode", "0", 1, -1, 1, 0, ""},
    {"CL_PMODE ", "0", 1, -1, 1, 0, ""},
    {"", "0", 1, -1, 1, 0, ""},
    {"CL_PMODE", nullptr, 1, -1, 1, 0, "連続階調(標準)"},
};

TEST(OptionValues, ValueLabelsRouteByKey) {
    for (const ValueLabelCase& c : kValueLabelCases)
        EXPECT_EQ(Utf8(GetOptionValueLabel(c.key, c.value, c.modelType, c.colourMode, c.unit, c.finisherFlag)),
                  c.expected)
            << (c.key ? c.key : "(null)") << " = " << (c.value ? c.value : "(null)");
}

TEST(OptionValues, ChoiceValuesComeFromTheValueList) {
    // The index is read as a number with leading spaces skipped and trailing text ignored, so "
    // 9x" gives the value stored for index 9.
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_COMPO", "2", 1)), "9");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_COMPO", " 9x", 1)), "8");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_SCPE", "3", 1)), "");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_SCPE", "-1", 1)), "");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OUT_CPRP", "99", 1)), "100");
    // Index keys return the index itself, including -1, but an index past their two choices is
    // empty.
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_GRAD", "1", 1)), "1");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_IGOP", "1", 1)), "1");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_IGOP", "-1", 1)), "-1");
    // An index beyond the two choices of an index key used to come back as the stored value.
    EXPECT_EQ(Utf8(GetOptionChoiceValue("OT_IGOP", "7", 1)), "");
    // A key without a value list, or an empty key, gives an empty result.
    EXPECT_EQ(Utf8(GetOptionChoiceValue("CL_PMODE", "0", 1)), "");
    EXPECT_EQ(Utf8(GetOptionChoiceValue("", "0", 1)), "");
}

// For the keys whose stored value GetOptionChoiceValue knows, entry i of the choice list is the label
// of the value stored for index i, on every model type.
TEST(OptionValues, ChoiceEntriesNameTheValuesStoredForThem) {
    // Both key tables are swept together. A key missing from either table's rules fails
    // ASSERT_FALSE, which ends the whole test at the first failure.
    std::vector<const char*> keys(kIndexKeys, kIndexKeys + kIndexKeyCount);
    for (std::size_t i = 0; i < kValueListRowCount; ++i)
        keys.push_back(kValueListRows[i].key);
    for (const char* key : keys) {
        for (int modelType = 0; modelType <= 21; ++modelType) {
            const auto choices = Choices(key, modelType);
            ASSERT_FALSE(choices.empty()) << key;
            for (std::size_t i = 0; i < choices.size(); ++i) {
                const CString index = std::to_string(i).c_str();
                const CString value = GetOptionChoiceValue(key, index, modelType);
                ASSERT_FALSE(value.IsEmpty()) << key << " type " << modelType << " index " << i;
                EXPECT_EQ(Utf8(GetOptionValueLabel(key, value, modelType, -1, 1, 0)), choices[i])
                    << key << " type " << modelType << " index " << i;
            }
            // The index equal to the list length is one past the end, so it must map to no value.
            const CString past = std::to_string(choices.size()).c_str();
            EXPECT_TRUE(GetOptionChoiceValue(key, past, modelType).IsEmpty()) << key;
        }
    }
}

TEST(OptionValues, EveryChoiceHasAText) {
    // Sweeps every choice-table row on model types 0 to 21. A row with no choices passes without
    // any check.
    for (std::size_t i = 0; i < kChoiceRowCount; ++i)
        for (int modelType = 0; modelType <= 21; ++modelType)
            for (const std::string& text : Choices(kChoiceRows[i].key, modelType))
                EXPECT_FALSE(text.empty()) << kChoiceRows[i].key << " type " << modelType;
}

} // namespace
