// clang-format off

#include "resources/VarnexPages_ColorDetailRGB.h"

#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Every child template gets this style: a child window with DS_CONTROL, so it is laid out inside
// the page frame rather than as a dialog of its own.
constexpr DWORD kStyle = WS_CHILD | DS_CONTROL;
// Paired with point size 9 in each of the five templates below.
constexpr const char* kFont = "ＭＳ Ｐゴシック";
// A drop-down list takes a selection only, not typed text. The height given to each list item
// below is the height of the open list, so 150 shows more rows than 80.
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// These check boxes toggle themselves when clicked and take part in tabbing.
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Both heading lines open every child, at tops 7 and 21. The mode line keeps a printf-style %s in
// its text.
std::vector<hv::DialogItemTemplate> Heading() {
    return {{IDC_RGB_RIP_TYPE, WC_STATIC, "選択されているRIPの種類 : ", SS_LEFT, 10, 7, 330, 10},
            {IDC_RGB_MODE_LINE, WC_STATIC, "選択されているカラーモード：%s", SS_LEFT, 10, 21, 330, 10}};
}

// The output profile and intent, in the right column of the correction children.
std::vector<hv::DialogItemTemplate> OutputColumn(int left, int top) {
    // Positions are relative to left and top: labels at top and top+28, each list 10 below its
    // label. With (240, 92) the profile list sits at 102 and the intent list at 130, below the
    // white point list at 74.
    return {{IDC_RGB_OUTPUT_PROFILE_LABEL, WC_STATIC, "RGB出力プロファイル :", SS_LEFT, left, top, 110, 8},
            {IDC_RGB_OUTPUT_PROFILE, WC_COMBOBOX, "", kList, left, top + 10, 110, 150},
            {IDC_RGB_OUTPUT_INTENT_LABEL, WC_STATIC, "RGB出力インテント :", SS_LEFT, left, top + 28, 110, 8},
            {IDC_RGB_OUTPUT_INTENT, WC_COMBOBOX, "", kList, left, top + 38, 110, 80}};
}

// Concatenates the parts in the order given. In a dialog template, item order is also tab order,
// so the order of the parts decides it. An empty list gives an empty vector.
std::vector<hv::DialogItemTemplate> Join(std::initializer_list<std::vector<hv::DialogItemTemplate>> parts) {
    std::vector<hv::DialogItemTemplate> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The correction child: the correction list sits on its group's frame, the photo group's caption is
// its check box; gamma, white point and output in the right column. The three sliders and the
// preview go below (pixels 250 and lower, created by the page). Without photo types (model types 1, 3
// and 5) there is no white balance or skin tone either.
std::vector<hv::DialogItemTemplate> CorrectionItems(bool photo) {
    // The frame height follows photo. At 120 the frame runs from 36 to 156 and encloses the skin
    // tone box (134 to 144). At 38 it ends at 74, just enclosing the split-image box at 56. The
    // correction list's top of 33 puts it over the frame's top edge at 36.
    std::vector<hv::DialogItemTemplate> items = {
        {IDC_RGB_CORRECTION_GROUP, WC_BUTTON, "RGB色補正 :　　　　　　　　　　　　", BS_GROUPBOX, 10, 36, 222, photo ? 120 : 38},
        {IDC_RGB_CORRECTION, WC_COMBOBOXEX, "", kList, 66, 33, 136, 150},
        {IDC_RGB_GAMMA_LABEL, WC_STATIC, "RGBガンマ補正 :", SS_LEFT, 240, 36, 110, 8},
        {IDC_RGB_GAMMA, WC_COMBOBOX, "", kList, 240, 46, 110, 100},
        {IDC_RGB_WHITE_POINT_LABEL, WC_STATIC, "RGBホワイトポイント :", SS_LEFT, 240, 64, 110, 8},
        {IDC_RGB_WHITE_POINT, WC_COMBOBOX, "", kList, 240, 74, 110, 80}};
    // The photo group has an empty caption, and the auto-correction box at top 52 straddles the
    // group's top edge at 56.
    if (photo) {
        items.insert(items.end(),
                     {{IDC_RGB_PHOTO_GROUP, WC_BUTTON, "", BS_GROUPBOX, 18, 56, 206, 40},
                      {IDC_RGB_AUTO_CORRECTION, WC_BUTTON, "写真画質の自動補正 :", kCheck, 24, 52, 96, 10},
                      {IDC_RGB_PHOTO_TYPE_LABEL, WC_STATIC, "写真の種類 :", SS_LEFT, 28, 74, 54, 8},
                      {IDC_RGB_PHOTO_TYPE, WC_COMBOBOXEX, "", kList, 86, 71, 130, 150},
                      {IDC_RGB_SPLIT_IMAGE, WC_BUTTON, "分割画像を合成", kCheck, 18, 102, 150, 10},
                      {IDC_RGB_WHITE_BALANCE, WC_BUTTON, "自動ホワイトバランス調整", kCheck, 18, 118, 150, 10},
                      {IDC_RGB_SKIN_TONE, WC_BUTTON, "人肌補正", kCheck, 18, 134, 150, 10}});
    } else {
        // With no photo group, the split-image box moves up from 102 to 56 and takes the group's
        // place.
        items.push_back({IDC_RGB_SPLIT_IMAGE, WC_BUTTON, "分割画像を合成", kCheck, 18, 56, 150, 10});
    }
    return items;
}

std::vector<hv::DialogItemTemplate> SourceItems() {
    // Each row puts the label 2 below its list's top, with label x at 26 and list x at 90. The
    // height sets only the open list.
    auto row = [](int labelId, const char* label, int listId, int top, int height) {
        return std::vector<hv::DialogItemTemplate>{{labelId, WC_STATIC, label, SS_LEFT, 26, top + 2, 60, 8},
                                                   {listId, WC_COMBOBOX, "", kList, 90, top, 130, height}};
    };
    // Rows step by 17. The image group (94 to 178) holds rows at 106, 123, 140 and 157. The text
    // group (184 to 252) holds rows at 196, 213 and 230. The source group (36 to 270) encloses
    // both, inside the 280-high template.
    return Join({{{IDC_RGB_SOURCE_GROUP, WC_BUTTON, "RGBソース", BS_GROUPBOX, 10, 36, 240, 234},
                  {IDC_RGB_EMBEDDED_PRIORITY, WC_BUTTON, "埋め込み指定優先", kCheck, 20, 50, 150, 10},
                  {IDC_RGB_CMYK_SOURCE, WC_BUTTON, "CMYKソースへ変換", kCheck, 20, 64, 150, 10},
                  {IDC_RGB_SOURCE_SPLIT_IMAGE, WC_BUTTON, "分割画像を合成", kCheck, 20, 78, 150, 10},
                  {IDC_RGB_IMAGE_GROUP, WC_BUTTON, "画像", BS_GROUPBOX, 18, 94, 224, 84}},
                 row(IDC_RGB_IMAGE_PROFILE_LABEL, "プロファイル：", IDC_RGB_IMAGE_PROFILE, 106, 150),
                 row(IDC_RGB_IMAGE_REPRODUCTION_LABEL, "色再現：", IDC_RGB_IMAGE_REPRODUCTION, 123, 80),
                 row(IDC_RGB_IMAGE_BLACK_LABEL, "墨置換：", IDC_RGB_IMAGE_BLACK, 140, 80),
                 row(IDC_RGB_IMAGE_SHARPNESS_LABEL, "シャープネス：", IDC_RGB_IMAGE_SHARPNESS, 157, 80),
                 {{IDC_RGB_TEXT_GROUP, WC_BUTTON, "文字", BS_GROUPBOX, 18, 184, 224, 68}},
                 row(IDC_RGB_TEXT_PROFILE_LABEL, "プロファイル：", IDC_RGB_TEXT_PROFILE, 196, 150),
                 row(IDC_RGB_TEXT_REPRODUCTION_LABEL, "色再現：", IDC_RGB_TEXT_REPRODUCTION, 213, 80),
                 row(IDC_RGB_TEXT_BLACK_LABEL, "墨置換：", IDC_RGB_TEXT_BLACK, 230, 80)});
}

// All five children are 360 wide and reuse the same control ids. The correction and no-photo
// children differ only in the photo flag and their heights (310 against 160). The greyscale child
// places the output profile and intent ids itself, at x 10 and 112, instead of using OutputColumn.
std::vector<hv::DialogTemplate> Children() {
    return {
        {IDD_RGB_DETAIL_CORRECTION, "", kStyle, 0, 0, 360, 310, kFont, 9,
         Join({Heading(), CorrectionItems(true), OutputColumn(240, 92)})},
        {IDD_RGB_DETAIL_FULL_COLOR2, "", kStyle, 0, 0, 360, 280, kFont, 9, Join({Heading(), SourceItems()})},
        {IDD_RGB_DETAIL_FULL_COLOR3, "", kStyle, 0, 0, 360, 120, kFont, 9,
         Join({Heading(),
               {{IDC_RGB_EMBEDDED_PRIORITY, WC_BUTTON, "埋め込み指定優先", kCheck, 10, 40, 150, 10},
                {IDC_RGB_COMMON_PROFILE_LABEL, WC_STATIC, "プロファイル：", SS_LEFT, 10, 60, 60, 8},
                {IDC_RGB_COMMON_PROFILE, WC_COMBOBOX, "", kList, 74, 58, 130, 150},
                {IDC_RGB_COMMON_BLACK_LABEL, WC_STATIC, "墨置換：", SS_LEFT, 10, 78, 60, 8},
                {IDC_RGB_COMMON_BLACK, WC_COMBOBOX, "", kList, 74, 76, 130, 80}}})},
        {IDD_RGB_DETAIL_GREYSCALE, "", kStyle, 0, 0, 360, 120, kFont, 9,
         Join({Heading(),
               {{IDC_RGB_OUTPUT_PROFILE_LABEL, WC_STATIC, "RGB出力プロファイル：", SS_LEFT, 10, 42, 100, 8},
                {IDC_RGB_OUTPUT_PROFILE, WC_COMBOBOX, "", kList, 112, 40, 120, 150},
                {IDC_RGB_OUTPUT_INTENT_LABEL, WC_STATIC, "RGB出力インテント：", SS_LEFT, 10, 60, 100, 8},
                {IDC_RGB_OUTPUT_INTENT, WC_COMBOBOX, "", kList, 112, 58, 120, 80}}})},
        {IDD_RGB_DETAIL_NO_PHOTO, "", kStyle, 0, 0, 360, 160, kFont, 9,
         Join({Heading(), CorrectionItems(false), OutputColumn(240, 92)})},
    };
}

// Ids 18655 and 18656 carry the same numbers and texts as IDS_SHARPNESS_SOFTER and
// IDS_SHARPNESS_SHARPER on the image quality page. Both registrations therefore write the same two
// entries.
const hv::StringResource kRgbStrings[] = {
    {IDS_RGB_WEAKER, "弱く"},
    {IDS_RGB_STRONGER, "強く"},
    {IDS_RGB_LOWER, "低く"},
    {IDS_RGB_HIGHER, "高く"},
};

} // namespace

// Dependencies are registered first, then this page's strings and templates, all under kModuleName
// in Japanese.
void RegisterColorDetailRgbPageResources() {
    RegisterColorPageResources(); // the colour-mode line and the brightness's end labels
    RegisterControlResources();   // the slider and the preview
    RegisterPictures();
    hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kRgbStrings);
    // The local vector holds the built templates for the call; data() and size() pass them as one
    // array.
    const std::vector<hv::DialogTemplate> children = Children();
    hv::RegisterDialogTemplates(kModuleName, hv::kLanguageJapanese, children.data(), children.size());
}

} // namespace varnex
