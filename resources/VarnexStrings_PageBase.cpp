// Texts of the option page base: the per-option check boxes, the default button and the RIP-type
// questions.
// clang-format off

#include "resources/VarnexStrings_PageBase.h"

namespace varnex {

// "&D" marks the button's access key, and "\n" breaks a message into lines. Most questions take
// one %s. Id 18992 takes two: first the colour mode, then the printer mode. Ids 18698 and 18990 to
// 18992 use full-width quotes, while 19511 uses ASCII quotes.
const hv::StringResource kPageBaseStrings[] = {
    {18557, "標準に戻す(&D)"},
    {18565, "一括編集"},
    {18627, "#属性指定"},
    {18652, "テンプレートを優先"},
    {18660, "※共通設定チェックボックスを[オン]にするとそれぞれのジョブのプリントオプションは無視され、ビルドジョブオプションの設定が\n適用されます。"},
    {18661, "※一括編集チェックボックスを[オン]にすると複数選択されたジョブを全て同じ設定に変更します。"},
    {18662, "※[テンプレートを優先]チェックボックスを[オン]にするとクライアントからの指定が無視され、プリントオプションテンプレートの設定\nが適用されます。"},
    {18663, "共通設定"},
    {18693, "選択されているRIPの種類 : "},
    {18698, "”RIPの種類 : APPE”と”RGB色補正 : %s”は同時に指定できません。\n”RGB色補正”をsRGBに変更しますか？"},
    {18990, "”RIPの種類 : APPE”と”カラーモード : %s”は同時に指定できません。\n”カラーモード”をフルカラー1(RGB/CMYK)に変更しますか？"},
    {18991, "”RIPの種類 : APPE”と”プリンタモード : %s”は同時に指定できません。\n”プリンタモード”を連続階調(標準)に変更しますか？"},
    {18992, "”RIPの種類 : APPE”と下記の機能は同時に指定できません。\n”カラーモード : %s”\n”プリンタモード : %s”\n\n”カラーモード”をフルカラー1(RGB/CMYK)に\n”プリンタモード”を連続階調(標準)に変更しますか？"},
    {19511, "\"RIPの種類 : APPE\"と\"ノイズの軽減 : 写真のみ\"は同時に指定できません。\n\"ノイズの軽減\"をしないに変更しますか？"},
};
// 14 entries, read by RegisterVarnexStrings through kTables.
const std::size_t kPageBaseStringCount = sizeof(kPageBaseStrings) / sizeof(kPageBaseStrings[0]);

} // namespace varnex
