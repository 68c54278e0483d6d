/*
 * Turns a printer fault code into display text. GetPrinterFaultText first looks for a wording in
 * kFaultVariants that matches both the code and the model type. Failing that, it looks for the
 * code's general row in kFaultRows, and it falls back to the text with id 10202 when no row
 * matches either. FaultBaseText builds the base text from the chosen entry's kind, id and
 * argument. The result then gets the code appended in parentheses, plus the two detail numbers for
 * the model types that ShowsFaultDetails accepts.
 */
#include "optionvalues/JobTexts.h"

#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueText.h"

namespace {

// Chooses how FaultBaseText builds the text: kText loads the string as is, kTray hands the
// argument to FormatTrayMessage, and kNumber hands it to FormatValueText.
enum FaultKind { kText, kTray, kNumber };

// A fault's text: a plain entry, an entry whose "%s" names a tray, or one whose "%d" gets a number.
struct FaultRow {
    // Compared exactly with the caller's code. The lookup stops at the first equal row, so only
    // the first row for a code is ever used.
    int code;
    FaultKind kind;
    // Several codes share one id and so show the same wording. For example, codes 130 through 139
    // all load 14792.
    UINT id;
    int argument; // tray code or number
};

// clang-format off
const FaultRow kFaultRows[] = {
    {-1, kText, 11036, 0}, {1, kText, 11038, 0}, {2, kText, 10971, 0}, {3, kText, 11395, 0},
    {10, kText, 10078, 0}, {11, kText, 10080, 0}, {99, kText, 11053, 0}, {101, kText, 11039, 0},
    {102, kText, 11040, 0}, {103, kTray, 10972, 3}, {104, kTray, 10972, 4}, {105, kText, 11043, 0},
    {106, kText, 11044, 0}, {107, kText, 11045, 0}, {108, kText, 11055, 0}, {109, kText, 11056, 0},
    {110, kText, 11416, 0}, {111, kText, 11417, 0}, {113, kText, 12510, 0}, {114, kText, 12511, 0},
    {115, kText, 12512, 0}, {116, kText, 12513, 0}, {117, kText, 12512, 0}, {120, kText, 12514, 0},
    {125, kText, 12515, 0}, {126, kText, 12516, 0}, {127, kText, 12516, 0}, {128, kText, 12517, 0},
    {129, kText, 12518, 0}, {130, kText, 14792, 0}, {131, kText, 14792, 0}, {132, kText, 14792, 0},
    {133, kText, 14792, 0}, {134, kText, 14792, 0}, {135, kText, 14792, 0}, {136, kText, 14792, 0},
    {137, kText, 14792, 0}, {138, kText, 14792, 0}, {139, kText, 14792, 0}, {140, kText, 14793, 0},
    {141, kText, 14793, 0}, {142, kText, 14793, 0}, {143, kText, 14793, 0}, {144, kText, 14793, 0},
    {145, kText, 14794, 0}, {146, kText, 14795, 0}, {147, kText, 14796, 0}, {148, kText, 14793, 0},
    {149, kText, 14793, 0}, {150, kText, 14793, 0}, {151, kText, 14793, 0}, {152, kText, 14793, 0},
    {153, kText, 14793, 0}, {154, kText, 14793, 0}, {155, kText, 15258, 0}, {156, kText, 15260, 0},
    {199, kText, 11053, 0}, {201, kText, 11000, 0}, {202, kText, 11001, 0}, {204, kText, 11002, 0},
    {205, kText, 11003, 0}, {206, kText, 11004, 0}, {207, kText, 11005, 0}, {208, kText, 11320, 0},
    {209, kText, 11321, 0}, {210, kText, 11006, 0}, {211, kText, 11007, 0}, {212, kText, 11008, 0},
    {213, kText, 11047, 0}, {214, kText, 11048, 0}, {215, kText, 11052, 0}, {216, kText, 11047, 0},
    {217, kText, 11087, 0}, {218, kText, 11088, 0}, {219, kText, 11089, 0}, {220, kText, 11098, 0},
    {221, kText, 11009, 0}, {222, kText, 11010, 0}, {223, kTray, 10974, 3}, {224, kTray, 10974, 4},
    {225, kText, 11013, 0}, {231, kText, 11014, 0}, {232, kText, 11015, 0}, {233, kText, 11016, 0},
    {234, kText, 11063, 0}, {236, kText, 12519, 0}, {237, kText, 12519, 0}, {238, kText, 12519, 0},
    {242, kText, 11017, 0}, {245, kText, 11396, 0}, {251, kText, 11018, 0}, {252, kText, 11019, 0},
    {253, kText, 11020, 0}, {254, kText, 10812, 0}, {255, kNumber, 11495, 1}, {256, kNumber, 11495, 2},
    {257, kNumber, 11495, 3}, {258, kNumber, 11495, 4}, {259, kNumber, 11495, 5}, {260, kNumber, 11495, 6},
    {261, kText, 11049, 0}, {262, kText, 11050, 0}, {263, kText, 11021, 0}, {265, kText, 10860, 0},
    {266, kText, 11051, 0}, {267, kText, 10861, 0}, {268, kText, 10862, 0}, {269, kText, 11022, 0},
    {270, kText, 11037, 0}, {271, kText, 11058, 0}, {272, kText, 11059, 0}, {273, kText, 11060, 0},
    {274, kText, 11059, 0}, {276, kText, 11322, 0}, {277, kText, 11323, 0}, {278, kText, 11392, 0},
    {279, kText, 11480, 0}, {280, kText, 10324, 0}, {281, kText, 11081, 0}, {282, kText, 11082, 0},
    {283, kTray, 10976, 3}, {284, kTray, 10976, 4}, {285, kText, 11085, 0}, {286, kText, 11086, 0},
    {287, kText, 11324, 0}, {288, kText, 11325, 0}, {291, kText, 11023, 0}, {292, kText, 11326, 0},
    {294, kText, 11327, 0}, {295, kText, 10326, 0}, {296, kText, 10328, 0}, {300, kText, 11328, 0},
    {301, kText, 11024, 0}, {302, kText, 11025, 0}, {303, kText, 11026, 0}, {304, kText, 11027, 0},
    {305, kText, 11028, 0}, {306, kText, 11029, 0}, {307, kText, 11030, 0}, {308, kText, 11031, 0},
    {309, kText, 11032, 0}, {310, kText, 11033, 0}, {311, kText, 11034, 0}, {312, kText, 10330, 0},
    {313, kText, 10332, 0}, {314, kText, 10333, 0}, {315, kText, 10335, 0}, {316, kText, 10337, 0},
    {321, kText, 11035, 0}, {322, kText, 11062, 0}, {323, kText, 11329, 0}, {324, kText, 11330, 0},
    {325, kText, 11024, 0}, {326, kText, 12520, 0}, {327, kText, 12521, 0}, {328, kText, 11474, 0},
    {329, kText, 11475, 0}, {330, kText, 11331, 0}, {331, kText, 11332, 0}, {332, kText, 11333, 0},
    {333, kText, 11334, 0}, {334, kText, 11335, 0}, {335, kText, 11336, 0}, {336, kText, 11337, 0},
    {337, kText, 11338, 0}, {338, kText, 11339, 0}, {339, kText, 11340, 0}, {340, kText, 11341, 0},
    {341, kText, 11342, 0}, {342, kText, 11343, 0}, {343, kText, 11344, 0}, {344, kText, 11345, 0},
    {345, kText, 11346, 0}, {346, kText, 11347, 0}, {347, kText, 11348, 0}, {348, kText, 11349, 0},
    {349, kText, 11350, 0}, {350, kText, 11351, 0}, {351, kText, 11352, 0}, {352, kText, 11353, 0},
    {353, kText, 11354, 0}, {354, kText, 11355, 0}, {355, kText, 11356, 0}, {356, kText, 11357, 0},
    {357, kText, 11358, 0}, {358, kText, 11359, 0}, {359, kText, 11360, 0}, {360, kText, 11361, 0},
    {361, kText, 11362, 0}, {362, kText, 11418, 0}, {363, kText, 11419, 0}, {364, kText, 11478, 0},
    {366, kText, 11579, 0}, {367, kText, 11581, 0}, {368, kText, 11583, 0}, {370, kText, 11397, 0},
    {371, kText, 11363, 0}, {372, kText, 11420, 0}, {373, kText, 11421, 0}, {381, kText, 12522, 0},
    {382, kText, 12523, 0}, {383, kTray, 10998, 3}, {384, kTray, 10998, 4}, {385, kText, 12526, 0},
    {386, kText, 12527, 0}, {387, kTray, 11311, 3}, {388, kTray, 11311, 4}, {399, kText, 11053, 0},
    {401, kText, 11046, 0}, {402, kText, 11364, 0}, {403, kText, 11398, 0}, {404, kText, 11054, 0},
    {405, kText, 11054, 0}, {406, kText, 11054, 0}, {407, kText, 11054, 0}, {408, kText, 11054, 0},
    {409, kText, 11054, 0}, {410, kText, 11054, 0}, {411, kText, 11054, 0}, {412, kText, 11054, 0},
    {413, kText, 11054, 0}, {414, kText, 11054, 0}, {415, kText, 11054, 0}, {416, kText, 11054, 0},
    {417, kText, 10338, 0}, {418, kText, 10340, 0}, {419, kText, 10341, 0}, {420, kText, 10342, 0},
    {421, kText, 10343, 0}, {422, kText, 10344, 0}, {423, kText, 15305, 0}, {424, kText, 15307, 0},
    {425, kText, 15313, 0}, {499, kText, 11054, 0}, {501, kText, 11065, 0}, {502, kText, 11066, 0},
    {503, kText, 11067, 0}, {504, kText, 11068, 0}, {505, kText, 11069, 0}, {506, kText, 11070, 0},
    {507, kText, 11071, 0}, {508, kText, 11072, 0}, {509, kText, 11073, 0}, {510, kText, 11074, 0},
    {511, kText, 11075, 0}, {512, kText, 11076, 0}, {513, kText, 11077, 0}, {514, kText, 11078, 0},
    {515, kText, 11079, 0}, {620, kText, 15419, 0}, {630, kText, 15420, 0}, {640, kText, 15421, 0},
    {650, kText, 15422, 0}, {660, kText, 15423, 0}, {800, kText, 10708, 0}, {801, kText, 10708, 0},
    {802, kText, 10708, 0}, {803, kText, 10708, 0}, {804, kText, 10708, 0}, {805, kText, 10708, 0},
    {806, kText, 10708, 0}, {807, kText, 10708, 0}, {808, kText, 10708, 0}, {810, kText, 12530, 0},
    {811, kText, 12531, 0}, {812, kText, 12532, 0}, {813, kText, 12533, 0}, {814, kText, 12534, 0},
    {815, kText, 12535, 0}, {816, kText, 12536, 0}, {817, kText, 12537, 0}, {818, kText, 12538, 0},
    {819, kText, 12539, 0}, {820, kText, 12540, 0}, {821, kText, 12541, 0}, {822, kText, 12542, 0},
    {823, kText, 12543, 0}, {824, kText, 12544, 0}, {825, kText, 12545, 0}, {826, kText, 12546, 0},
    {827, kText, 12547, 0}, {828, kText, 12548, 0}, {829, kText, 12549, 0}, {830, kText, 12550, 0},
    {831, kText, 11352, 0}, {832, kText, 11353, 0}, {833, kText, 11354, 0}, {834, kText, 11355, 0},
    {835, kText, 11355, 0}, {836, kText, 11357, 0}, {837, kText, 11358, 0}, {838, kText, 11359, 0},
    {839, kText, 11360, 0}, {840, kText, 11360, 0}, {841, kText, 12551, 0}, {842, kText, 12552, 0},
    {843, kText, 12553, 0}, {844, kText, 12554, 0}, {845, kText, 12555, 0}, {846, kText, 12556, 0},
    {847, kText, 12557, 0}, {848, kText, 12558, 0}, {849, kText, 14790, 0}, {850, kText, 14790, 0},
    {851, kText, 14791, 0}, {852, kText, 14791, 0}, {853, kText, 10345, 0}, {854, kText, 10346, 0},
    {855, kText, 10347, 0}, {856, kText, 10348, 0}, {857, kText, 10349, 0}, {858, kText, 10350, 0},
    {859, kText, 10351, 0}, {860, kText, 10352, 0}, {861, kText, 10353, 0}, {862, kText, 10354, 0},
    {863, kText, 10355, 0}, {864, kText, 10356, 0}, {865, kText, 10357, 0}, {866, kText, 10358, 0},
    {867, kText, 10359, 0}, {868, kText, 10360, 0}, {869, kText, 10361, 0}, {870, kText, 10362, 0},
    {871, kText, 10363, 0}, {872, kText, 10364, 0}, {873, kText, 10365, 0}, {874, kText, 10366, 0},
    {875, kText, 10368, 0}, {876, kText, 10369, 0}, {877, kText, 10370, 0}, {878, kText, 10371, 0},
    {879, kText, 10372, 0}, {880, kText, 10373, 0}, {881, kText, 10374, 0}, {882, kText, 10375, 0},
    {883, kText, 10376, 0}, {884, kText, 10377, 0}, {885, kText, 10378, 0}, {886, kText, 10379, 0},
    {887, kText, 10380, 0}, {888, kText, 10382, 0}, {889, kTray, 10978, 1}, {890, kTray, 10978, 2},
    {891, kTray, 10978, 3}, {892, kTray, 10978, 4}, {893, kText, 15309, 0}, {894, kText, 15262, 0},
    {895, kText, 15264, 0}, {896, kText, 15266, 0}, {897, kText, 15268, 0}, {898, kText, 15270, 0},
    {899, kText, 15272, 0}, {900, kText, 15274, 0}, {901, kText, 15276, 0}, {902, kText, 15278, 0},
    {903, kText, 15280, 0}, {904, kText, 15282, 0}, {905, kText, 15284, 0}, {906, kText, 15286, 0},
    {907, kText, 15288, 0}, {908, kText, 15315, 0}, {909, kText, 15317, 0}, {910, kText, 15321, 0},
    {911, kText, 15323, 0}, {950, kText, 10181, 0}, {999, kText, 10714, 0},
};
// clang-format on

struct FaultVariant {
    // Both code and modelType must equal the caller's values for a variant to apply. One code may
    // have several variants; 266, for example, has one for model type 2 and one for model type 15.
    int code;
    int modelType;
    // Same meaning as in FaultRow. A variant may change the kind as well as the id: code 266 on
    // model type 15 is kNumber with argument 1, while its general row is plain text 11051.
    FaultKind kind;
    UINT id;
    int argument;
};

// Wordings that depend on the printer model type.
const FaultVariant kFaultVariants[] = {
    {115, 15, kText, 12513, 0}, {211, 2, kText, 10967, 0},    {251, 2, kText, 10960, 0},  {252, 2, kText, 10961, 0},
    {253, 2, kText, 10962, 0},  {254, 2, kText, 10894, 0},    {266, 2, kText, 10897, 0},  {266, 15, kNumber, 11497, 1},
    {267, 2, kText, 10895, 0},  {267, 15, kNumber, 10303, 1}, {270, 15, kText, 10305, 0}, {286, 6, kText, 11374, 0},
    {286, 13, kText, 11374, 0}, {286, 14, kText, 11374, 0},
};

// The two formatting helpers take their arguments in opposite orders. Row 103 becomes
// FormatTrayMessage(3, 10972), while row 257 becomes FormatValueText(11495, 3). Any kind other
// than kTray and kNumber loads the text unformatted.
CString FaultBaseText(FaultKind kind, UINT id, int argument) {
    switch (kind) {
    case kTray:
        return FormatTrayMessage(argument, id);
    case kNumber:
        return FormatValueText(id, argument);
    default:
        return LoadValueText(id);
    }
}

// True for 6, 8 and 12 through 20 inclusive. For example, 13 gives true, while 11 and 21 give
// false.
bool ShowsFaultDetails(int modelType) {
    return modelType == 6 || modelType == 8 || (modelType >= 12 && modelType <= 20);
}

} // namespace

// Variants are searched before the general rows, so a model-specific wording overrides the general
// one. For example, code 211 on model type 2 uses 10967 instead of 11007.
CString GetPrinterFaultText(int code, int detail1, int detail2, int modelType) {
    CString base;
    bool found = false;
    // A linear scan in which the first matching variant wins; found records that the general table
    // must be skipped.
    for (const FaultVariant& v : kFaultVariants) {
        if (v.code == code && v.modelType == modelType) {
            base = FaultBaseText(v.kind, v.id, v.argument);
            found = true;
            break;
        }
    }
    if (!found) {
        // The fallback is loaded before the scan, so a code without a row (such as 0 or 4) still
        // gets a base text; a matching row overwrites it.
        base = LoadValueText(10202);
        for (const FaultRow& row : kFaultRows) {
            if (row.code == code) {
                base = FaultBaseText(row.kind, row.id, row.argument);
                break;
            }
        }
    }
    CString text;
    // An empty base (for instance an id that loads no text) yields an empty result rather than a
    // bare "(code)".
    if (base.IsEmpty())
        return text;
    // For example, code 103 with details 5 and 7 gives base + "(103:5-7)" on model type 6, and
    // base + "(103)" on model type 2. The casts match the %ld conversions.
    if (ShowsFaultDetails(modelType))
        text.Format("%s(%ld:%ld-%ld)", base.GetString(), static_cast<long>(code), static_cast<long>(detail1),
                    static_cast<long>(detail2));
    else
        text.Format("%s(%ld)", base.GetString(), static_cast<long>(code));
    return text;
}
