/*
 * Japanese texts of the option controls, registered through kTables in VarnexStrings.cpp.
 */
#include "resources/VarnexStrings_Controls.h"

namespace varnex {

// Some texts use numbered markers %1 to %5 and others printf %s and %d, so each must be formatted
// in its own style.
const hv::StringResource kControlStrings[] = {
    {16246,
     "\"%1-%2\"と\"%3-%4\"は同時に指定できません。サイズ混在原稿に対して\"%1\"を設定するときは%5を設定してください。"},
    {16247, "選択した設定はサイズ混在原稿をプリントするが有効の場合のみ指定可能です。"},
    {18567, "ＭＳ Ｐゴシック"},
    {18592, "%sを入力してください。"},
    {18593, "%sの指定が正しくありません。"},
    {18603, "明るさ調整　[%s%d～%s%d] ："},
    {18604, "コントラスト　[%s%d～%s%d] ："},
    {18605, "彩度　[%s%d～%s%d] ："},
    {18606, "明度　[%s%d～%s%d] ："},
    {18607, "シャープネス調整　[%s%d～%s%d] ："},
    {18675, "\"%1-%2\"と\"%3-%4\"は同時に指定できません。\"%3\"を%5に変更しますか？"},
    {18986, "濃度調整(光量調整)　[%s%d～%s%d] :"},
};
const std::size_t kControlStringCount = std::size(kControlStrings);

} // namespace varnex
