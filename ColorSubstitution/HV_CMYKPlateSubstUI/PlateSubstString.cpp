/*
 * Converts between the plate substitution text and the entry list. Parse checks the length, the
 * forbidden characters and where "=" sits, then adds one CMYK or spot entry. CreateSubstString
 * writes the entries back, joined by commas.
 */
#include "ColorSubstitution/HV_CMYKPlateSubstUI/PlateSubstString.h"

#include <memory>

namespace cmykplate {

namespace {

// "=" is not in this set because it is allowed to start a CMYK value.
constexpr char kForbidden[] = "/[](){}<>,";

} // namespace

BOOL CSubstStringParser::Parse(const CString& text, CParameterInformation& list) const {
    // The checks run in order, and only the first failure is warned.
    if (int(cp932::CharCount(text.view())) > kPlateTextCharacterLimit) {
        ShowWarning(IDS_PLATE_TEXT_TOO_LONG);
        return FALSE;
    }
    if (cp932::FindOneOf(text.view(), kForbidden) != cp932::npos) {
        ShowWarning(IDS_PLATE_FORBIDDEN_CHARACTER);
        return FALSE;
    }
    // Only a leading "=" is allowed: "=C10M0Y0K0" passes this check, while "A=B" gets warning
    // 1009.
    const std::size_t lastEquals = cp932::ReverseFindChar(text.view(), '=');
    if (lastEquals != cp932::npos && lastEquals > 0) {
        ShowWarning(IDS_PLATE_EQUALS_INSIDE);
        return FALSE;
    }
    auto entry = std::make_unique<CSubstitutionInformation>();
    if (IsCMYKString(text)) {
        double c = 0, m = 0, y = 0, k = 0;
        GetCMYKValues(text, c, m, y, k);
        entry->SetCMYK(c, m, y, k);
        entry->SetKind(SUBST_KIND_CMYK);
    } else if (!text.IsEmpty() && text[0] == '=') {
        ShowWarning(IDS_PLATE_NOT_CMYK);
        return FALSE;
    } else {
        entry->SetDestinationName(text);
        entry->SetKind(SUBST_KIND_SPOT);
    }
    list.Add(std::move(entry));
    return TRUE;
}

BOOL CreateSubstString(CString& text, const CParameterInformation* list) {
    text.Empty();
    if (!list)
        return FALSE;
    // The comma is written only between entries, so one entry gives no comma.
    for (int i = 0; i < list->GetCount(); ++i) {
        if (i > 0)
            text += ",";
        cmykplate::CreateSubstEntryString(text, *list->GetAt(i));
    }
    return TRUE;
}

void CreateSubstEntryString(CString& text, const CSubstitutionInformation& entry) {
    text += entry.GetKind() == SUBST_KIND_CMYK ? CreateCMYKDestinationString(entry) : entry.GetDestinationName();
}

} // namespace cmykplate
