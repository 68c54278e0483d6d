/*
 * Turns codes into display texts through small tables that map each code to a string id, and loads
 * each text with LoadValueText. Every lookup is linear over its table and maps an unknown code to
 * id 0, which reads as the empty text. Paper types draw on three sources in order: a name supplied
 * by the caller, an optional short form, then the fixed name. Trays add short forms and detail
 * patterns, and tray 20 is worded separately because it has no table row. GetPaperDescription
 * joins a type with its weight and colour where HasPaperWeightChoice and HasPaperColorChoice allow
 * them.
 */
#include "optionvalues/PaperLabels.h"

#include "optionvalues/PaperHelpers.h"
#include "optionvalues/ValueText.h"

namespace {

// One table row: a value code and the string id of its text. No table holds id 0, so FindId can
// use 0 to mean no row.
struct LabelEntry {
    int code;
    UINT id;
};

// clang-format off
constexpr LabelEntry kPaperSizeNames[] = {
    {1, 13181}, {2, 13182}, {3, 13183}, {4, 13184}, {5, 13185}, {6, 13186}, {7, 13187}, {8, 13188},
    {9, 13189}, {10, 13190}, {11, 13201}, {12, 13202}, {13, 13203}, {14, 13204}, {15, 13205}, {16, 13206},
    {17, 13207}, {18, 13208}, {19, 13209}, {20, 13210}, {21, 13221}, {22, 13222}, {23, 13223}, {24, 13224},
    {25, 13248}, {26, 13226}, {27, 13225}, {28, 13228}, {29, 13227}, {30, 13230}, {31, 13229}, {32, 13231},
    {33, 13232}, {34, 13234}, {35, 13233}, {36, 13236}, {37, 13235}, {38, 13238}, {39, 13237}, {40, 13240},
    {41, 13241}, {42, 13243}, {43, 13242}, {44, 13245}, {45, 13244}, {46, 13247}, {47, 13246}, {48, 13249},
    {49, 13306}, {50, 13307}, {51, 13308}, {52, 13309}, {53, 13310}, {54, 13311}, {55, 13312}, {56, 13313},
    {57, 13314}, {58, 15428}, {59, 15429}, {60, 15430}, {61, 15431}, {62, 13720}, {63, 13721}, {64, 13722},
    {65, 13723}, {66, 13724}, {67, 13725}, {68, 13726}, {69, 13727}, {70, 13728}, {71, 13729}, {72, 13730},
    {73, 13731}, {74, 13831}, {75, 13832}, {76, 14263}, {77, 14264}, {78, 14872}, {79, 14864}, {80, 13390},
    {81, 13391}, {82, 15115}, {83, 15116}, {84, 15117}, {85, 10110}, {86, 10156}, {87, 10157}, {88, 15319},
    {89, 15320}, {90, 15426}, {91, 15360}, {92, 15427}, {93, 15432}, {94, 15433}, {95, 15434},
};
constexpr LabelEntry kPaperTypeNames[] = {
    {0, 13261}, {1, 15172}, {2, 15182}, {3, 13264}, {4, 13265}, {5, 13266}, {6, 13267}, {7, 13268},
    {8, 13269}, {9, 13270}, {10, 10179}, {11, 13271}, {12, 15194}, {13, 13273}, {14, 13274}, {15, 13275},
    {16, 13276}, {17, 13277}, {18, 13278}, {19, 13289}, {20, 13279}, {21, 13280}, {22, 13281}, {23, 13282},
    {24, 13283}, {25, 13284}, {26, 13285}, {27, 13286}, {28, 13287}, {29, 13288}, {30, 13290}, {31, 13291},
    {32, 13292}, {33, 13805}, {34, 13806}, {35, 15173}, {36, 15183}, {37, 15195}, {38, 15196}, {39, 15197},
    {40, 13744}, {41, 14889}, {42, 13746}, {43, 13815}, {200, 13748}, {201, 13749}, {202, 13750}, {203, 13751},
    {204, 13752}, {250, 14251}, {251, 14252}, {252, 14253}, {253, 14254}, {254, 14255}, {255, 14256}, {256, 14257},
    {257, 14258}, {258, 14259}, {259, 14260}, {260, 14261}, {261, 14262}, {270, 14833}, {271, 14834}, {272, 14835},
    {280, 12728}, {281, 12729}, {282, 12730}, {283, 12731}, {284, 12732}, {285, 12733}, {286, 12734}, {287, 12735},
    {288, 12736}, {289, 12737}, {290, 12749}, {291, 12750}, {292, 12751}, {293, 12752}, {294, 12753}, {295, 12754},
    {296, 12755}, {297, 12756}, {298, 12757}, {299, 12758}, {300, 12759}, {301, 12760}, {302, 12761}, {303, 12762},
    {304, 12763}, {305, 12764}, {306, 12765}, {307, 12766}, {310, 15198}, {311, 10175}, {312, 10176}, {313, 15174},
    {314, 15175}, {315, 15176}, {316, 15177}, {317, 15178}, {318, 15179}, {319, 15180}, {320, 15181}, {321, 15184},
    {322, 15185}, {323, 15186}, {324, 15187}, {325, 15188}, {326, 15189}, {327, 15190}, {328, 15191}, {329, 15192},
    {330, 15193}, {331, 13293}, {332, 10115}, {333, 13303}, {334, 13304}, {335, 13305}, {336, 13330}, {337, 13331},
    {338, 13332}, {339, 13333}, {340, 13334}, {341, 13335}, {342, 13336},
};
constexpr LabelEntry kPaperWeightNames[] = {
    {0, 14836}, {1, 14837}, {2, 14838}, {3, 14839}, {4, 14840}, {5, 14841}, {6, 14842}, {7, 14843},
    {8, 14844},
};
constexpr LabelEntry kPaperColorNames[] = {
    {0, 14845}, {1, 14846}, {2, 14847}, {3, 14848}, {4, 14849}, {5, 14850}, {6, 14851}, {7, 14852},
    {8, 14853}, {9, 14854}, {10, 14855}, {11, 14856}, {12, 14857}, {13, 14858}, {14, 14859}, {15, 14860},
    {16, 14861}, {17, 14862},
};
constexpr LabelEntry kTrayNames[] = {
    {0, 13251}, {1, 13101}, {2, 13102}, {3, 13103}, {4, 13104}, {5, 13256}, {6, 13105}, {7, 13108},
    {8, 13109}, {9, 13106}, {10, 13110}, {21, 13259}, {22, 12220}, {23, 12218}, {24, 13372}, {25, 13107},
};
// clang-format on

template <std::size_t N> UINT FindId(const LabelEntry (&entries)[N], int code) {
    // Returns the id of the first entry with the code, or 0 when no entry has it.
    for (const LabelEntry& entry : entries)
        if (entry.code == code)
            return entry.id;
    return 0;
}

template <std::size_t N> CString LabelOf(const LabelEntry (&entries)[N], int code) {
    const UINT id = FindId(entries, code);
    // The text is loaded only when a row exists; an unknown code gives the empty text without a
    // string lookup.
    return id != 0 ? LoadValueText(id) : CString();
}

// The twenty codes GetUserPaperTypeName can index: 20-29 map to names 0-9 and 333-342 map to names
// 10-19.
bool IsUserPaperType(int code) {
    return (code >= 20 && code <= 29) || (code >= 333 && code <= 342);
}

// The short form of the paper types that have one: the base paper of index, full-cut tab and set
// papers, and shorter names of three others.
UINT ShortPaperTypeId(int code) {
    if (code == 0)
        return 13293;
    if (code == 40)
        return 13812;
    if (code == 42)
        return 13814;
    // The ids are consecutive: 200 gives 13816 and 204 gives 13820.
    if (code >= 200 && code <= 204)
        return 13816 + static_cast<UINT>(code - 200);
    // The eighteen codes 290-307 cycle through six ids by (code - 290) % 6, so 290 and 296 give
    // 12728, and 295 and 307 give 12733. The same six ids are the full names of types 280-285 in
    // kPaperTypeNames.
    if (code >= 290 && code <= 307)
        return 12728 + static_cast<UINT>((code - 290) % 6);
    return 0;
}

// Trays 1-10 and 25 get a digit or a letter; the digits for trays 7-10 are 6, 7, 8 and 5, not the
// code itself. Trays 22 and 23 give no text, and any other code falls back to its full name, which
// is also empty for a code not in kTrayNames.
CString ShortTrayText(int code) {
    switch (code) {
    case 1:
        return "1";
    case 2:
        return "2";
    case 3:
        return "3";
    case 4:
        return "4";
    case 5:
        return "M";
    case 6:
        return "H";
    case 7:
        return "6";
    case 8:
        return "7";
    case 9:
        return "8";
    case 10:
        return "5";
    case 25:
        return "S";
    case 22:
    case 23:
        return CString();
    default:
        return LabelOf(kTrayNames, code); // 0, 21, 24 keep their names
    }
}

CString TrayName(int code, int useJobSetting) {
    // Tray 20 has no row in kTrayNames; its text depends only on useJobSetting.
    if (code == 20)
        return LoadValueText(useJobSetting != 0 ? 13302 : 13258);
    return LabelOf(kTrayNames, code);
}

} // namespace

CString GetUnitLabel(int unit) {
    switch (unit) {
    case 1:
        return LoadValueText(14531);
    case 2:
        return LoadValueText(14532);
    case 3:
        return LoadValueText(14533);
    case 4:
        return LoadValueText(14534);
    default:
        return CString();
    }
}

CString GetPaperSizeName(int code, int mode) {
    // Code 0 has no row in kPaperSizeNames, so its wording is chosen here by mode before the table
    // lookup.
    if (code == 0) {
        switch (mode) {
        case 0:
            return LoadValueText(14140);
        case 1:
            return LoadValueText(14141);
        case 2:
            return LoadValueText(14142);
        default:
            return CString();
        }
    }
    return LabelOf(kPaperSizeNames, code);
}

CString GetPaperSizeLabel(int code, int flag) {
    return GetPaperSizeName(code, flag != 0 ? 1 : 0);
}

CString GetTrayLabel(int code, int style, int useJobSetting) {
    switch (style) {
    case kTrayName:
        return TrayName(code, useJobSetting);
    case kTrayShort:
        // Tray 20 keeps its full name in the short style, because ShortTrayText has no text for
        // it.
        return code == 20 ? TrayName(code, useJobSetting) : ShortTrayText(code);
    case kTrayNameWithDetail:
        // Only these trays get a detail pattern, and the name is always worded as if useJobSetting
        // were 0. Any other tray, including 20, gives the empty text.
        if ((code >= 1 && code <= 4) || (code >= 6 && code <= 10) || code == 25 || code == 26)
            return TrayName(code, 0) + " (%s)";
        return CString();
    case kTrayShortWithDetail: {
        const CString text = code == 20 ? TrayName(code, 0) : ShortTrayText(code);
        // Every code gets the pattern, even one whose short text is empty. After one printf-style
        // Format, the doubled %% becomes a single %, leaving " (%s)".
        return text + " (%%s)";
    }
    default:
        return CString();
    }
}

CString FormatTrayMessage(int trayCode, UINT id) {
    const CString pattern = LoadValueText(id);
    CString text;
    // Format runs only on a non-empty pattern, so an id without text gives the empty text.
    if (!pattern.IsEmpty())
        text.Format(pattern, GetTrayLabel(trayCode, kTrayName, 0).GetString());
    return text;
}

CString GetUserPaperTypeName(int code, const CStringArray* names) {
    if (names == nullptr || code < 0)
        return CString();
    // For example, 25 gives index 5 and 333 gives 10; codes 30-322 give negative indexes, which
    // the check below refuses.
    const INT_PTR index = code < 30 ? code - 20 : code - 323;
    // Codes below 20 (and 30-322) have no index in the list, and a list shorter than the index has no
    // name for the type: both read as no name rather than outside the list.
    if (index < 0 || index >= names->GetSize())
        return CString();
    return names->GetAt(index);
}

CString GetPaperTypeLabel(int code, int shortForm, const CStringArray* userNames) {
    // A user name replaces both the short form and the full name; an empty or absent name falls
    // through to them.
    if (IsUserPaperType(code) && userNames != nullptr) {
        const CString name = GetUserPaperTypeName(code, userNames);
        if (!name.IsEmpty())
            return name;
    }
    if (shortForm != 0) {
        const UINT id = ShortPaperTypeId(code);
        if (id != 0)
            return LoadValueText(id);
    }
    return LabelOf(kPaperTypeNames, code);
}

// The model type parameter is unnamed and never read, here and in GetPaperColorLabel.
CString GetPaperWeightLabel(int code, int) {
    return LabelOf(kPaperWeightNames, code);
}

CString GetPaperColorLabel(int code, int) {
    return LabelOf(kPaperColorNames, code);
}

CString GetPaperDescription(int paperType, int weight, int colour, int modelType, int shortForm,
                            const CStringArray* userNames) {
    CString text = GetPaperTypeLabel(paperType, shortForm, userNames);
    // -1 marks an unset weight or colour. A set value is appended after a comma with no space, and
    // only when the model type offers that choice for the paper type, giving for example
    // "<type>,<weight>,<colour>".
    if (weight != -1 && HasPaperWeightChoice(paperType, modelType))
        text += "," + GetPaperWeightLabel(weight);
    if (colour != -1 && HasPaperColorChoice(paperType, modelType))
        text += "," + GetPaperColorLabel(colour);
    return text;
}
