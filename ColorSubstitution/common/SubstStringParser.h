#pragma once
// The substitution text: the form in which a list of spot-colour substitutions travels between the
// program's colour pages and the spot-colour dialog. Entries are joined by ","; an entry is "src"
// (printed as itself), "src=dst" (printed as spot colour dst) or "src==C..M..Y..K.." (printed as
// CMYK). The text is CP932; every character test treats a double-byte character as one character
// and never matches its trail byte.
//
// The CMYK value text after "==" (also the plate text's "=" form): the letters C, M, Y and K, each
// followed by a whole number of at most 100, in any order and either case, each letter at most
// once, spaces between the parts but not inside a number, ending with a digit; a missing letter
// stands for 0.

#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "platform/base/afx.h"

// Messages of the parser (string ids of the spot-colour library).
enum : UINT {
    IDS_SUBST_FORBIDDEN_CHARACTER = 1007,
    IDS_SUBST_SOURCE_TWICE = 1011,
    IDS_SUBST_TEXT_TOO_LONG = 1012,
    IDS_SUBST_NAME_TOO_LONG = 1013,
    IDS_SUBST_EMPTY_ENTRY = 1015,
    IDS_SUBST_EQUALS_INSIDE = 1016,
    IDS_SUBST_EQUALS_AT_END = 1025,
    IDS_SUBST_NOT_CMYK = 1028,
    // The value of a CMYK letter that is left out ("0").
    IDS_SUBST_MISSING_VALUE = 1030,
};

// Limits of the text and of its names.
constexpr int kSubstTextByteLimit = 512;
constexpr int kSubstNameCharacterLimit = 127;

class CSubstStringParser {
public:
    // language: the dialog's language, of its messages and of the value of a missing letter.
    explicit CSubstStringParser(LANGID language);
    virtual ~CSubstStringParser() = default;

    // Appends the entries of text to list. FALSE at the first error, after its warning has been
    // shown; the entries appended before it stay (the caller throws the list away).
    BOOL Parse(const CString& text, CParameterInformation& list) const;
    // TRUE when destination (the text after an entry's first "=") is "=" and a CMYK value text.
    BOOL IsCMYKString(const CString& destination) const;
    // C, M, Y and K of a destination that passed IsCMYKString.
    void GetCMYKValues(const CString& destination, double& c, double& m, double& y, double& k) const;

    LANGID GetLanguage() const { return m_language; }

protected:
    void ShowWarning(UINT messageId) const;

private:
    CString MissingValueText() const;

    LANGID m_language;
};

// Writes list as a substitution text. FALSE (text empty) for a null list.
BOOL CreateSubstString(CString& text, const CParameterInformation* list);
// Appends the text of one entry: its source name alone when the destination equals it.
void CreateSubstEntryString(CString& text, const CSubstitutionInformation& entry);
// "=C%dM%dY%dK%d" of the values, each cut to a whole number toward zero.
CString CreateCMYKDestinationString(const CSubstitutionInformation& entry);
