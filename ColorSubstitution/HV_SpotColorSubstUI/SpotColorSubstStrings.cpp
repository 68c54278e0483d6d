// Table data: this file is the source and is edited by hand.
// The texts of the spot-colour substitution library: its own Japanese set and the English "ENU" set.
// clang-format off

#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"

#include <iterator>

namespace spotsubst {

// Japanese texts of the library, one entry per string id: ids run upward with gaps, so a text is
// found by its id and not by its position. The ids and their order match kEnglishStrings entry for
// entry. The list view takes its two column headings from 1002 and 1004 and its cell prefixes from
// 1006 and 1008. Both prefixes end in a space because the list appends the name or the values in
// parentheses right after them.
const hv::StringResource kJapaneseStrings[] = {
    {1002, "置換元"},
    {1003, "出力文字列:"},
    {1004, "置換先"},
    {1006, "(C,M,Y,K) = "},
    {1007, "文字列に\"/[](){}<>\"は使用できません。"},
    {1008, "(特色) = "},
    {1009, "置換元"},
    {1010, "特色情報が見つかりません。特色のカラーサンプルは表示されません。"},
    {1011, "同一版の置換情報は複数個指定できません。"},
    {1012, "文字列は512byte以下で入力してください。"},
    {1013, "特色名は127文字以下で入力してください。"},
    {1014, "置換情報が512byteを越えてしまうため、追加できません。"},
    {1015, "\",\"と\",\"の間に文字が入力されていません。"},
    {1016, "置換先にCMYKプロセスカラーを指定する場合以外、先頭以外に\"=\"は使用できません。"},
    {1017, "特色情報の取得に失敗しました。特色のカラーサンプルは表示されません。"},
    {1018, "置換先"},
    {1019, "カラースペース:"},
    {1020, "C:"},
    {1021, "M:"},
    {1022, "Y:"},
    {1023, "K:"},
    {1024, "特色:"},
    {1025, "置換情報の先頭と終端には\"=\"は指定できません。"},
    {1026, "CMYK"},
    {1027, "特色"},
    {1028, "\"=\"の後にはCMYK色情報しか入力できません。"},
    {1030, "0"},
    {1032, "CMYKの値は0～100を設定してください。"},
    {1035, "警告"},
    {1037, "登録済みの置換情報に同じ特色版が存在します。上書きしてよろしいですか？"},
    {1038, "選択している情報を削除してよろしいですか？"},
    {1043, "変更を取り消してよろしいですか？"},
    {1045, "追加"},
    {1046, "削除"},
    {1047, "OK"},
    {1048, "キャンセル"},
    {1050, "特色版・編集"},
    {1051, "使用できない特色名が指定されています。リストから有効な特色名を選択ください。"},
    {1054, "特色には、\"/[](){}<>=,\"は使用できません。"},
    {1055, "特色:"},
};
// Kept beside the table so that code seeing only a declaration of the array can still know its
// length. std::size keeps the count in step when entries are added or removed.
const std::size_t kJapaneseStringCount = std::size(kJapaneseStrings);

// English texts with the same ids, in the same order, as the Japanese table, so an id picks the
// matching text in either set. For example, 1008 followed by a source named Gold shows as "(Spot
// color) = (Gold)".
const hv::StringResource kEnglishStrings[] = {
    {1002, "Source"},
    {1003, "Output string:"},
    {1004, "Destination"},
    {1006, "(C,M,Y,K) = "},
    {1007, "The characters \"/[](){}<>\" cannot be used in the string."},
    {1008, "(Spot color) = "},
    {1009, "Source"},
    {1010, "No spot color information was found. Spot color samples are not shown."},
    {1011, "A plate cannot have more than one substitution."},
    {1012, "Enter a string of 512 bytes or less."},
    {1013, "Enter a spot color name of 127 characters or less."},
    {1014, "The substitution cannot be added: the substitution string would exceed 512 bytes."},
    {1015, "Nothing has been entered between \",\" and \",\"."},
    {1016, "\"=\" can be used only at the start, except to give a CMYK process color as the destination."},
    {1017, "Spot color information could not be read. Spot color samples are not shown."},
    {1018, "Destination"},
    {1019, "Color space:"},
    {1020, "C:"},
    {1021, "M:"},
    {1022, "Y:"},
    {1023, "K:"},
    {1024, "Spot color:"},
    {1025, "A substitution cannot begin or end with \"=\"."},
    {1026, "CMYK"},
    {1027, "Spot color"},
    {1028, "Only CMYK color values can follow \"=\"."},
    {1030, "0"},
    {1032, "Set the CMYK values from 0 to 100."},
    {1035, "Warning"},
    {1037, "The substitutions already hold this spot color plate. Do you want to overwrite it?"},
    {1038, "Do you want to delete the selected information?"},
    {1043, "Do you want to discard the changes?"},
    {1045, "Add"},
    {1046, "Delete"},
    {1047, "OK"},
    {1048, "Cancel"},
    {1050, "Spot Color Plates - Edit"},
    {1051, "A spot color name that cannot be used has been given. Select a valid spot color name from the list."},
    {1054, "The characters \"/[](){}<>=,\" cannot be used in a spot color."},
    {1055, "Spot color:"},
};
// Derived from the table the same way as kJapaneseStringCount, so the two counts stay right
// without being edited by hand.
const std::size_t kEnglishStringCount = std::size(kEnglishStrings);

} // namespace spotsubst
