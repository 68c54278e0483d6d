/*
 * Checks the labels that turn option codes into Japanese display texts. A table of edge cases
 * compares each label, converted to UTF-8, with its expected wording. One test confirms that
 * labels come back as code page 932 bytes. A sweep over most label functions checks that -1, 1000
 * and the most negative int read empty across a range of model types. Labels take a code, and for
 * many options also a model type, mode or flag that changes the wording. Codes with no entry give
 * an empty text, apart from three members that word every code.
 */
#include "optionvalues/ValueLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/cp932.h"
#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

// One label call, a name that is printed on a mismatch, and the UTF-8 text the label must read as.
struct LabelCase {
    const char* what;
    // Each call fixes its own code and extra argument. For example, OUT_BKLT passes model type 13
    // and a finisher flag, and the flag raises the saddle-stitch range from 2-15 to 2-16 sheets.
    std::function<CString()> label;
    // Blanks and full-width characters are compared byte for byte. This is why 不透明 and やや弱く keep a
    // trailing blank and 150dot keeps six.
    const char* expected; // UTF-8
};

// Edge cases of the labels: gaps and ends of ranges, -1, model-type, colour-mode and flag wordings,
// and texts whose trailing blanks belong to them.
const LabelCase kLabelCases[] = {
    {"OnOff 1", [] { return GetValueLabel_OnOff(1); }, "する"},
    {"OnOff 0", [] { return GetValueLabel_OnOff(0); }, "しない"},
    {"OnOff 2", [] { return GetValueLabel_OnOff(2); }, ""},
    {"OnOff -1", [] { return GetValueLabel_OnOff(-1); }, ""},

    {"CL_CMODE 0 type 5", [] { return GetValueLabel_CL_CMODE(0, 5); }, "グレースケール(K)"},
    {"CL_CMODE 0 type 2", [] { return GetValueLabel_CL_CMODE(0, 2); }, "グレースケール"},
    {"CL_CMODE 1 type 2", [] { return GetValueLabel_CL_CMODE(1, 2); }, "４色カラー"},
    {"CL_CMODE 1 type 20", [] { return GetValueLabel_CL_CMODE(1, 20); }, "フルカラー1(RGB/CMYK)"},
    {"CL_CMODE 2 type 2", [] { return GetValueLabel_CL_CMODE(2, 2); }, "６色カラー"},
    {"CL_CMODE 2 type 13", [] { return GetValueLabel_CL_CMODE(2, 13); }, "６色カラー"},
    {"CL_CMODE 5", [] { return GetValueLabel_CL_CMODE(5, 1); }, ""},

    {"CL_PMODE 0", [] { return GetValueLabel_CL_PMODE(0, 1); }, "連続階調(標準)"},
    {"CL_PMODE 3", [] { return GetValueLabel_CL_PMODE(3, 1); }, "連続階調(標準)"},
    {"CL_PMODE 5", [] { return GetValueLabel_CL_PMODE(5, 1); }, "スクリーン(標準)"},
    {"CL_PMODE 1 type 1", [] { return GetValueLabel_CL_PMODE(1, 1); }, "スクリーン(標準)"},
    {"CL_PMODE 1 type 2", [] { return GetValueLabel_CL_PMODE(1, 2); }, "網点スクリーン"},
    {"CL_PMODE 5 type 2", [] { return GetValueLabel_CL_PMODE(5, 2); }, "スクリーン(標準)"},

    {"CL_RGBMD 7", [] { return GetValueLabel_CL_RGBMD(7); }, "現場写真"},
    {"CL_RGBMD 8", [] { return GetValueLabel_CL_RGBMD(8); }, ""},
    {"CL_RGBMD 10", [] { return GetValueLabel_CL_RGBMD(10); }, ""},
    {"CL_RGBMD 11", [] { return GetValueLabel_CL_RGBMD(11); }, "ユーザー1"},
    {"CL_RGBMD 110", [] { return GetValueLabel_CL_RGBMD(110); }, "ユーザー100"},
    {"CL_RGBMD 111", [] { return GetValueLabel_CL_RGBMD(111); }, ""},
    {"CL_OUTPF 0", [] { return GetValueLabel_CL_OUTPF(0); }, "デフォルト"},
    {"CL_OUTPF 100", [] { return GetValueLabel_CL_OUTPF(100); }, "ユーザー100"},

    {"CL_SIMLT 15", [] { return GetValueLabel_CL_SIMLT(15, 1); }, "雑誌広告基準カラーV2(2004)"},
    {"CL_SIMLT 16", [] { return GetValueLabel_CL_SIMLT(16, 1); }, ""},
    {"CL_SIMLT 20", [] { return GetValueLabel_CL_SIMLT(20, 1); }, "プロファイル1"},
    {"CL_SIMLT 119", [] { return GetValueLabel_CL_SIMLT(119, 1); }, "プロファイル100"},
    {"CL_SIMLT 120", [] { return GetValueLabel_CL_SIMLT(120, 1); }, ""},
    {"CL_SIMLT 135", [] { return GetValueLabel_CL_SIMLT(135, 1); }, ""},
    {"CL_SIMLT 10 type 17", [] { return GetValueLabel_CL_SIMLT(10, 17); }, "JapanColor2001(上質紙)"},
    {"CL_SIMLT 10 type 18", [] { return GetValueLabel_CL_SIMLT(10, 18); }, "JC2001 上質紙(非コート紙) "},
    {"CL_SIMLT 11 type 15", [] { return GetValueLabel_CL_SIMLT(11, 15); }, "JapanColor2001(アート紙)"},
    {"CL_SIMLT 11 type 16", [] { return GetValueLabel_CL_SIMLT(11, 16); }, "JC2001 アート紙(非コート紙)"},
    {"CL_SIMLT 15 type 17", [] { return GetValueLabel_CL_SIMLT(15, 17); }, "雑誌広告基準カラーV2(2004)"},
    {"CL_SIMLT 15 type 16", [] { return GetValueLabel_CL_SIMLT(15, 16); }, "JMPA カラーV2(非コート紙)"},
    {"CL_SIMLT 131 type 17", [] { return GetValueLabel_CL_SIMLT(131, 17); }, "JapanColor2003(輪転)"},
    {"CL_SIMLT 131 type 19", [] { return GetValueLabel_CL_SIMLT(131, 19); }, "JC2003 輪転(非コート紙)"},
    {"CL_SIMLT 160 type 20", [] { return GetValueLabel_CL_SIMLT(160, 20); }, "JapanColor2007(アート紙)"},
    {"CL_SIMLT 162 type 16", [] { return GetValueLabel_CL_SIMLT(162, 16); }, "JC2007 コート紙(非コート紙)"},
    {"CL_SIMLT 178 type 16", [] { return GetValueLabel_CL_SIMLT(178, 16); }, "雑誌広告基準カラーV3(2011)"},
    {"CL_SIMLT 178 type 17", [] { return GetValueLabel_CL_SIMLT(178, 17); }, "JMPAカラーV3(非コート紙) "},
    {"CL_SIMLT 178 type 21", [] { return GetValueLabel_CL_SIMLT(178, 21); }, "雑誌広告基準カラーV3(2011)"},

    {"CL_CIPR 0", [] { return GetValueLabel_CL_CIPR(0); }, "プロファイル1"},
    {"CL_CIPR 99", [] { return GetValueLabel_CL_CIPR(99); }, "プロファイル100"},
    {"CL_CIPR 100", [] { return GetValueLabel_CL_CIPR(100); }, ""},
    {"CL_SCCPRF 1 mode 3", [] { return GetValueLabel_CL_SCCPRF(1, 3); }, "プリンタプロファイルを使用する"},
    {"CL_SCCPRF 1 mode 4", [] { return GetValueLabel_CL_SCCPRF(1, 4); }, "プリンタプロファイルを使用する"},
    {"CL_SCCPRF 1 mode -1", [] { return GetValueLabel_CL_SCCPRF(1, -1); }, "RGB出力プロファイルを使用する"},
    {"CL_SCCPRF 1 mode 2", [] { return GetValueLabel_CL_SCCPRF(1, 2); }, "RGB出力プロファイルを使用する"},
    {"CL_SCCPRF 1 mode 5", [] { return GetValueLabel_CL_SCCPRF(1, 5); }, "RGB出力プロファイルを使用する"},
    {"CL_SCCPRF 2", [] { return GetValueLabel_CL_SCCPRF(2, 3); }, "設定ファイル1"},
    {"CL_SCCPRF 101", [] { return GetValueLabel_CL_SCCPRF(101, -1); }, "設定ファイル100"},
    {"CL_SCCPRF 102", [] { return GetValueLabel_CL_SCCPRF(102, -1); }, ""},
    {"CL_TOTO2 5", [] { return GetValueLabel_CL_TOTO2(5); }, "薄く(-5)"},
    {"CL_TOTO 1", [] { return GetValueLabel_CL_TOTO(1); }, "やや薄く"},
    {"RPCL numbered 0", [] { return FormatNumberedLabel_CL_RPCL(0); }, "設定ファイル0"},
    {"RPCL numbered -1", [] { return FormatNumberedLabel_CL_RPCL(-1); }, "設定ファイル-1"},
    {"BS_RIPMODE 1", [] { return GetValueLabel_BS_RIPMODE(1); }, "APPE (Adobe PDF Print Engine)"},

    {"OT_SCPE 0", [] { return GetValueLabel_OT_SCPE(0); }, "不透明 "},
    {"OT_IMGS 0", [] { return GetValueLabel_OT_IMGS(0, 1); }, "150dot      "},
    {"OT_IMGS 6 type 5", [] { return GetValueLabel_OT_IMGS(6, 5); }, "200dot(写真2)"},
    {"OT_IMGS 6 type 9", [] { return GetValueLabel_OT_IMGS(6, 9); }, "200dot(旧機種互換)"},
    {"OT_IMGS 8", [] { return GetValueLabel_OT_IMGS(8, 9); }, ""},
    {"OT_IMGC 0", [] { return GetValueLabel_OT_IMGC(0); }, "標準"},
    {"OT_IMGC 100", [] { return GetValueLabel_OT_IMGC(100); }, "キャリブレーション100"},
    {"OT_IMGC 101", [] { return GetValueLabel_OT_IMGC(101); }, ""},
    {"OT_IMGC 200", [] { return GetValueLabel_OT_IMGC(200); }, ""},
    {"OT_IMGC 201", [] { return GetValueLabel_OT_IMGC(201); }, "自動"},
    {"OT_SHRPN 8", [] { return GetValueLabel_OT_SHRPN(8); }, "強く(+3) "},
    {"OT_SHRPN 7", [] { return GetValueLabel_OT_SHRPN(7); }, "強く(+1)"},
    {"OT_ATRPRS 100 type 13", [] { return GetValueLabel_OT_ATRPRS(100, 13); }, "設定ファイル100"},
    {"SettingsFileIndex 0", [] { return GetValueLabel_SettingsFileIndex(0); }, "設定ファイル1"},
    {"GlossLevel 2", [] { return GetValueLabel_GlossLevel(2); }, "レベル2"},
    {"DetailOriginalType 11", [] { return GetValueLabel_DetailOriginalType(11, 1); }, "150dot      "},
    {"DetailOriginalType 8 type 9", [] { return GetValueLabel_DetailOriginalType(8, 9); }, "200dot(旧機種互換)"},
    {"DetailOriginalType 14", [] { return GetValueLabel_DetailOriginalType(14, 1); }, "誤差拡散"},
    {"DetailOriginalType 2", [] { return GetValueLabel_DetailOriginalType(2, 1); }, ""},

    {"OUT_SMXROT -1", [] { return GetValueLabel_OUT_SMXROT(-1); }, "よこ向き原稿"},
    {"OUT_SMXROT 4", [] { return GetValueLabel_OUT_SMXROT(4); }, "よこ向き原稿"},
    {"OUT_SMXROT 1", [] { return GetValueLabel_OUT_SMXROT(1); }, "たて向き原稿"},
    {"OUT_BKLE -1", [] { return GetValueLabel_OUT_BKLE(-1); }, "用紙サイズ"},
    {"OUT_BKLE 7", [] { return GetValueLabel_OUT_BKLE(7); }, "用紙サイズ"},
    {"OUT_BKLE 0", [] { return GetValueLabel_OUT_BKLE(0); }, "印字可能領域"},
    {"OUT_CPRP 0", [] { return GetValueLabel_OUT_CPRP(0); }, "ユーザー登録0"},
    {"OUT_CPRP 100", [] { return GetValueLabel_OUT_CPRP(100); }, "ユーザー登録100"},
    // Every code is formatted: the unset -1 read empty, unlike the label's every other code.
    {"OUT_CPRP -1", [] { return GetValueLabel_OUT_CPRP(-1); }, "ユーザー登録-1"},
    {"PG_FITTN 2", [] { return GetValueLabel_PG_FITTN(2); }, ""},
    {"PG_FITTN 3", [] { return GetValueLabel_PG_FITTN(3); }, ""},
    {"PG_FITTN 4", [] { return GetValueLabel_PG_FITTN(4); }, "縮小のみ"},
    {"OUT_BKLT 1", [] { return GetValueLabel_OUT_BKLT(1, 13, 0); }, ""},
    {"OUT_BKLT 3", [] { return GetValueLabel_OUT_BKLT(3, 13, 0); }, "中とじ（2-15枚）"},
    {"OUT_BKLT 3 finisher", [] { return GetValueLabel_OUT_BKLT(3, 13, 1); }, "中とじ（2-16枚）"},
    {"OUT_BKLT 4 finisher", [] { return GetValueLabel_OUT_BKLT(4, 13, 1); }, "中折り（1-5枚）"},
    {"OUT_PRPSB 200", [] { return GetValueLabel_OUT_PRPSB(200); }, "ジョブ設定を使用"},
    {"OUT_PRPSB 5", [] { return GetValueLabel_OUT_PRPSB(5); }, ""},
    {"OUT_BOTH 200", [] { return GetValueLabel_OUT_BOTH(200); }, "ジョブ設定を使用"},
    {"OUT_BOTH 199", [] { return GetValueLabel_OUT_BOTH(199); }, ""},
    {"OUT_TRAY 4", [] { return GetValueLabel_OUT_TRAY(4); }, ""},
    {"OUT_TRAY 3", [] { return GetValueLabel_OUT_TRAY(3); }, "フィニッシャートレイ"},
    {"OUT_TRAY 14", [] { return GetValueLabel_OUT_TRAY(14); }, "フィニッシャートレイ"},
    {"OUT_TRAY 19", [] { return GetValueLabel_OUT_TRAY(19); }, "フィニッシャートレイ"},
    {"OUT_TRAY 21", [] { return GetValueLabel_OUT_TRAY(21); }, "フィニッシャートレイ"},
    {"OUT_TRAY 22", [] { return GetValueLabel_OUT_TRAY(22); }, "フィニッシャー排出トレイ"},
    {"OUT_TRAY 23", [] { return GetValueLabel_OUT_TRAY(23); }, ""},
    {"OUT_OFST 1", [] { return GetValueLabel_OUT_OFST(1); }, "１部ごと"},
    {"OUT_OFST 2", [] { return GetValueLabel_OUT_OFST(2); }, "ジョブごと"},
    {"OUT_FOLD 9", [] { return GetValueLabel_OUT_FOLD(9); }, ""},
    {"OUT_FOLD 10", [] { return GetValueLabel_OUT_FOLD(10); }, ""},
    {"OUT_FOLD 12", [] { return GetValueLabel_OUT_FOLD(12); }, "Z折り(サイズ混在)"},
    {"OUT_BKLB 0", [] { return GetValueLabel_OUT_BKLB(0); }, ""},
    {"OUT_SMXFOR 0", [] { return GetValueLabel_OUT_SMXFOR(0); }, ""},
    {"OUT_SMXFSZ 2", [] { return GetValueLabel_OUT_SMXFSZ(2); }, "A4"},
    {"OUT_PGST 0", [] { return GetValueLabel_OUT_PGST(0); }, "設定ファイル1"},
    {"OUT_PGST 99", [] { return GetValueLabel_OUT_PGST(99); }, "設定ファイル100"},
    {"OUT_IDXSTF 0", [] { return GetValueLabel_OUT_IDXSTF(0); }, ""},
    {"OUT_IDXSTF 1", [] { return GetValueLabel_OUT_IDXSTF(1); }, "設定ファイル1"},
    {"OUT_IMTE 0", [] { return GetValueLabel_OUT_IMTE(0); }, ""},
    {"OUT_IMTE 1", [] { return GetValueLabel_OUT_IMTE(1); }, "面付け設定ファイル1"},
    {"OUT_PBSTF 100", [] { return GetValueLabel_OUT_PBSTF(100); }, "設定ファイル100"},
    {"OUT_SQFS 1", [] { return GetValueLabel_OUT_SQFS(1); }, "やや弱く "},
    {"OUT_STPL 37", [] { return GetValueLabel_OUT_STPL(37); }, "２ヵ所(サイズ混在)"},
    {"OUT_PNCH 5", [] { return GetValueLabel_OUT_PNCH(5); }, "左(4 穴)"},
    {"InsertPosition 1", [] { return GetValueLabel_InsertPosition(1); }, "指定位置の後"},

    {"ST_PPTYP 0", [] { return GetValueLabel_ST_PPTYP(0); }, "カスタム"},
    {"ST_PPTYP 1", [] { return GetValueLabel_ST_PPTYP(1); }, "標準"},
    {"PR_PPRF 0", [] { return GetValueLabel_PR_PPRF(0); }, "プロファイル1"},
    {"PR_PPRF 99", [] { return GetValueLabel_PR_PPRF(99); }, "プロファイル100"},
    {"PR_PPRF 100", [] { return GetValueLabel_PR_PPRF(100); }, ""},
    {"NR_TEMPL 0", [] { return GetValueLabel_NR_TEMPL(0); }, "設定ファイル1"},
    {"NR_TEMPL 99", [] { return GetValueLabel_NR_TEMPL(99); }, "設定ファイル100"},
    {"PG_MTDP 1", [] { return GetValueLabel_PG_MTDP(1); }, "2穴"},
    {"PG_MTDP 2", [] { return GetValueLabel_PG_MTDP(2); }, "3穴"},
    {"OUT_PNCHL 0", [] { return GetValueLabel_OUT_PNCHL(0); }, "2穴"},
    {"OUT_PNCHL 2", [] { return GetValueLabel_OUT_PNCHL(2); }, "3穴"},
    {"PR_PDFX 2", [] { return GetValueLabel_PR_PDFX(2); }, "エクスポートと印刷"},
    {"PG_RANGE 4", [] { return GetValueLabel_PG_RANGE(4); }, ""},
    {"SP_MEMOT 13", [] { return GetValueLabel_SP_MEMOT(13); }, "カスタム10"},
    {"SP_MEMOT 14", [] { return GetValueLabel_SP_MEMOT(14); }, ""},
    {"NR_CFBINA 5", [] { return GetValueLabel_NR_CFBINA(5); }, ""},
};

// Numbered labels shift the code by a fixed amount, and the table pins both ends. CL_RGBMD 11 and
// 110 read ユーザー1 and ユーザー100, and 111 reads empty. CL_SIMLT 20-119 read プロファイル1-100. CL_CIPR,
// PR_PPRF, OUT_PGST, NR_TEMPL and SettingsFileIndex add one, so 0 reads as 1 and 99 as 100.
// CL_SCCPRF 2-101 read 設定ファイル1-100. OUT_IDXSTF and OUT_IMTE use the code as is and leave 0 empty.
// OT_IMGC gives キャリブレーション1-100, nothing for 101 and 200, and 自動 at 201.
TEST(ValueLabels, EdgeCasesReadAsTheSystemWordsThem) {
    // The second argument can change the wording for one code. CL_CMODE 1 reads ４色カラー for type 2
    // but フルカラー1(RGB/CMYK) for type 20. CL_SIMLT 10 switches from the JapanColor2001 wording at
    // type 17 to the JC2001 uncoated-paper wording at type 18. CL_SIMLT 178 gives the V3 name for
    // types 16 and 21 but the uncoated wording for 17. OT_IMGS 6 differs between types 5 and 9.
    // CL_SCCPRF 1 names the printer profile only for modes 3 and 4.
    for (const LabelCase& c : kLabelCases)
        EXPECT_EQ(Utf8(c.label()), c.expected) << c.what;
}

// Compares the raw bytes of one label with what a CP932 encoding of its text must look like.
TEST(ValueLabels, LabelsAreCodePage932) {
    // The labels hold CP932 bytes, not the UTF-8 of the source: "する" is two double-byte characters.
    const CString text = GetValueLabel_OnOff(1);
    // The same two kana would take six bytes in UTF-8, so a length of four shows the conversion to
    // CP932 took place.
    ASSERT_EQ(text.GetLength(), 4);
    // Only the first byte is checked. IsLeadByte reports whether a byte opens a double-byte CP932
    // character.
    EXPECT_TRUE(cp932::IsLeadByte(static_cast<unsigned char>(text[0])));
}

using Label = CString (*)(int, int);

// Pairs a label function with the name printed when it fails the sweep.
struct Member {
    const char* name;
    // Every listed function is taken through this two-int pointer type, so each one has a (code,
    // model type) form. This includes those that the edge-case table calls with a single argument,
    // such as OnOff.
    Label label;
};

// Members whose every code without an entry gives the empty text (all but OUT_SMXROT, OUT_BKLE and
// OUT_CPRP, which word every code).
const Member kPlainMembers[] = {
    {"OnOff", GetValueLabel_OnOff},
    {"CL_CMODE", GetValueLabel_CL_CMODE},
    {"CL_PMODE", GetValueLabel_CL_PMODE},
    {"CL_RGBMD", GetValueLabel_CL_RGBMD},
    {"CL_WHITE", GetValueLabel_CL_WHITE},
    {"CL_GAMMA", GetValueLabel_CL_GAMMA},
    {"CL_OUTPF", GetValueLabel_CL_OUTPF},
    {"CL_OUTIT", GetValueLabel_CL_OUTIT},
    {"CL_SIMLT", GetValueLabel_CL_SIMLT},
    {"CL_ADUSR", GetValueLabel_CL_ADUSR},
    {"CL_RPCL", GetValueLabel_CL_RPCL},
    {"CL_CIPR", GetValueLabel_CL_CIPR},
    {"CL_RICR", GetValueLabel_CL_RICR},
    {"CL_CICR", GetValueLabel_CL_CICR},
    {"CL_RIKS", GetValueLabel_CL_RIKS},
    {"CL_SHRP", GetValueLabel_CL_SHRP},
    {"CL_BRGT", GetValueLabel_CL_BRGT},
    {"CL_VIVD", GetValueLabel_CL_VIVD},
    {"CL_CNTR", GetValueLabel_CL_CNTR},
    {"CL_SCCINT", GetValueLabel_CL_SCCINT},
    {"CL_TOTO2", GetValueLabel_CL_TOTO2},
    {"CL_TCFI", GetValueLabel_CL_TCFI},
    {"CL_ILCL", GetValueLabel_CL_ILCL},
    {"CL_PRPR", GetValueLabel_CL_PRPR},
    {"CL_TOTO", GetValueLabel_CL_TOTO},
    {"CL_RIPR", GetValueLabel_CL_RIPR},
    {"BS_RIPMODE", GetValueLabel_BS_RIPMODE},
    {"OT_IMGQ", GetValueLabel_OT_IMGQ},
    {"OT_TXTQ", GetValueLabel_OT_TXTQ},
    {"OT_SCPE", GetValueLabel_OT_SCPE},
    {"OT_IMGS", GetValueLabel_OT_IMGS},
    {"OT_IMGC", GetValueLabel_OT_IMGC},
    {"OT_PSOP", GetValueLabel_OT_PSOP},
    {"OT_IMGEH", GetValueLabel_OT_IMGEH},
    {"OT_ATRPRS", GetValueLabel_OT_ATRPRS},
    {"OT_USEICUID", GetValueLabel_OT_USEICUID},
    {"OT_COMPO", GetValueLabel_OT_COMPO},
    {"OT_HAIRW", GetValueLabel_OT_HAIRW},
    {"OT_OVPRW", GetValueLabel_OT_OVPRW},
    {"OT_BRIGT", GetValueLabel_OT_BRIGT},
    {"OT_SHRPN", GetValueLabel_OT_SHRPN},
    {"OT_SHRPNA", GetValueLabel_OT_SHRPNA},
    {"OT_SPOTW", GetValueLabel_OT_SPOTW},
    {"SettingsFileIndex", GetValueLabel_SettingsFileIndex},
    {"GlossLevel", GetValueLabel_GlossLevel},
    {"DetailOriginalType", GetValueLabel_DetailOriginalType},
    {"OUT_BKLA", GetValueLabel_OUT_BKLA},
    {"OUT_BKLF", GetValueLabel_OUT_BKLF},
    {"OUT_PBSTF", GetValueLabel_OUT_PBSTF},
    {"OUT_SPOS", GetValueLabel_OUT_SPOS},
    {"OUT_WTOR", GetValueLabel_OUT_WTOR},
    {"OUT_WTPO", GetValueLabel_OUT_WTPO},
    {"OUT_PGSR", GetValueLabel_OUT_PGSR},
    {"OUT_PGST", GetValueLabel_OUT_PGST},
    {"PG_FITTN", GetValueLabel_PG_FITTN},
    {"OUT_IDXSTF", GetValueLabel_OUT_IDXSTF},
    {"OUT_PNCHL", GetValueLabel_OUT_PNCHL},
    {"OUT_PRPSB", GetValueLabel_OUT_PRPSB},
    {"OUT_IMTE", GetValueLabel_OUT_IMTE},
    {"OUT_IMSR", GetValueLabel_OUT_IMSR},
    {"OUT_IMOR", GetValueLabel_OUT_IMOR},
    {"OUT_DFAS", GetValueLabel_OUT_DFAS},
    {"OUT_SQFS", GetValueLabel_OUT_SQFS},
    {"OUT_CPM", GetValueLabel_OUT_CPM},
    {"OUT_CPT", GetValueLabel_OUT_CPT},
    {"OUT_CPPL", GetValueLabel_OUT_CPPL},
    {"OUT_CPEM", GetValueLabel_OUT_CPEM},
    {"OUT_CPNO", GetValueLabel_OUT_CPNO},
    {"OUT_INR", GetValueLabel_OUT_INR},
    {"OUT_SMXFSZ", GetValueLabel_OUT_SMXFSZ},
    {"OUT_SMXFOR", GetValueLabel_OUT_SMXFOR},
    {"OUT_FACE", GetValueLabel_OUT_FACE},
    {"OUT_BOTH", GetValueLabel_OUT_BOTH},
    {"OUT_OFST", GetValueLabel_OUT_OFST},
    {"OUT_TRAY", GetValueLabel_OUT_TRAY},
    {"OUT_FRST", GetValueLabel_OUT_FRST},
    {"OUT_STPL", GetValueLabel_OUT_STPL},
    {"OUT_BKLB", GetValueLabel_OUT_BKLB},
    {"OUT_BKLS", GetValueLabel_OUT_BKLS},
    {"OUT_PNCH", GetValueLabel_OUT_PNCH},
    {"OUT_FOLD", GetValueLabel_OUT_FOLD},
    {"MEMO_CLR", GetValueLabel_MEMO_CLR},
    {"GR_DIRCT", GetValueLabel_GR_DIRCT},
    {"GR_PTITL", GetValueLabel_GR_PTITL},
    {"DOCOR_TAG", GetValueLabel_DOCOR_TAG},
    {"BUILD_PFCS_TAG", GetValueLabel_BUILD_PFCS_TAG},
    {"InsertPosition", GetValueLabel_InsertPosition},
    {"PG_RANGE", GetValueLabel_PG_RANGE},
    {"PG_DUPBF", GetValueLabel_PG_DUPBF},
    {"PG_RECDV", GetValueLabel_PG_RECDV},
    {"PG_MTPRT", GetValueLabel_PG_MTPRT},
    {"PG_MTDP", GetValueLabel_PG_MTDP},
    {"ST_COAT", GetValueLabel_ST_COAT},
    {"ST_CTTYP", GetValueLabel_ST_CTTYP},
    {"ST_PPTYP", GetValueLabel_ST_PPTYP},
    {"SP_SAVEFT", GetValueLabel_SP_SAVEFT},
    {"SP_SPOPT", GetValueLabel_SP_SPOPT},
    {"SP_PRFLT", GetValueLabel_SP_PRFLT},
    {"SP_VARIA", GetValueLabel_SP_VARIA},
    {"SP_MEMOT", GetValueLabel_SP_MEMOT},
    {"PR_PPRF", GetValueLabel_PR_PPRF},
    {"PR_PDFP", GetValueLabel_PR_PDFP},
    {"PR_PDFX", GetValueLabel_PR_PDFX},
    {"PR_PDFXD", GetValueLabel_PR_PDFXD},
    {"PR_SPPRFLT", GetValueLabel_PR_SPPRFLT},
    {"PP_MFROMN", GetValueLabel_PP_MFROMN},
    {"NR_CFCONT", GetValueLabel_NR_CFCONT},
    {"NR_CFBINA", GetValueLabel_NR_CFBINA},
    {"NR_TEMPL", GetValueLabel_NR_TEMPL},
};

// Sweeps every member over seven model types, taking in 0 and 21 just outside 1-20 along with
// types inside. OUT_SMXROT, OUT_BKLE and OUT_CPRP are left out because they word every code.
// OUT_SMXROT and OUT_BKLE fall back to one wording for -1 and for codes such as 4 and 7. OUT_CPRP
// and the RPCL numbered form put the code itself into the text, so 0 and -1 appear there.
TEST(ValueLabels, UnsetAndUnknownCodesReadEmpty) {
    for (const Member& m : kPlainMembers) {
        // The types include several that change wordings or ranges in the edge-case table (2, 9,
        // 16 and 20), so the empty rule is checked in more than one model-type group.
        for (int modelType : {0, 1, 2, 9, 16, 20, 21}) {
            EXPECT_TRUE(m.label(-1, modelType).IsEmpty()) << m.name << " type " << modelType;
            // 1000 must have no entry in any member, even in those that number up to 100 or reach
            // code 201.
            EXPECT_TRUE(m.label(1000, modelType).IsEmpty()) << m.name << " type " << modelType;
            // INT32_MIN checks that the most negative code also finds no entry and gives an empty
            // text rather than a shifted number.
            EXPECT_TRUE(m.label(INT32_MIN, modelType).IsEmpty()) << m.name << " type " << modelType;
        }
    }
}

} // namespace
