/*
 * Keeps the cross-page conflict questions in a file-local array that only
 * RegisterCrossCheckStrings can reach. The array goes under kModuleName as Japanese and is never
 * registered as English.
 */
#include "resources/VarnexStrings_CrossChecks.h"

#include "platform/base/resources.h"
#include "resources/VarnexStrings.h"

namespace varnex {

namespace {

// Each question has exactly one %s, for the page or option that conflicts.
const hv::StringResource kCrossCheckStrings[] = {
    {IDS_CROSS_BOOKLET_OFF, "%sと小冊子作成を同時に指定できません、小冊子作成を「しない」に変更しますか？"},
    {IDS_CROSS_REPEAT_OFF, "%sとリピートプリントを同時に指定できません、リピートプリントを「しない」に変更しますか？"},
    {IDS_CROSS_IMPOSITION_OFF, "%sと面付けを同時に指定できません、面付けを「しない」に変更しますか？"},
    {IDS_CROSS_BOOKLET_REPEAT_OFF,
     "%sと小冊子作成、リピートプリントを同時に指定できません、小冊子作成とリピートプリントを"
     "「しない」に変更しますか？"},
    {IDS_CROSS_BOOKLET_IMPOSITION_OFF,
     "%sと小冊子作成、面付けを同時に指定できません、小冊子作成と面付けを「しない」に変更しますか？"},
    {IDS_CROSS_REPEAT_IMPOSITION_OFF,
     "%sとリピートプリント、面付けを同時に指定できません、リピートプリントと面付けを「しない」に変更しますか？"},
    {IDS_CROSS_RECORD_DIVISION_OFF, "%sとレコード分割を同時に指定できません、レコード分割を「しない」に変更しますか？"},
    {IDS_CROSS_IMPOSITION_OFFSET_OFF,
     "%sと面付けのオフセット出力を同時に指定できません、オフセット出力を「しない」に変更しますか？"},
    {IDS_CROSS_RECORD_DESIGNATION_OFF,
     "%sとレコード指定を同時に指定できません、レコード指定を「しない」に変更しますか？"},
    {IDS_CROSS_SHEET_RANGE_OFF, "%sと面付けの範囲指定を同時に指定できません、範囲指定を「しない」に変更しますか？"},
    {IDS_CROSS_PAGE_RANGE_OFF, "%sとページ範囲を同時に指定できません、ページ範囲を「しない」に変更しますか？"},
    {IDS_CROSS_BOTH_RANGES_OFF,
     "%sとページ範囲、面付けの範囲指定を同時に指定できません、両方を「しない」に変更しますか？"},
};

} // namespace

// Returns without registering when the texts are already present.
void RegisterCrossCheckStrings() {
    CString probe;
    // Only the first id is probed. A successful load means an earlier call registered the whole
    // array, so a second call adds nothing.
    if (!hv::LoadModuleString(kModuleName, IDS_CROSS_BOOKLET_OFF, probe))
        hv::RegisterStringTable(kModuleName, hv::kLanguageJapanese, kCrossCheckStrings);
}

} // namespace varnex
