/*
 * Checks the texts built from a job's raw status: the one-line state, the detail of an error slot,
 * printer faults and print errors by code, and byte counts. CJobStatus is filled through its byte
 * arrays. Each error entry holds a code at byte 4 and details from byte 8, and the operation is
 * the nineteenth 4-byte word of the state block. The tests read these texts back through the
 * formatting functions.
 */
#include "optionvalues/JobTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

void SetInt(unsigned char* bytes, std::size_t offset, std::int32_t value) {
    // memcpy copies the value in host byte order and needs no alignment at the target.
    std::memcpy(bytes + offset, &value, 4);
}

void SetSlot(ddb::CJobStatus& status, int slot, int code, std::initializer_list<int> details = {}) {
    unsigned char* bytes = status.m_entries[slot].bytes;
    SetInt(bytes, 4, code);
    // Details follow the code in 4-byte steps. For example, details {5, 6} land at bytes 8 and 12.
    std::size_t offset = 8;
    for (int detail : details) {
        SetInt(bytes, offset, detail);
        offset += 4;
    }
}

void SetOperation(ddb::CJobStatus& status, int operation) {
    // Word 18 of the state block, at byte offset 72, holds the operation.
    SetInt(status.m_state.bytes, 18 * 4, operation);
}

JobErrorSlot Slot(int code, std::initializer_list<int> details = {}) {
    // Value-initialising zeroes every detail not given.
    JobErrorSlot slot{};
    slot.code = code;
    int i = 0;
    for (int detail : details)
        slot.detail[i++] = detail;
    return slot;
}

TEST(JobStatusLine, OperationStateAndErrorsPickTheLine) {
    ddb::CJobStatus fresh;
    // A fresh status shows the processing text. GetJobErrorSlot reports the requested slot index
    // as the slot's number.
    EXPECT_EQ(Utf8(FormatJobStatusLine(fresh, 1, 1)), "処理中");
    EXPECT_EQ(GetJobErrorSlot(fresh, 5).number, 5);

    ddb::CJobStatus reading;
    // With operation 1, the value of m_first picks the text: 0 shows reading and 2 shows
    // cancelling.
    reading.m_first = 0;
    SetOperation(reading, 1);
    EXPECT_EQ(Utf8(FormatJobStatusLine(reading, 1, 1)), "読み込み中");
    reading.m_first = 2;
    EXPECT_EQ(Utf8(FormatJobStatusLine(reading, 1, 1)), "キャンセル中");

    ddb::CJobStatus deleting;
    // Operation 3 takes precedence over the error codes in slots 0 and 3.
    SetOperation(deleting, 3);
    SetSlot(deleting, 0, 7);
    SetSlot(deleting, 3, 107);
    EXPECT_EQ(Utf8(FormatJobStatusLine(deleting, 1, 1)), "削除中");

    ddb::CJobStatus held;
    // Without an operation, m_first 0 shows held and an unlisted value such as 5 shows the unknown
    // text.
    held.m_first = 0;
    EXPECT_EQ(Utf8(FormatJobStatusLine(held, 1, 1)), "保持");
    held.m_first = 5;
    EXPECT_EQ(Utf8(FormatJobStatusLine(held, 1, 1)), "<不明>");

    ddb::CJobStatus failed;
    SetSlot(failed, 0, 7);
    SetSlot(failed, 3, 107);
    // Slot 3's code 107 is reported and slot 5's code 211 is not.
    SetSlot(failed, 5, 211);
    EXPECT_EQ(Utf8(FormatJobStatusLine(failed, 1, 1)), "PostScriptエラーです(107)");

    ddb::CJobStatus unexplained;
    SetSlot(unexplained, 0, 9);
    // A code in slot 0 alone produces a generic error text that carries that code.
    EXPECT_EQ(Utf8(FormatJobStatusLine(unexplained, 1, 1)), "不可解なエラー(9)");

    ddb::CJobInfo job;
    SetSlot(job.m_status, 0, 1);
    SetSlot(job.m_status, 5, 211);
    EXPECT_EQ(Utf8(GetJobStatusText(job, 1, 2)), "用紙がきれました(211)");
}

TEST(JobStatusLine, ErrorSlotsInTheirOrder) {
    struct Case {
        const char* what;
        int slot, code;
        std::initializer_list<int> details;
        const char* expected;
    };
    // Slot 0 is always set to 1 first, and each case then fills one slot. Processing codes print
    // in decimal, so 0x4201 prints as 16897. The controller slot prints both detail and code in
    // hex, as "(2a)(1801)". Codes a slot does not name fall back to that slot's generic text,
    // which shows only the code.
    const Case cases[] = {
        {"receive with detail", 1, 2, {5}, "ファイルの書き込みに失敗しました(5)(2)"},
        {"receive other", 1, 40, {5}, "受信時エラー(40)"},
        {"processing", 6, 0x4201, {3}, "PDF変換でPostScriptエラーが発生しました(16897)"},
        {"processing unnamed process", 6, 0x4002, {99}, "RIP処理で内部エラーが発生しました(16386)"},
        {"processing without process", 6, 0x4322, {3}, "面付け設定ファイルの設定内容が正しくありません(17186)"},
        {"processing other", 6, 0x5000, {1}, "PreRIP内部でエラーが発生しました(20480)"},
        {"job handling", 2, 9, {}, "内部エラー(9)"},
        {"job handling other", 2, 99, {}, "内部エラー(99)"},
        {"controller",
         4,
         0x1801,
         {0x2a},
         "プリンターとの通信に失敗しました。ネットワークの状態を確認してください。(2a)(1801)"},
        {"submission", 7, 3, {}, "枚数制限に達しています。(3)"},
        {"submission other", 7, 10, {}, "ジョブ投入時エラー(10)"},
    };
    for (const Case& c : cases) {
        ddb::CJobStatus status;
        SetSlot(status, 0, 1);
        SetSlot(status, c.slot, c.code, c.details);
        EXPECT_EQ(Utf8(FormatJobErrorDetail(status, 1, 1)), c.expected) << c.what;
    }
}

struct FaultCase {
    int code, detail1, detail2, modelType;
    const char* expected;
};

// Some model types (6, 13, 14, 15 and 20 here) append ":detail1-detail2" to the code. For example,
// code 301 with details 3 and 7 gives "(301:3-7)" on type 6 but "(301)" on type 5. The same code
// can also read differently per type, as 211, 115 and 286 do. Codes 0, 112, 1000 and -2 fall back
// to the generic printer error.
const FaultCase kFaultCases[] = {
    {211, 0, 0, 2, "用紙がきれました(211)"},
    {211, 0, 0, 5, "トレイに用紙がありません(211)"},
    {301, 3, 7, 6, "排出トレイがいっぱいです(301:3-7)"},
    {301, 3, 7, 5, "排出トレイがいっぱいです(301)"},
    {266, 0, 0, 15, "トナー回収ボトル1 を確認してください(266:0-0)"},
    {266, 0, 0, 1, "トナー回収ボトルを確認してください(266)"},
    {115, 0, 0, 15, "HCS2が故障しています(115:0-0)"},
    {115, 0, 0, 14, "EHCS2が故障しています(115:0-0)"},
    {-1, 0, 0, 1, "割り込み中です(-1)"},
    {0, 0, 0, 1, "プリンターエラー(0)"},
    {112, 0, 0, 7, "プリンターエラー(112)"},
    {1000, 0, 0, 7, "プリンターエラー(1000)"},
    {-2, 0, 0, 7, "プリンターエラー(-2)"},
    {103, 0, 0, 1, "トレイ３が故障しています(103)"},
    {892, 0, 0, 1, "トレイ４を確認してください(892)"},
    {257, 0, 0, 1, "トナー3 がありません(257)"},
    {305, 0, 0, 1, "ビン4がいっぱいです(305)"},
    {344, 0, 0, 1, "シアンドラムを交換してください(344)"},
    {350, 0, 0, 1, "ブラックトナーカートリッジがありません(350)"},
    {358, 0, 0, 1, "シアントトナーのタイプを確認してください(358)"},
    {835, 0, 0, 1, "ブラックトナーが故障しています(835)"},
    {286, 1, 2, 13, "トレイ６に用紙がありません(286:1-2)"},
    {286, 1, 2, 1, "大容量トレイに用紙がありません(286)"},
    {419, 0, 0, 1, "ビデオケーブル#3 チェックでエラーが発生しました。 (419)"},
    {887, 0, 0, 1, "トナー回収ボトル2 を交換してください(887)"},
    {999, 0, 0, 20, "プリンタ側から一時停止されました(999:0-0)"},
};

TEST(PrinterFaults, FaultsReadByCodeAndModelType) {
    for (const FaultCase& c : kFaultCases)
        EXPECT_EQ(Utf8(GetPrinterFaultText(c.code, c.detail1, c.detail2, c.modelType)), c.expected) << c.code;
}

struct ErrorCase {
    const char* what;
    JobErrorSlot slot;
    int unit, modelType;
    const char* expected;
};

// For code 108, a first or fourth detail of -1 gives the text without paper. Size 20 prints its
// dimensions, 2100x2970 becoming 210x297mm. On model type 17 the weight 270 is left out of the
// paper description.
const ErrorCase kErrorCases[] = {
    {"108 without size", Slot(108, {-1, 2100, 2970, 0, 2, 1}), 1, 13,
     "指定された用紙サイズに必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"108 without paper", Slot(108, {3, 2100, 2970, -1, 2, 1}), 1, 13,
     "指定された用紙サイズに必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"108 with paper", Slot(108, {3, 2100, 2970, 0, 2, 1}), 1, 13,
     "指定された用紙（A4,普通紙1（フルカラー用）,白）に必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"108 custom with weight", Slot(108, {20, 2100, 2970, 270, 2, 1}), 1, 13,
     "指定された用紙（カスタム(210x297mm),非コート紙,91～105g/"
     "m2,白）に必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"108 weight not offered", Slot(108, {3, 0, 0, 270, 2, 1}), 1, 17,
     "指定された用紙（A4,非コート紙,白）に必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"139 without paper", Slot(139, {-1, 0, 0, 0}), 1, 13,
     "指定された用紙サイズに必要なトレイがありません、または用紙サイズがサポート範囲外です"},
    {"139 with paper", Slot(139, {1, 0, 0, 0, -1, -1}), 1, 1,
     "指定された用紙サイズ（RIP済みデータの用紙サイズ（A3）,普通紙1（フルカラー用））に必要なトレイがありません"},
    {"116", Slot(116, {5}), 1, 1, "部数が999を超えています"},
    {"152", Slot(152, {-3}), 1, 1, "CMYK色補正に問題(-3)があります"},
    {"283", Slot(283, {12}), 1, 1, "ページ番号の設定情報が取得できません(12)"},
    {"201", Slot(201, {0, 2100, 2970, 0, -1, -1}), 1, 1,
     "イメージサイズ(210.0x297.0mm)以上、普通紙1（フルカラー用）の用紙がありません"},
    {"202", Slot(202, {3300, 4880}), 1, 1, "イメージサイズ(330.0x488.0mm)はサポート用紙サイズを超えています"},
    {"223-224", Slot(224), 1, 1, "濃度調整ファイルが見つかりません"},
    {"349 two lines", Slot(349), 1, 1,
     "用紙種類の設定が非コート紙から変更されました。\nRIP済みデータを削除して、プリントを再開してください。"},
    {"0", Slot(0), 1, 1, "RIPエラー"},
    {"227 gap", Slot(227), 1, 1, "RIPエラー"},
    {"402", Slot(402), 1, 1, "RIPエラー"},
};

TEST(PrintErrors, ErrorsReadByCodeAndPaper) {
    for (const ErrorCase& c : kErrorCases)
        EXPECT_EQ(Utf8(GetPrintErrorText(c.slot, c.unit, c.modelType)), c.expected) << c.what;
}

TEST(JobTexts, ByteSizes) {
    // Counts below 1024 print as whole bytes. From 1024 up, units step by powers of 1024 with one
    // decimal, so 1536 gives 1.5 KB. A negative count prints as 0 Byte. The value 5368709120 (5 ×
    // 2^30) needs more than 32 bits.
    const std::pair<LONGLONG, const char*> cases[] = {
        {0, "0 Byte"},          {1023, "1023 Byte"}, {1024, "1.0 KB"}, {1048576, "1.0 MB"},
        {1073741824, "1.0 GB"}, {-5, "0 Byte"},      {1536, "1.5 KB"}, {5368709120LL, "5.0 GB"},
    };
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(Utf8(FormatByteSize(count)), expected) << count;
}

} // namespace
