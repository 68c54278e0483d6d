/*
 * Checks that unit, size, tray, paper type, weight and colour codes turn into the Japanese labels
 * the system shows. Each case pairs a deferred call returning a CP932 CString with its expected
 * UTF-8 text, and the returned label is converted back with Utf8 before comparing. Names goes the
 * other way and turns UTF-8 literals into the CP932 name lists that the user-name arguments take.
 * A second test sweeps whole code ranges, so a table entry that is added or lost shows up.
 */
#include "optionvalues/PaperLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/cp932.h"
#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

// Builds a user paper-name list in the form the label functions take: each UTF-8 literal is
// converted to CP932 and added in order, so the first literal sits at index 0.
CStringArray Names(std::initializer_list<const char*> utf8) {
    CStringArray names;
    for (const char* name : utf8)
        names.Add(CString(cp932::FromUtf8(name).c_str()));
    return names;
}

// The label is a deferred call, so the cases that need a name list can build it inside the call.
struct LabelCase {
    const char* what;
    std::function<CString()> label;
    const char* expected; // UTF-8
};

// Codes outside a table come back as empty text rather than failing. Size 0 depends on the mode
// and tray 20 on the last argument. Tray styles 2 and 3 return format patterns, holding '%s' and
// '%%s' respectively, for the caller to fill.
const LabelCase kCases[] = {
    {"unit 1", [] { return GetUnitLabel(1); }, "mm"},
    {"unit 4", [] { return GetUnitLabel(4); }, "級"},
    {"unit 5", [] { return GetUnitLabel(5); }, ""},
    {"unit 0", [] { return GetUnitLabel(0); }, ""},

    {"size 0 mode 0", [] { return GetPaperSizeName(0, 0); }, "変更しない"},
    {"size 0 mode 1", [] { return GetPaperSizeName(0, 1); }, "イメージサイズに合わせる"},
    {"size 0 mode 2", [] { return GetPaperSizeName(0, 2); }, "自動"},
    {"size 0 mode 3", [] { return GetPaperSizeName(0, 3); }, ""},
    {"size 2", [] { return GetPaperSizeName(2, 7); }, "A4L"},
    {"size 20", [] { return GetPaperSizeName(20, 0); }, "カスタム"},
    {"size 55", [] { return GetPaperSizeName(55, 0); }, "B3L"},
    {"size 95", [] { return GetPaperSizeName(95, 0); }, "長尺紙B(297x1200mm)"},
    {"size 96", [] { return GetPaperSizeName(96, 0); }, ""},
    {"size -1", [] { return GetPaperSizeName(-1, 0); }, ""},
    {"size label 0 flag 13", [] { return GetPaperSizeLabel(0, 13); }, "イメージサイズに合わせる"},
    {"size label 0 flag 0", [] { return GetPaperSizeLabel(0, 0); }, "変更しない"},

    {"tray 20 job setting", [] { return GetTrayLabel(20, 0, 1); }, "ジョブ設定を使用"},
    {"tray 20 same as job", [] { return GetTrayLabel(20, 0, 0); }, "ジョブと同じ"},
    {"tray 9", [] { return GetTrayLabel(9, 0, 0); }, "トレイ８"},
    {"tray 10", [] { return GetTrayLabel(10, 0, 0); }, "トレイ５"},
    {"tray 11", [] { return GetTrayLabel(11, 0, 0); }, ""},
    {"tray 5 short", [] { return GetTrayLabel(5, 1, 0); }, "M"},
    {"tray 0 short", [] { return GetTrayLabel(0, 1, 0); }, "自動選択"},
    {"tray 22 short", [] { return GetTrayLabel(22, 1, 0); }, ""},
    {"tray 25 short", [] { return GetTrayLabel(25, 1, 0); }, "S"},
    {"tray 5 detail", [] { return GetTrayLabel(5, 2, 0); }, ""},
    {"tray 20 detail", [] { return GetTrayLabel(20, 2, 1); }, ""},
    {"tray 1 detail", [] { return GetTrayLabel(1, 2, 0); }, "トレイ１ (%s)"},
    {"tray 26 detail", [] { return GetTrayLabel(26, 2, 0); }, " (%s)"},
    {"tray 1 short detail", [] { return GetTrayLabel(1, 3, 0); }, "1 (%%s)"},
    {"tray 22 short detail", [] { return GetTrayLabel(22, 3, 0); }, " (%%s)"},
    {"tray 1 style 4", [] { return GetTrayLabel(1, 4, 0); }, ""},
    {"tray message", [] { return FormatTrayMessage(3, 10972); }, "トレイ３が故障しています"},

    {"type 0", [] { return GetPaperTypeLabel(0, 0, nullptr); }, "普通紙1（フルカラー用）"},
    {"type 0 short", [] { return GetPaperTypeLabel(0, 1, nullptr); }, "普通紙"},
    {"type 1 short", [] { return GetPaperTypeLabel(1, 1, nullptr); }, "厚紙1(106～169g/m2)"},
    {"type 202 short", [] { return GetPaperTypeLabel(202, 1, nullptr); }, "ユーザー定義3"},
    {"type 299 short", [] { return GetPaperTypeLabel(299, 1, nullptr); }, "エンボス紙(非コート紙)"},
    {"type 305", [] { return GetPaperTypeLabel(305, 0, nullptr); }, "１組の用紙-エンボス紙(非コート紙)"},
    {"type 271", [] { return GetPaperTypeLabel(271, 0, nullptr); }, "非コート紙　うら面"},
    {"type 44", [] { return GetPaperTypeLabel(44, 0, nullptr); }, ""},
    {"type 342", [] { return GetPaperTypeLabel(342, 0, nullptr); }, "カスタムペーパー20"},
    {"type 21 named",
     [] {
         // Type 21 reads the entry at index 1, so the second name replaces the default label.
         const CStringArray names = Names({"A", "厚口"});
         return GetPaperTypeLabel(21, 0, &names);
     },
     "厚口"},
    {"type 334 named",
     [] {
         CStringArray names = Names({});
         // SetSize pads the list with empty strings so that index 11 exists; type 334 reads that
         // slot.
         names.SetSize(20);
         names[11] = "Gloss";
         return GetPaperTypeLabel(334, 0, &names);
     },
     "Gloss"},
    {"type 22 empty name",
     [] {
         // An empty name at index 2 falls back to the default label, which numbers from one, so
         // index 2 reads as カスタムペーパー3.
         const CStringArray names = Names({"A", "B", ""});
         return GetPaperTypeLabel(22, 0, &names);
     },
     "カスタムペーパー3"},
    // A name list shorter than the type's index was read past its end.
    {"type 29 short list",
     [] {
         const CStringArray names = Names({"A"});
         return GetPaperTypeLabel(29, 0, &names);
     },
     "カスタムペーパー10"},
    {"user name of a standard type",
     [] {
         // Only custom types yield a user name: a standard type, type 100 and a missing list all
         // give empty text.
         const CStringArray names = Names({"A", "B"});
         return GetUserPaperTypeName(5, &names);
     },
     ""},
    {"user name of 100",
     [] {
         const CStringArray names = Names({"A", "B"});
         return GetUserPaperTypeName(100, &names);
     },
     ""},
    {"user name without list", [] { return GetUserPaperTypeName(20, nullptr); }, ""},

    {"weight 0", [] { return GetPaperWeightLabel(0); }, "64～80g/m2"},
    {"weight 8", [] { return GetPaperWeightLabel(8, 13); }, "257～300g/m2"},
    {"weight 9", [] { return GetPaperWeightLabel(9); }, ""},
    {"weight -1", [] { return GetPaperWeightLabel(-1); }, ""},
    {"colour 0", [] { return GetPaperColorLabel(0); }, "その他"},
    {"colour 17", [] { return GetPaperColorLabel(17, 15); }, "ユーザー定義色5"},
    {"colour 18", [] { return GetPaperColorLabel(18); }, ""},
};

TEST(PaperLabels, CodesReadAsTheSystemWordsThem) {
    for (const LabelCase& c : kCases)
        EXPECT_EQ(Utf8(c.label()), c.expected) << c.what;
}

// Every size code 1..95 must have a mode-0 name. Between -1 and 400, exactly 125 type codes must
// have a label when no name list is given.
TEST(PaperLabels, EveryTableCodeHasItsText) {
    for (int code = 1; code <= 95; ++code)
        EXPECT_FALSE(GetPaperSizeName(code, 0).IsEmpty()) << code;
    int types = 0;
    for (int code = -1; code <= 400; ++code)
        types += GetPaperTypeLabel(code, 0, nullptr).IsEmpty() ? 0 : 1;
    EXPECT_EQ(types, 125);
}

} // namespace
