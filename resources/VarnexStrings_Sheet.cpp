// Texts of the option sheet's framework and the shared helpers of its pages.
// clang-format off

#include "resources/VarnexStrings_Sheet.h"

namespace varnex {

const hv::StringResource kSheetStrings[] = {
    {10012, "%d文字以上入力してください。"},
    {18502, "ページ情報ファイルが存在しません。\n[%s]\nファイルを確認してください。"},
    {18503, "ページ情報ファイルにエラーが発生しました。\nCause:[%d]\nFile:[%s]"},
    {18522, "表紙への印刷はしない"},
    {18523, "表紙へ印刷する"},
    {18526, " : "},
    {18530, "："},
    {18536, "無効な文字があります。"},
    {18558, "-"},
    {18561, "::"},
    {18570, "PrintOptionPropUI"},
    {18695, "Manual.hta"},
    {18699, "ヘルプ"},
    {18700, "ヘルプファイルが見つかりません。"},
    {18701, "ファイルを確認してから、もう一度実行してください。"},
    {18900, "する"},
    {18901, "しない"},
    {18902, "なし"},
    {18940, "展開する"},
    {18941, "たたむ"},
    {19508, "認証管理の設定を変更すると、このジョブはリストに表示されませんが、よろしいですか？\n設定した内容で認証するとジョブは表示されます。"},
};
const std::size_t kSheetStringCount = sizeof(kSheetStrings) / sizeof(kSheetStrings[0]);

} // namespace varnex
