// Table data: this file is the source and is edited by hand.
// Print (RIP) error codes to their texts; withDetail texts hold one "%d" for detail 1. Codes 108, 116,
// 139, 201 and 202 are worded apart.
#pragma once

#include "platform/base/wintypes.h"

// One row per print error code: the code, the string id of its text, and whether that text carries
// the detail number. Rows run in ascending code order, each code once. Besides the five codes the
// header names, codes 0, 15-90, 95-99, 199, 216, 217, 227, 229, 234, 333, 342, 351, 376, 392-394
// and 400 have no row.
struct PrintErrorRow {
    // The error code; the rows cover codes from 1 to 401.
    int code;
    // The string id of the text. Ids are not unique: for instance, 11200 serves codes 1-6, 8-10,
    // 13 and 14, 11205 serves 92-94, and 11440 serves 223 and 224, so changing one of those texts
    // changes every code that shares it. Ids also do not follow code order; codes 207-215, for
    // example, use 11281-11289 in a shuffled order.
    UINT id;
    // True only for codes 152-155 and 283; the text of every other row holds no "%d". When adding
    // a row, set this to match whether the new text holds the detail placeholder.
    bool withDetail;
};

// clang-format off
inline constexpr PrintErrorRow kPrintErrorRows[] = {
    {1, 11200, false}, {2, 11200, false}, {3, 11200, false}, {4, 11200, false}, {5, 11200, false},
    {6, 11200, false}, {7, 11201, false}, {8, 11200, false}, {9, 11200, false}, {10, 11200, false},
    {11, 11203, false}, {12, 11202, false}, {13, 11200, false}, {14, 11200, false}, {91, 11204, false},
    {92, 11205, false}, {93, 11205, false}, {94, 11205, false}, {100, 11206, false}, {101, 11207, false},
    {102, 11208, false}, {103, 11209, false}, {104, 11210, false}, {105, 11211, false}, {106, 11212, false},
    {107, 11213, false}, {109, 11215, false}, {110, 11216, false}, {111, 11217, false}, {112, 11218, false},
    {113, 11219, false}, {114, 11220, false}, {115, 11221, false}, {117, 11223, false}, {118, 11224, false},
    {119, 11225, false}, {120, 11226, false}, {121, 11227, false}, {122, 11228, false}, {123, 11229, false},
    {124, 11230, false}, {125, 11231, false}, {126, 11232, false}, {127, 11233, false}, {128, 11234, false},
    {129, 11235, false}, {130, 11236, false}, {131, 11237, false}, {132, 11238, false}, {133, 11239, false},
    {134, 11240, false}, {135, 11241, false}, {136, 11242, false}, {137, 11243, false}, {138, 11244, false},
    {140, 11246, false}, {141, 11249, false}, {142, 11250, false}, {143, 11251, false}, {144, 11252, false},
    {145, 10631, false}, {146, 11254, false}, {147, 11255, false}, {148, 11256, false}, {149, 11257, false},
    {150, 11258, false}, {151, 11259, false}, {152, 11260, true}, {153, 11261, true}, {154, 11262, true},
    {155, 11263, true}, {156, 11264, false}, {157, 11265, false}, {158, 11266, false}, {159, 11267, false},
    {160, 11268, false}, {161, 11269, false}, {162, 11270, false}, {163, 11271, false}, {164, 11272, false},
    {165, 11273, false}, {166, 11274, false}, {167, 11275, false}, {168, 11276, false}, {169, 11277, false},
    {170, 11278, false}, {171, 11279, false}, {172, 11280, false}, {173, 11375, false}, {174, 11376, false},
    {175, 11377, false}, {176, 11378, false}, {177, 11379, false}, {178, 11380, false}, {179, 11381, false},
    {180, 11382, false}, {181, 11383, false}, {182, 11384, false}, {183, 11385, false}, {184, 11386, false},
    {185, 11387, false}, {186, 11406, false}, {187, 11407, false}, {188, 11408, false}, {189, 11409, false},
    {190, 11410, false}, {191, 11411, false}, {192, 11413, false}, {193, 11414, false}, {194, 11450, false},
    {195, 11451, false}, {196, 11425, false}, {197, 11426, false}, {198, 11427, false}, {200, 11428, false},
    {203, 11432, false}, {204, 11433, false}, {205, 11434, false}, {206, 11435, false}, {207, 11282, false},
    {208, 11286, false}, {209, 11281, false}, {210, 11285, false}, {211, 11284, false}, {212, 11283, false},
    {213, 11289, false}, {214, 11288, false}, {215, 11287, false}, {218, 11447, false}, {219, 11436, false},
    {220, 11437, false}, {221, 11438, false}, {222, 11439, false}, {223, 11440, false}, {224, 11440, false},
    {225, 11441, false}, {226, 11442, false}, {228, 11443, false}, {230, 11444, false}, {231, 11445, false},
    {232, 11446, false}, {233, 11448, false}, {235, 11453, false}, {236, 11454, false}, {237, 11455, false},
    {238, 11456, false}, {239, 11457, false}, {240, 11458, false}, {241, 11547, false}, {242, 11548, false},
    {243, 14695, false}, {244, 14696, false}, {245, 14697, false}, {246, 14698, false}, {247, 14699, false},
    {248, 14700, false}, {249, 14701, false}, {250, 14702, false}, {251, 14703, false}, {252, 14704, false},
    {253, 14706, false}, {254, 14733, false}, {255, 14734, false}, {256, 14735, false}, {257, 14736, false},
    {258, 14737, false}, {259, 14738, false}, {260, 14739, false}, {261, 14746, false}, {262, 14747, false},
    {263, 14748, false}, {264, 14752, false}, {265, 14781, false}, {266, 14782, false}, {267, 14783, false},
    {268, 14784, false}, {269, 14785, false}, {270, 14786, false}, {271, 14787, false}, {272, 14788, false},
    {273, 14818, false}, {274, 14819, false}, {275, 14820, false}, {276, 14821, false}, {277, 14876, false},
    {278, 14877, false}, {279, 14878, false}, {280, 14884, false}, {281, 14885, false}, {282, 14890, false},
    {283, 14892, true}, {284, 15015, false}, {285, 15016, false}, {286, 15018, false}, {287, 15020, false},
    {288, 11585, false}, {289, 11587, false}, {290, 11589, false}, {291, 11591, false}, {292, 11488, false},
    {293, 11489, false}, {294, 11490, false}, {295, 11491, false}, {296, 11595, false}, {297, 11634, false},
    {298, 11635, false}, {299, 11636, false}, {300, 11637, false}, {301, 11638, false}, {302, 11492, false},
    {303, 11640, false}, {304, 11493, false}, {305, 11642, false}, {306, 11644, false}, {307, 11645, false},
    {308, 11647, false}, {309, 11649, false}, {310, 11650, false}, {311, 11651, false}, {312, 11652, false},
    {313, 11653, false}, {314, 11654, false}, {315, 11656, false}, {316, 11657, false}, {317, 11658, false},
    {318, 11494, false}, {319, 11596, false}, {320, 11597, false}, {321, 11598, false}, {322, 11659, false},
    {323, 11660, false}, {324, 11661, false}, {325, 11662, false}, {326, 11663, false}, {327, 11665, false},
    {328, 11710, false}, {329, 11711, false}, {330, 11712, false}, {331, 11713, false}, {332, 11714, false},
    {334, 11716, false}, {335, 11718, false}, {336, 11719, false}, {337, 15086, false}, {338, 15087, false},
    {339, 15088, false}, {340, 15089, false}, {341, 15090, false}, {343, 15119, false}, {344, 15120, false},
    {345, 15121, false}, {346, 15122, false}, {347, 15123, false}, {348, 15127, false}, {349, 15201, false},
    {350, 15202, false}, {352, 15232, false}, {353, 15233, false}, {354, 15234, false}, {355, 15235, false},
    {356, 15236, false}, {357, 15237, false}, {358, 15238, false}, {359, 15239, false}, {360, 15240, false},
    {361, 15241, false}, {362, 15242, false}, {363, 15243, false}, {364, 15244, false}, {365, 15289, false},
    {366, 15292, false}, {367, 15295, false}, {368, 15296, false}, {369, 15297, false}, {370, 15298, false},
    {371, 15299, false}, {372, 15301, false}, {373, 15302, false}, {374, 15304, false}, {375, 15311, false},
    {377, 15325, false}, {378, 15327, false}, {379, 15329, false}, {380, 15351, false}, {381, 15353, false},
    {382, 15355, false}, {383, 15357, false}, {384, 15435, false}, {385, 15437, false}, {386, 15438, false},
    {387, 15439, false}, {388, 15440, false}, {389, 15441, false}, {390, 15442, false}, {391, 15443, false},
    {395, 10191, false}, {396, 10193, false}, {397, 10195, false}, {398, 10197, false}, {399, 10199, false},
    {401, 10239, false},
};
// clang-format on
