// clang-format off
#include "resources/VarnexPages_PropInfo.h"

#include "platform/base/images.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexStrings.h"

#include <cstdint>
#include <map>
#include <vector>

namespace varnex {

namespace {

constexpr DWORD kPageStyle = WS_CHILD | DS_CONTROL;
constexpr const char* kPageFont = "ＭＳ Ｐゴシック";
constexpr DWORD kLabel = SS_LEFT;
constexpr DWORD kValue = SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
constexpr DWORD kReadOnlyEdit = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
constexpr DWORD kIcon = SS_ICON | SS_CENTERIMAGE;

const hv::DialogTemplate kTemplates[] = {
    {IDD_PROP_INFO, "ジョブ情報", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {
        {IDC_INFO_JOBNAME_LABEL, WC_STATIC, "ジョブ名 :", kLabel, 7, 9, 70, 9},
        {IDC_INFO_JOBNAME, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 80, 7, 208, 12},
        {IDC_INFO_FILENAME_LABEL, WC_STATIC, "ファイル名 :", kLabel, 7, 23, 70, 9},
        {IDC_INFO_FILENAME, WC_EDIT, "", kReadOnlyEdit, 80, 21, 208, 12},
        {IDC_INFO_PAPER_LABEL, WC_STATIC, "用紙サイズ :", kLabel, 7, 37, 70, 9},
        {IDC_INFO_PAPER, WC_STATIC, "", kValue, 80, 37, 208, 9},
        {IDC_INFO_PAGES_LABEL, WC_STATIC, "ページ数 :", kLabel, 7, 49, 70, 9},
        {IDC_INFO_PAGES, WC_STATIC, "", kValue, 80, 49, 208, 9},
        {IDC_INFO_OWNER_LABEL, WC_STATIC, "所有者 :", kLabel, 7, 61, 70, 9},
        {IDC_INFO_OWNER, WC_STATIC, "", kValue, 80, 61, 208, 9},
        {IDC_INFO_FILETYPE_LABEL, WC_STATIC, "ファイルタイプ :", kLabel, 7, 73, 70, 9},
        {IDC_INFO_FILETYPE, WC_STATIC, "", kValue, 80, 73, 208, 9},
        {IDC_INFO_RECEIVED_LABEL, WC_STATIC, "受信日時 :", kLabel, 7, 85, 70, 9},
        {IDC_INFO_RECEIVED, WC_STATIC, "", kValue, 80, 85, 208, 9},
        {IDC_INFO_OUTPUT_LABEL, WC_STATIC, "出力日時 :", kLabel, 7, 97, 70, 9},
        {IDC_INFO_OUTPUT, WC_STATIC, "", kValue, 80, 97, 208, 9},
        {IDC_INFO_FILESIZE_LABEL, WC_STATIC, "ファイルサイズ :", kLabel, 7, 109, 70, 9},
        {IDC_INFO_FILESIZE, WC_STATIC, "", kValue, 80, 109, 208, 9},
        {IDC_INFO_APPLICATION_LABEL, WC_STATIC, "アプリケーション :", kLabel, 7, 121, 70, 9},
        {IDC_INFO_APPLICATION, WC_STATIC, "", kValue, 80, 121, 208, 9},
        {IDC_INFO_PRINTER_LABEL, WC_STATIC, "受信論理プリンタ :", kLabel, 7, 133, 70, 9},
        {IDC_INFO_PRINTER, WC_STATIC, "", kValue, 80, 133, 208, 9},
        {IDC_INFO_TEMPLATE_LABEL, WC_STATIC, "テンプレート :", kLabel, 7, 145, 70, 9},
        {IDC_INFO_TEMPLATE, WC_STATIC, "", kValue, 80, 145, 208, 9},
        {IDC_INFO_JOBID_LABEL, WC_STATIC, "ジョブID :", kLabel, 7, 157, 70, 9},
        {IDC_INFO_JOBID, WC_STATIC, "", kValue, 80, 157, 208, 9},
        {IDC_INFO_JDF_LABEL, WC_STATIC, "JDFジョブ :", kLabel, 7, 171, 70, 9},
        {IDC_INFO_JDF, WC_BUTTON, "ジョブ情報を表示...", BS_PUSHBUTTON | WS_TABSTOP, 80, 168, 90, 14},
        {IDC_INFO_SEPARATOR, WC_STATIC, "", SS_ETCHEDHORZ, 7, 186, 281, 1},
        {IDC_INFO_STATUS_LABEL, WC_STATIC, "ステータス :", kLabel, 7, 193, 70, 9},
        {IDC_INFO_STATUS, WC_EDIT, "", ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_VSCROLL | WS_BORDER,
         80, 191, 153, 28},
        {IDC_INFO_DETAIL, WC_BUTTON, "詳細...", BS_PUSHBUTTON | WS_TABSTOP, 238, 191, 50, 14},
        {IDC_INFO_ICON1, WC_STATIC, "", kIcon, 80, 223, 14, 12},
        {IDC_INFO_ICON2, WC_STATIC, "", kIcon, 96, 223, 14, 12},
        {IDC_INFO_ICON3, WC_STATIC, "", kIcon, 112, 223, 14, 12},
        {IDC_INFO_ICON4, WC_STATIC, "", kIcon, 128, 223, 14, 12},
        {IDC_INFO_ICON5, WC_STATIC, "", kIcon, 144, 223, 14, 12},
        {IDC_INFO_ICON6, WC_STATIC, "", kIcon, 160, 223, 14, 12},
        {IDC_INFO_ICON7, WC_STATIC, "", kIcon, 176, 223, 14, 12},
        {IDC_INFO_ICON8, WC_STATIC, "", kIcon, 192, 223, 14, 12},
        {IDC_INFO_ICON9, WC_STATIC, "", kIcon, 208, 223, 14, 12},
    }},
    {IDD_PROP_INFO_TEMP, "情報", kPageStyle, 0, 0, 295, 239, kPageFont, 9, {
        {IDC_INFO_TEMP_NAME_LABEL, WC_STATIC, "名前：", kLabel, 7, 9, 50, 9},
        {IDC_INFO_TEMP_NAME, WC_EDIT, "", ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 60, 7, 228, 12},
        {IDC_INFO_TEMP_COMMENT_LABEL, WC_STATIC, "コメント：", kLabel, 7, 25, 50, 9},
        {IDC_INFO_TEMP_COMMENT, WC_EDIT, "",
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 60, 23, 228, 80},
    }},
};

const hv::StringResource kStrings[] = {
    {IDS_INFO_MAIL_NOTIFIED, "メール通知しました"},
    {IDS_INFO_OUTPUT_PROGRESS, "%ld枚目 %ld部目 出力済み"},
    {IDS_INFO_UNKNOWN, "<不明>"},
    {IDS_INFO_NO_DETAIL, "エラー詳細情報がありません。"},
    {IDS_INFO_JDF_TITLE, "JDFジョブ情報"},
    {IDS_STOCK_NAME, "ストック名"},
    {IDS_STOCK_SIZE, "サイズ"},
    {IDS_STOCK_COLOR, "色"},
    {IDS_STOCK_TYPE, "タイプ"},
    {IDS_STOCK_SHEETS, "1組の枚数"},
    {IDS_STOCK_PUNCHED, "穴あき"},
    {IDS_STOCK_WEIGHT, "坪量"},
    {IDS_STOCK_COATED_SIDE, "コート面"},
    {IDS_STOCK_COATING, "コートのタイプ"},
    {IDS_STOCK_WEIGHT_FORMAT, "%dgsm"},
};

// A round badge of one colour with a white mark: a bar, a dot or a cross, so that the icons stay
// apart also for a reader who does not tell the colours apart.
std::vector<unsigned char> Badge(std::uint32_t colour, int mark) {
    hv::Image image;
    image.width = 16;
    image.height = 16;
    image.pixels.assign(16 * 16, 0x00000000);
    auto set = [&](int x, int y, std::uint32_t argb) {
        if (x >= 0 && y >= 0 && x < 16 && y < 16)
            image.pixels[std::size_t(y * 16 + x)] = argb;
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            if (dx * dx + dy * dy <= 15 * 15)
                set(x, y, colour);
        }
    const std::uint32_t white = 0xFFFFFFFF;
    for (int i = 4; i < 12; ++i) {
        if (mark == 0 || mark == 3) {
            set(i, 7, white);
            set(i, 8, white);
        }
        if (mark == 1 || mark == 3) {
            set(7, i, white);
            set(8, i, white);
        }
        if (mark == 2) {
            set(i, i, white);
            set(i, 15 - i, white);
        }
    }
    std::vector<unsigned char> png;
    hv::EncodePng(image, png);
    return png;
}

void RegisterIcons() {
    struct Icon {
        UINT id;
        std::uint32_t colour;
        int mark;
    };
    const Icon icons[] = {
        {IDI_JOB_HELD, 0xFF2E86C1, 0},    {IDI_JOB_FLAG1, 0xFF27AE60, 1},   {IDI_JOB_FLAG2, 0xFFE67E22, 2},
        {IDI_JOB_FLAG5, 0xFF8E44AD, 3},   {IDI_JOB_FLAG3, 0xFFC0392B, 0},   {IDI_JOB_FLAG7, 0xFF16A085, 1},
        {IDI_JOB_HEADER_A, 0xFF7F8C8D, 2}, {IDI_JOB_HEADER_B, 0xFFD4AC0D, 3}, {IDI_JOB_FLAG8, 0xFF34495E, 0},
    };
    // The registry keeps a pointer to the bytes: each badge is encoded once for the program's life.
    static auto* kept = new std::map<UINT, std::vector<unsigned char>>;
    for (const Icon& icon : icons) {
        if (hv::FindImageResource(kModuleName, icon.id).data)
            continue;
        std::vector<unsigned char>& png = (*kept)[icon.id];
        if (png.empty())
            png = Badge(icon.colour, icon.mark);
        hv::RegisterImageResource(kModuleName, icon.id, png.data(), png.size());
    }
    hv::ui::AddImageModule(kModuleName);
}

} // namespace

void RegisterPropInfoPageResources() {
    if (!hv::FindModuleDialogTemplate(kModuleName, IDD_PROP_INFO))
        hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, kTemplates);
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kStrings);
    RegisterIcons();
}

} // namespace varnex
