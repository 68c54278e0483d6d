// Table data: this file is the source and is edited by hand.
// The texts of the CMYK-plate substitution library: its own Japanese set and the English "ENU" set.
// clang-format off

#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"

#include <iterator>

namespace cmykplate {

// Texts keyed by string id. Ids 1014 to 1017 must stay the captions of plates C, M, Y and K in
// that order, because CaptionStringId computes them as 1014 plus the plate. Id 1050 is the caption
// for any other plate number. The 127 in ids 1012 and 1013 matches kPlateTextCharacterLimit and
// kSpotNameCharacterLimit.
const hv::StringResource kJapaneseStrings[] = {
    {1007, "文字列に\"/[](){}<>,\"は使用できません。"},
    {1008, "\"=\"の後にはCMYK色情報しか入力できません。"},
    {1009, "先頭以外に\"=\"は使用できません。"},
    {1010, "特色情報が見つかりません。特色のカラーサンプルは表示されません。"},
    {1011, "特色情報の取得に失敗しました。特色のカラーサンプルは表示されません。"},
    {1012, "文字列は127文字以下で入力してください。"},
    {1013, "特色名は127文字以下で入力してください。"},
    {1014, "C版置換・編集"},
    {1015, "M版置換・編集"},
    {1016, "Y版置換・編集"},
    {1017, "K版置換・編集"},
    {1018, "置換先"},
    {1019, "カラースペース:"},
    {1020, "C:"},
    {1021, "M:"},
    {1022, "Y:"},
    {1023, "K:"},
    {1024, "特色:"},
    {1026, "CMYK"},
    {1027, "特色"},
    {1030, "0"},
    {1032, "CMYKの値は0～100を設定してください。"},
    {1035, "警告"},
    {1047, "OK"},
    {1048, "キャンセル"},
    {1050, "CMYK版置換・編集"},
    {1051, "使用できない特色名が指定されています。リストから有効な特色名を選択ください。"},
    {1054, "特色名には、\"/[](){}<>=,\"は使用できません。"},
};
// The count comes from the array itself, so adding or removing a row keeps it right.
// InitializeLibrary passes it together with the table.
const std::size_t kJapaneseStringCount = std::size(kJapaneseStrings);

// Holds the same 28 ids as the Japanese table, in the same order. Keep the two tables to one set
// of ids, so that every id has a text in both languages.
const hv::StringResource kEnglishStrings[] = {
    {1007, "The characters \"/[](){}<>,\" cannot be used in the string."},
    {1008, "Only CMYK color values can follow \"=\"."},
    {1009, "\"=\" can be used only at the start."},
    {1010, "No spot color information was found. Spot color samples are not shown."},
    {1011, "Spot color information could not be read. Spot color samples are not shown."},
    {1012, "Enter a string of 127 characters or less."},
    {1013, "Enter a spot color name of 127 characters or less."},
    {1014, "C Plate Substitution - Edit"},
    {1015, "M Plate Substitution - Edit"},
    {1016, "Y Plate Substitution - Edit"},
    {1017, "K Plate Substitution - Edit"},
    {1018, "Destination"},
    {1019, "Color space:"},
    {1020, "C:"},
    {1021, "M:"},
    {1022, "Y:"},
    {1023, "K:"},
    {1024, "Spot color:"},
    {1026, "CMYK"},
    {1027, "Spot color"},
    {1030, "0"},
    {1032, "Set the CMYK values from 0 to 100."},
    {1035, "Warning"},
    {1047, "OK"},
    {1048, "Cancel"},
    {1050, "CMYK Plate Substitution - Edit"},
    {1051, "A spot color name that cannot be used has been given. Select a valid spot color name from the list."},
    {1054, "The characters \"/[](){}<>=,\" cannot be used in a spot color name."},
};
// Counted from the array, as the Japanese count is.
const std::size_t kEnglishStringCount = std::size(kEnglishStrings);

} // namespace cmykplate
