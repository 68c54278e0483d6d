/*
 * Decides whether a staple, punch and fold choice fits on one sheet using three lookup tables, and
 * turns a choice into the picture ids of the finishing preview. Each pair is checked on its own;
 * IsCompatible needs all three, and PreviewLayers shows only the impossible layer when it fails.
 * The staple and punch picture ids depend on the fold: flat pictures for an unfolded sheet,
 * separate ones for the two Z-folds.
 */
#include "pages/job/FinishingRules.h"

#include "pages/job/FinishingTables.h"

namespace finishing {

namespace {

constexpr int kFoldColumns = 13;
constexpr int kStapleRows = 38;
constexpr int kPunchFoldRows = 5;
constexpr int kPunchColumns = 14;

// These folds skip both fold tables.
bool IsFlatFold(int fold) {
    return fold == 0 || fold == 9 || fold == 10;
}

} // namespace

bool IsPunchFoldCompatible(int punchPosition, int fold) {
    if (punchPosition == 0 || IsFlatFold(fold) || punchPosition < 0 || fold < 0)
        return true;
    if (punchPosition > kPunchFoldRows || fold >= kFoldColumns)
        return false;
    // Table rows start at punch position 1: punch 2 with fold 3 reads kPunchByFold[1][3].
    return kPunchByFold[punchPosition - 1][fold] != 0;
}

bool IsStapleFoldCompatible(int staple, int fold) {
    if (IsFlatFold(fold) || staple == 0 || staple < 0 || fold < 0)
        return true;
    if (staple >= kStapleRows || fold >= kFoldColumns)
        return false;
    // Rows are indexed by the staple value itself, so staples 1 to 37 have a row.
    return kStapleByFold[staple][fold] != 0;
}

bool IsStaplePunchCompatible(int staple, int punchPosition) {
    if (punchPosition == 0 || staple == 0 || staple < 0 || punchPosition < 0)
        return true;
    if (staple >= kStapleRows || punchPosition > kPunchColumns)
        return false;
    // Columns start at punch position 1, up to 14 of them.
    return kStapleByPunch[staple][punchPosition - 1] != 0;
}

bool IsCompatible(const Selection& s) {
    return IsPunchFoldCompatible(s.punchPosition, s.fold) && IsStapleFoldCompatible(s.staple, s.fold) &&
           IsStaplePunchCompatible(s.staple, s.punchPosition);
}

int FoldImageId(int fold) {
    switch (fold) {
    // Folds 1 and 11 share one picture; every fold not listed, the flat ones included, gets the
    // default.
    case 1:
    case 11:
        return 16108;
    case 2:
        return 16109;
    case 3:
        return 16110;
    case 4:
        return 16111;
    case 5:
        return 16115;
    case 6:
        return 16107;
    case 7:
        return 16114;
    case 8:
        return 16113;
    default:
        return 16112;
    }
}

namespace {

// The oriented staple positions are drawn as the places they name: 18-25 as 1-8, 26-29 as 10-13; the
// two saddle stitches 30 and 31 as 9.
int BaseStaple(int staple) {
    if (staple >= 18 && staple <= 25)
        return staple - 17;
    if (staple >= 26 && staple <= 29)
        return staple - 16;
    if (staple == 30 || staple == 31)
        return 9;
    return staple;
}

} // namespace

int StapleImageId(int staple) {
    // Slot 0 is never read, as base values below 1 return -1.
    static constexpr int kIds[18] = {-1,    16132, 16133, 16137, 16138, 16131, 16136, 16141, 16144,
                                     16128, 16129, 16134, 16139, 16142, 16130, 16135, 16140, 16143};
    const int base = BaseStaple(staple);
    // Staple 20 is drawn as base 3 and reads kIds[3]; staple 0 and staples 32 and up give no
    // layer.
    return base >= 1 && base <= 17 ? kIds[base] : -1;
}

int StapleImageIdForZFold(int staple, int fold) {
    static constexpr int kIds[18] = {-1, 16159, 16160, 16164, 16166, 16157, 16163, 16169, 16172,
                                     -1, 16173, 16161, 16167, 16170, 16174, 16162, 16168, 16171};
    if (staple == 30 || staple == 31)
        return -1;
    const int base = BaseStaple(staple);
    if (base < 1 || base > 17)
        return -1;
    // Two Z-fold pictures depend on the fold too: base 1 on fold 8 and base 4 on fold 7.
    if (base == 1 && fold == 8)
        return 16158;
    if (base == 4 && fold == 7)
        return 16202;
    return kIds[base];
}

namespace {

// Row of the punch tables: left, right, top, bottom (the portrait punches share their edge's row).
int PunchEdge(int punch) {
    // Punches 5 to 8, and any others outside these ranges, have no edge and so no picture.
    if (punch >= 1 && punch <= 4)
        return punch - 1;
    if (punch >= 9 && punch <= 12)
        return punch - 9;
    return -1;
}

int PunchId(const int (&ids)[4][3], int punch, int holes) {
    const int edge = PunchEdge(punch);
    // holes is a Holes value: punch 10 with kThreeHoles reads ids[1][2].
    if (edge < 0 || holes < 0 || holes > 2)
        return -1;
    return ids[edge][holes];
}

} // namespace

int PunchImageId(int punch, int holes) {
    static constexpr int kIds[4][3] = {
        {16127, 16117, 16116}, {16118, 16120, 16119}, {16121, 16123, 16122}, {16124, 16126, 16125}};
    return PunchId(kIds, punch, holes);
}

int PunchImageIdForZFold(int punch, int holes) {
    static constexpr int kIds[4][3] = {
        {16149, 16151, 16150}, {16152, 16154, 16153}, {16155, 16145, 16156}, {16146, 16148, 16147}};
    return PunchId(kIds, punch, holes);
}

std::vector<int> PreviewLayers(const Selection& s) {
    std::vector<int> layers{kSheetLayer};
    if (!IsCompatible(s)) {
        layers.push_back(kImpossibleLayer);
        return layers;
    }
    layers.push_back(FoldImageId(s.fold));
    int staple = -1, punch = -1;
    // Other folds show only the sheet and fold layers.
    if (s.fold == 0 || s.fold == -1) {
        staple = StapleImageId(s.staple);
        punch = PunchImageId(s.punch, s.holes);
    } else if (s.fold == 7 || s.fold == 8) {
        staple = StapleImageIdForZFold(s.staple, s.fold);
        punch = PunchImageIdForZFold(s.punch, s.holes);
    }
    for (int id : {staple, punch})
        if (id >= 0)
            layers.push_back(id);
    return layers;
}

} // namespace finishing
