#pragma once
// The plate substitution text: how one CMYK plate is printed, either a spot-colour name alone or
// "=" and a CMYK value text (the one of the spot library's text). It maps to one entry of kind 1
// (the destination name) or kind 0 (C, M, Y, K); there is no source name, the source is the plate
// the caller chose.

#include "ColorSubstitution/common/SubstStringParser.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"

namespace cmykplate {

// Messages of the plate parser (string ids of this library).
enum : UINT {
    IDS_PLATE_FORBIDDEN_CHARACTER = 1007,
    IDS_PLATE_NOT_CMYK = 1008,
    IDS_PLATE_EQUALS_INSIDE = 1009,
    IDS_PLATE_TEXT_TOO_LONG = 1012,
};

constexpr int kPlateTextCharacterLimit = 127;

class CSubstStringParser : public ::CSubstStringParser {
public:
    using ::CSubstStringParser::CSubstStringParser;

    // Appends the one entry of text to list; FALSE, after its warning and with the list as it was,
    // when text is refused. The empty text is a spot-colour name of no characters.
    BOOL Parse(const CString& text, CParameterInformation& list) const;
};

// Writes each entry of list with CreateSubstEntryString, joined by ","; FALSE (text empty) for a
// null list. The dialog hands a list of one entry.
BOOL CreateSubstString(CString& text, const CParameterInformation* list);
// Appends an entry of kind 0 as "=C%dM%dY%dK%d" and any other as its destination name.
void CreateSubstEntryString(CString& text, const CSubstitutionInformation& entry);

} // namespace cmykplate
