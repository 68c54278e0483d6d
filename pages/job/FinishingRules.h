#pragma once
// Which staple positions, punch positions and folds go together on one sheet, and the layers of the
// finishing picture of the output and finishing page. Values are the option values of OUT_STPL,
// OUT_PNCH and OUT_FOLD; a punch is also known by its position in the punch box (1 left, 2 right,
// 3 top, 4 bottom, 5 mixed sizes, then the portrait punches). A negative value (an empty list) goes
// with everything.

#include <vector>

namespace finishing {

// No punch (position 0) and the flat folds 0, 9, 10 go with everything. A portrait punch (positions
// past the five of the table) goes with no other fold: only the five table rows name folds.
bool IsPunchFoldCompatible(int punchPosition, int fold);
bool IsStapleFoldCompatible(int staple, int fold);
bool IsStaplePunchCompatible(int staple, int punchPosition);

// Hole counts of OUT_PNCHL as the pictures use them.
enum Holes { kTwoHoles = 0, kFourHoles = 1, kThreeHoles = 2 };

struct Selection {
    int staple = 0;
    int punchPosition = 0;
    int punch = 0;
    int fold = 0;
    int holes = kTwoHoles;
};

bool IsCompatible(const Selection& s);

// Picture ids of the layers; -1 for no layer.
int FoldImageId(int fold);
int StapleImageId(int staple);                   // the sheet unfolded (fold 0 or -1)
int StapleImageIdForZFold(int staple, int fold); // Z-folds 7 and 8
int PunchImageId(int punch, int holes);
int PunchImageIdForZFold(int punch, int holes);

// The layers of the finishing picture in drawing order: the sheet, then the impossible-finishing
// layer alone, or the fold layer and the staple and punch layers that the fold shows.
std::vector<int> PreviewLayers(const Selection& s);

inline constexpr int kSheetLayer = 16080;
inline constexpr int kImpossibleLayer = 16201;

} // namespace finishing
