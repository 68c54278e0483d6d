/*
 * Draws the program's pictures when they are first asked for and hands them to the image registry
 * as PNG bytes. kPictures gives each id a size, a drawer and a variant. PicturePng looks an id up,
 * draws it once on a Canvas of that size, encodes it and keeps the bytes for the rest of the run
 * in a mutex-guarded map. RegisterPictures installs PicturePng as the module's image provider.
 * Program icons use the same cache under keys above the 32-bit id range, one per size in
 * kProgramIconSizes, while DrawPicture draws without touching the cache.
 */
#include "resources/VarnexPictures.h"

#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "platform/ui/gdi.h"
#include "resources/VarnexDialogs_About.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexPages_Clear.h"
#include "resources/VarnexPages_Color.h"
#include "resources/VarnexPages_Extra.h"
#include "resources/VarnexPages_PropInfo.h"
#include "resources/VarnexPages_TwoColorPressSim.h"
#include "resources/VarnexStrings.h"

#include <cstdint>
#include <map>
#include <mutex>

namespace varnex {

namespace pictures {

namespace {

// Every picture the program draws: id, width, height, drawer, variant, what it shows.
const PictureInfo kPictures[] = {
    // The program.
    {IDI_PROGRAM, 32, 32, DrawProgramIcon, 0,
     "the program's icon: fanned sheets on dark blue (all sizes: ProgramIconPng)"},
    {IDB_CALIBRATION_ICON, 16, 16, DrawInformationMark, 0, "calibration dialog: blue disc with a white i, magenta key"},

    // Option controls and message dialogs.
    {IDI_WARNING_MARK, 16, 16, DrawWarningMark, 0, "warning: yellow triangle with !, marks list rows"},
    {kIdiExclamation, 32, 32, DrawWarningMark, 0, "the exclamation icon of message dialogs: the warning at 32"},
    {IDB_FORCE_WRITE_ON, 15, 15, DrawForceWriteMark, 1, "force-write flag on: ticked box, blue key"},
    {IDB_FORCE_WRITE_OFF, 15, 15, DrawForceWriteMark, 0, "force-write flag off: empty box, blue key"},

    // The page list and the settings tree.
    {16052, 32, 16, DrawGroupTriangles, 0, "page list groups: triangle right (collapsed), down (expanded), red key"},
    {19001, 80, 16, DrawTreeStates, 0, "settings tree states: empty box, ticked box, three spares, red key"},
    {19110, 16, 16, DrawPageIcon, 0, "page icon: sheet with a blue band"},
    {19100, 16, 16, DrawPageIcon, 1, "page icon: sheet with a green band"},
    {19101, 16, 16, DrawPageIcon, 2, "page icon: sheet with a red band"},
    {19102, 16, 16, DrawPageIcon, 3, "page icon: sheet with a violet band"},
    {19103, 16, 16, DrawPageIcon, 4, "page icon: sheet with an orange band"},
    {19104, 16, 16, DrawPageIcon, 5, "page icon: sheet with a teal band"},
    {19105, 16, 16, DrawPageIcon, 0, "page icon: sheet with a blue band"},
    {19106, 16, 16, DrawPageIcon, 1, "page icon: sheet with a green band"},
    {19107, 16, 16, DrawPageIcon, 2, "page icon: sheet with a red band"},
    {19108, 16, 16, DrawPageIcon, 3, "page icon: sheet with a violet band"},
    {19109, 16, 16, DrawPageIcon, 4, "page icon: sheet with an orange band"},
    {19123, 16, 16, DrawPageIcon, 5, "page icon: sheet with a teal band"},
    {19111, 16, 16, DrawPageIcon, 0, "page icon: sheet with a blue band"},
    {19112, 16, 16, DrawPageIcon, 1, "page icon: sheet with a green band"},
    {16178, 16, 16, DrawPageIcon, 2, "page icon: sheet with a red band"},
    {19126, 16, 16, DrawPageIcon, 3, "page icon: sheet with a violet band"},
    {16177, 16, 16, DrawPageIcon, 4, "page icon: sheet with an orange band"},
    {16212, 16, 16, DrawPageIcon, 5, "page icon: sheet with a teal band"},
    {19113, 16, 16, DrawPageIcon, 6, "page icon of the settings tree's default entry: sheet with a grey band"},

    // Job information page.
    {IDI_JOB_HELD, 16, 16, DrawJobBadge, 0, "job held: blue badge with a bar"},
    {IDI_JOB_FLAG1, 16, 16, DrawJobBadge, 1, "job flag 1: green badge with an upright bar"},
    {IDI_JOB_FLAG2, 16, 16, DrawJobBadge, 2, "job flag 2: orange badge with a cross"},
    {IDI_JOB_FLAG5, 16, 16, DrawJobBadge, 3, "job flag 5: violet badge with a plus"},
    {IDI_JOB_FLAG3, 16, 16, DrawJobBadge, 4, "job flag 3: red badge with a bar"},
    {IDI_JOB_FLAG7, 16, 16, DrawJobBadge, 5, "job flag 7: teal badge with an upright bar"},
    {IDI_JOB_HEADER_A, 16, 16, DrawJobBadge, 6, "job header A: grey badge with a cross"},
    {IDI_JOB_HEADER_B, 16, 16, DrawJobBadge, 7, "job header B: yellow badge with a plus"},
    {IDI_JOB_FLAG8, 16, 16, DrawJobBadge, 8, "job flag 8: dark badge with a bar"},

    // Shared by the layout, booklet and finishing pages.
    {IDP_SHEET_PANEL, 280, 160, DrawSheetPanel, 0,
     "preview ground under booklet and finishing layers: pale framed panel"},
    {IDP_IMPOSSIBLE_FINISHING, 280, 160, DrawImpossibleFinishing, 0,
     "finishing that cannot be made: pale dashed sheet under a warning triangle"},
    {IDI_TRIM, 32, 32, DrawTrimIcon, 0,
     "trimming: booklet whose inner sheets stand out at the fore-edge, a dashed cut through them"},
    {IDI_SQUARE_BACK, 32, 32, DrawSquareBackIcon, 0, "square-back finishing: booklet with a flat spine (accent)"},

    // Colour page.
    {IDP_COLOR_PREVIEW, 156, 216, DrawColorPreview, 0,
     "brightness preview: page with a photograph (sun over two hills) and text lines, on the panel"},
    {IDI_SLIDER_DARKER, 24, 24, DrawBrightnessIcon, 0, "darker end of the brightness slider: dark sun, short rays"},
    {IDI_SLIDER_BRIGHTER, 24, 24, DrawBrightnessIcon, 1, "brighter end of the brightness slider: white sun, long rays"},
    // Colour detail pages.
    {16220, 90, 64, DrawCmykPrinter, 0, "CMYK simulation: printer with cyan, magenta, yellow and black bars"},
    {16195, 90, 64, DrawRgbPhoto, 0, "RGB preview: photograph of a person before sky, hills and sun"},
    {16192, 24, 24, DrawRgbSliderIcon, 0, "RGB brightness slider: half-dark sun"},
    {16193, 24, 24, DrawRgbSliderIcon, 1, "RGB contrast slider: disc half black, half white"},
    {16196, 24, 24, DrawRgbSliderIcon, 2, "RGB vividness slider: three coloured drops"},
    {16203, 24, 24, DrawRgbCorrectionIcon, kRgbUser, "RGB correction by a user setting: person before a sheet"},
    {16204, 24, 24, DrawRgbCorrectionIcon, kRgbAdobe, "RGB correction Adobe RGB: wide triangle of R, G and B"},
    {16205, 24, 24, DrawRgbCorrectionIcon, kRgbNone, "no RGB correction: three grey discs"},
    {16206, 24, 24, DrawRgbCorrectionIcon, kRgbOn, "RGB correction on: red, green and blue discs"},
    {16207, 24, 24, DrawRgbCorrectionIcon, kRgbSrgb, "RGB correction sRGB: small triangle of R, G and B"},
    {16208, 24, 24, DrawRgbCorrectionIcon, kRgbStandard, "photo type standard: framed photograph of a hill"},
    {16209, 24, 24, DrawRgbCorrectionIcon, kRgbSite, "photo type site photograph: camera"},
    {16210, 24, 24, DrawRgbCorrectionIcon, kRgbPortrait, "photo type portrait: head and shoulders"},
    {16211, 24, 24, DrawRgbCorrectionIcon, kRgbLandscape, "photo type landscape: sun over green hills"},
    // Two-colour press simulation page.
    {IDI_2CPS_ARROW, 16, 16, DrawPlateArrow, 0,
     "two-colour press simulation: green arrow right, from a plate to its text"},
    // Clear toner page.
    {IDI_CLEAR_WARNING, 32, 32, DrawWarningMark, 0, "clear toner page: the warning at 32 beside the use box"},

    // Mixed-size originals page.
    {17468, 156, 216, DrawMixedOriginals, 0,
     "mixed-size originals: a large page on its side over two half-size pages, on the preview panel"},

    // Inserted-paper page.
    {60049, 32, 32, DrawInsertedSheets, 0,
     "separator sheets: a job's stack with one accent sheet between the two sets"},
    {60050, 32, 32, DrawInsertedSheets, 1, "separator sheets by unit: accent sheets after every unit of the stack"},
    {19115, 32, 32, DrawInsertedSheets, 2, "sheet at the front of the job: accent sheet on top of the stack"},
    {19116, 32, 32, DrawInsertedSheets, 3, "sheet at the back of the job: accent sheet under the stack"},

    // Image quality page.
    {IDI_SHARPNESS_SOFTER, 24, 24, DrawSharpnessIcon, 0,
     "softer end of the sharpness slider: grey mountain with a halo"},
    {IDI_SHARPNESS_SHARPER, 24, 24, DrawSharpnessIcon, 1, "sharper end of the sharpness slider: crisp black mountain"},
    {IDI_GLOSS_NOTE, 16, 16, DrawWarningMark, 0, "marks the gloss note of the image quality page: the warning at 16"},
    // Repeat print page.
    {16105, 32, 32, DrawRepeatSheet, 0, "repeat print, one of each pair turned off: four upright copies"},
    {16175, 32, 32, DrawRepeatSheet, 1, "repeat print, one of each pair turned by 180 degrees: second column turned"},
    {16106, 32, 32, DrawRepeatSheet, 0, "repeat print, margins as given: four copies packed at the corner"},
    {16176, 32, 32, DrawRepeatSheet, 2, "repeat print, margins placed evenly: four copies with even gaps"},
    // Finishing preview of the output and finishing page: layers over the sheet panel.
    {16112, 280, 160, DrawFoldLayer, 0, "fold layer: flat sheet with text lines"},
    {16108, 280, 160, DrawFoldLayer, 1,
     "fold layer: half fold printed inside: blank sheet, fold across the middle, side view <"},
    {16109, 280, 160, DrawFoldLayer, 2,
     "fold layer: half fold printed outside: sheet with text, fold across the middle, side view <"},
    {16110, 280, 160, DrawFoldLayer, 3,
     "fold layer: letter fold printed inside: two fold lines, side view of the tucked third"},
    {16111, 280, 160, DrawFoldLayer, 4,
     "fold layer: letter fold printed outside: two fold lines, side view of the tucked third"},
    {16115, 280, 160, DrawFoldLayer, 5, "fold layer: accordion fold printed inside: two fold lines, side view Z"},
    {16107, 280, 160, DrawFoldLayer, 6, "fold layer: accordion fold printed outside: two fold lines, side view Z"},
    {16114, 280, 160, DrawFoldLayer, 7,
     "fold layer: Z-fold for binding at the right or top: folded-back half shaded on the left"},
    {16113, 280, 160, DrawFoldLayer, 8,
     "fold layer: Z-fold for binding at the left or bottom: folded-back half shaded on the right"},
    {16132, 280, 160, DrawStapleLayer, 1, "staple layer: one staple top left"},
    {16133, 280, 160, DrawStapleLayer, 2, "staple layer: one staple top right"},
    {16137, 280, 160, DrawStapleLayer, 3, "staple layer: one staple bottom left"},
    {16138, 280, 160, DrawStapleLayer, 4, "staple layer: one staple bottom right"},
    {16131, 280, 160, DrawStapleLayer, 5, "staple layer: two staples at the top"},
    {16136, 280, 160, DrawStapleLayer, 6, "staple layer: two staples at the bottom"},
    {16141, 280, 160, DrawStapleLayer, 7, "staple layer: two staples on the left"},
    {16144, 280, 160, DrawStapleLayer, 8, "staple layer: two staples on the right"},
    {16128, 280, 160, DrawStapleLayer, 9, "staple layer: saddle stitch: two staples on the middle line"},
    {16129, 280, 160, DrawStapleLayer, 10, "staple layer: one staple top centre"},
    {16134, 280, 160, DrawStapleLayer, 11, "staple layer: one staple bottom centre"},
    {16139, 280, 160, DrawStapleLayer, 12, "staple layer: one staple left centre"},
    {16142, 280, 160, DrawStapleLayer, 13, "staple layer: one staple right centre"},
    {16130, 280, 160, DrawStapleLayer, 14, "staple layer: four staples at the top"},
    {16135, 280, 160, DrawStapleLayer, 15, "staple layer: four staples at the bottom"},
    {16140, 280, 160, DrawStapleLayer, 16, "staple layer: four staples on the left"},
    {16143, 280, 160, DrawStapleLayer, 17, "staple layer: four staples on the right"},
    {16159, 280, 160, DrawStapleLayer, 1, "staple layer over a Z-fold (Z-fold 7): one staple top left"},
    {16158, 280, 160, DrawStapleLayer, 1, "staple layer over a Z-fold (Z-fold 8): one staple top left"},
    {16160, 280, 160, DrawStapleLayer, 2, "staple layer over a Z-fold: one staple top right"},
    {16164, 280, 160, DrawStapleLayer, 3, "staple layer over a Z-fold: one staple bottom left"},
    {16202, 280, 160, DrawStapleLayer, 4, "staple layer over a Z-fold (Z-fold 7): one staple bottom right"},
    {16166, 280, 160, DrawStapleLayer, 4, "staple layer over a Z-fold (Z-fold 8): one staple bottom right"},
    {16157, 280, 160, DrawStapleLayer, 5, "staple layer over a Z-fold: two staples at the top"},
    {16163, 280, 160, DrawStapleLayer, 6, "staple layer over a Z-fold: two staples at the bottom"},
    {16169, 280, 160, DrawStapleLayer, 7, "staple layer over a Z-fold: two staples on the left"},
    {16172, 280, 160, DrawStapleLayer, 8, "staple layer over a Z-fold: two staples on the right"},
    {16173, 280, 160, DrawStapleLayer, 10, "staple layer over a Z-fold: one staple top centre"},
    {16161, 280, 160, DrawStapleLayer, 11, "staple layer over a Z-fold: one staple bottom centre"},
    {16167, 280, 160, DrawStapleLayer, 12, "staple layer over a Z-fold: one staple left centre"},
    {16170, 280, 160, DrawStapleLayer, 13, "staple layer over a Z-fold: one staple right centre"},
    {16174, 280, 160, DrawStapleLayer, 14, "staple layer over a Z-fold: four staples at the top"},
    {16162, 280, 160, DrawStapleLayer, 15, "staple layer over a Z-fold: four staples at the bottom"},
    {16168, 280, 160, DrawStapleLayer, 16, "staple layer over a Z-fold: four staples on the left"},
    {16171, 280, 160, DrawStapleLayer, 17, "staple layer over a Z-fold: four staples on the right"},
    {16127, 280, 160, DrawPunchLayer, 2, "punch layer: 2 holes on the left edge"},
    {16117, 280, 160, DrawPunchLayer, 4, "punch layer: 4 holes on the left edge"},
    {16116, 280, 160, DrawPunchLayer, 3, "punch layer: 3 holes on the left edge"},
    {16118, 280, 160, DrawPunchLayer, 12, "punch layer: 2 holes on the right edge"},
    {16120, 280, 160, DrawPunchLayer, 14, "punch layer: 4 holes on the right edge"},
    {16119, 280, 160, DrawPunchLayer, 13, "punch layer: 3 holes on the right edge"},
    {16121, 280, 160, DrawPunchLayer, 22, "punch layer: 2 holes on the top edge"},
    {16123, 280, 160, DrawPunchLayer, 24, "punch layer: 4 holes on the top edge"},
    {16122, 280, 160, DrawPunchLayer, 23, "punch layer: 3 holes on the top edge"},
    {16124, 280, 160, DrawPunchLayer, 32, "punch layer: 2 holes on the bottom edge"},
    {16126, 280, 160, DrawPunchLayer, 34, "punch layer: 4 holes on the bottom edge"},
    {16125, 280, 160, DrawPunchLayer, 33, "punch layer: 3 holes on the bottom edge"},
    {16149, 280, 160, DrawPunchLayer, 2, "punch layer over a Z-fold: 2 holes on the left edge"},
    {16151, 280, 160, DrawPunchLayer, 4, "punch layer over a Z-fold: 4 holes on the left edge"},
    {16150, 280, 160, DrawPunchLayer, 3, "punch layer over a Z-fold: 3 holes on the left edge"},
    {16152, 280, 160, DrawPunchLayer, 12, "punch layer over a Z-fold: 2 holes on the right edge"},
    {16154, 280, 160, DrawPunchLayer, 14, "punch layer over a Z-fold: 4 holes on the right edge"},
    {16153, 280, 160, DrawPunchLayer, 13, "punch layer over a Z-fold: 3 holes on the right edge"},
    {16155, 280, 160, DrawPunchLayer, 22, "punch layer over a Z-fold: 2 holes on the top edge"},
    {16145, 280, 160, DrawPunchLayer, 24, "punch layer over a Z-fold: 4 holes on the top edge"},
    {16156, 280, 160, DrawPunchLayer, 23, "punch layer over a Z-fold: 3 holes on the top edge"},
    {16146, 280, 160, DrawPunchLayer, 32, "punch layer over a Z-fold: 2 holes on the bottom edge"},
    {16148, 280, 160, DrawPunchLayer, 34, "punch layer over a Z-fold: 4 holes on the bottom edge"},
    {16147, 280, 160, DrawPunchLayer, 33, "punch layer over a Z-fold: 3 holes on the bottom edge"},
    // One-bit TIFF basic page: the ends of the density slider.
    {19124, 24, 24, DrawDensityIcon, 0, "lighter end of the density slider: pale drop of toner"},
    {19125, 24, 24, DrawDensityIcon, 1, "darker end of the density slider: full drop of toner"},
    // Print position pages.
    {16200, 84, 112, DrawPositionSheet, 0, "print position from the paper: blank sheet, axes marked - and +"},
    {16199, 84, 112, DrawPositionSheet, 1, "print position from the document: page with a letter, axes marked - and +"},
    {16219, 84, 112, DrawPositionSheet, 2, "one-bit print position: blank sheet, axes from its corner marked + only"},
    {16198, 24, 24, DrawExitArrow, 0, "the paper's exit direction: arrow pointing up"},
    // Imposition page.
    {16078, 64, 64, DrawImposedSheet, 1, "imposed sheet of four pages, upper two turned, page numbers at their feet"},
    {16079, 64, 64, DrawImposedSheet, 0, "imposed sheet of four pages, upper two turned, without page numbers"},
    // Booklet page.
    {16081, 280, 160, DrawBookletPreview, 2020, "booklet preview: left binding, one booklet, folded, booklet order"},
    {16082, 280, 160, DrawBookletPreview, 2021, "booklet preview: left binding, one booklet, folded, catalogue order"},
    {16083, 280, 160, DrawBookletPreview, 2000,
     "booklet preview: left binding, one booklet, flat sheets, booklet order"},
    {16084, 280, 160, DrawBookletPreview, 2001,
     "booklet preview: left binding, one booklet, flat sheets, catalogue order"},
    {16085, 280, 160, DrawBookletPreview, 2010,
     "booklet preview: left binding, one booklet, saddle-stitched, booklet order"},
    {16086, 280, 160, DrawBookletPreview, 2011,
     "booklet preview: left binding, one booklet, saddle-stitched, catalogue order"},
    {16087, 280, 160, DrawBookletPreview, 2120, "booklet preview: left binding, two subsets, folded, booklet order"},
    {16088, 280, 160, DrawBookletPreview, 2121, "booklet preview: left binding, two subsets, folded, catalogue order"},
    {16089, 280, 160, DrawBookletPreview, 2100,
     "booklet preview: left binding, two subsets, flat sheets, booklet order"},
    {16090, 280, 160, DrawBookletPreview, 2101,
     "booklet preview: left binding, two subsets, flat sheets, catalogue order"},
    {16091, 280, 160, DrawBookletPreview, 2110,
     "booklet preview: left binding, two subsets, saddle-stitched, booklet order"},
    {16092, 280, 160, DrawBookletPreview, 2111,
     "booklet preview: left binding, two subsets, saddle-stitched, catalogue order"},
    {16093, 280, 160, DrawBookletPreview, 1020, "booklet preview: right binding, one booklet, folded, booklet order"},
    {16094, 280, 160, DrawBookletPreview, 1021, "booklet preview: right binding, one booklet, folded, catalogue order"},
    {16095, 280, 160, DrawBookletPreview, 1000,
     "booklet preview: right binding, one booklet, flat sheets, booklet order"},
    {16096, 280, 160, DrawBookletPreview, 1001,
     "booklet preview: right binding, one booklet, flat sheets, catalogue order"},
    {16097, 280, 160, DrawBookletPreview, 1010,
     "booklet preview: right binding, one booklet, saddle-stitched, booklet order"},
    {16098, 280, 160, DrawBookletPreview, 1011,
     "booklet preview: right binding, one booklet, saddle-stitched, catalogue order"},
    {16099, 280, 160, DrawBookletPreview, 1120, "booklet preview: right binding, two subsets, folded, booklet order"},
    {16100, 280, 160, DrawBookletPreview, 1121, "booklet preview: right binding, two subsets, folded, catalogue order"},
    {16101, 280, 160, DrawBookletPreview, 1100,
     "booklet preview: right binding, two subsets, flat sheets, booklet order"},
    {16102, 280, 160, DrawBookletPreview, 1101,
     "booklet preview: right binding, two subsets, flat sheets, catalogue order"},
    {16103, 280, 160, DrawBookletPreview, 1110,
     "booklet preview: right binding, two subsets, saddle-stitched, booklet order"},
    {16104, 280, 160, DrawBookletPreview, 1111,
     "booklet preview: right binding, two subsets, saddle-stitched, catalogue order"},
    {16197, 55, 20, DrawCataloguePicture, 0, "catalogue printing: two sheets with pages 1 2 and 3 4"},
    // Special pages page and its editor.
    {19117, 32, 32, DrawSpecialPageIcon, 0, "front cover: stack of sheets, the front one in the accent colour"},
    {19119, 32, 32, DrawSpecialPageIcon, 1, "back cover: stack of sheets, the back one in the accent colour"},
    {19120, 32, 32, DrawSpecialPageIcon, 2, "slip sheets: stack of sheets, one inside in the accent colour"},
    {16072, 32, 32, DrawSpecialPageIcon, 3, "editor tool bar, add a slip sheet: the slip-sheet stack with a plus"},
    {16076, 32, 32, DrawSpecialPageIcon, 4, "editor tool bar, add an exception page: page with a band, plus"},
    {16077, 32, 32, DrawSpecialPageIcon, 5, "editor tool bar, edit: page under a pencil"},
    {16179, 32, 32, DrawSpecialPageIcon, 6, "editor tool bar, delete: page under a cross"},
    {16075, 32, 32, DrawSpecialPageIcon, 7, "editor tool bar, delete all: stack of sheets under a cross"},
};

// The only sizes ProgramIconPng draws. For example, 48 gives a 48 x 48 icon, and 24 gives the
// empty vector. The table's IDI_PROGRAM entry is cached under its id, while ProgramIconPng(32) is
// cached under 2^32 + 32, so the two draw and keep separate bytes.
constexpr int kProgramIconSizes[] = {16, 32, 48, 256};

// Encoded pictures by key, never freed: the image registry points into them. A key is a picture's id,
// or the size of a program icon above the id range.
struct Kept {
    // Held for the whole of a lookup, draw and encode. So two threads asking for the same key draw
    // it only once, and a thread asking for any other key waits until the draw in progress ends.
    std::mutex mutex;
    // Keys are a picture id (a UINT, so below 2^32) or 2^32 plus an icon size, so the two kinds
    // never collide. Entries are never erased, and inserting into a std::map does not move
    // existing nodes. That keeps every returned reference, and every data pointer taken from it,
    // valid.
    std::map<std::uint64_t, std::vector<unsigned char>> bytes;
};

// Allocated on first call and never deleted, so no static destructor runs on the map. Pointers
// handed to the image registry therefore stay valid even while the program exits. Initialisation
// of the function-local static is thread-safe under C++11.
Kept& KeptPictures() {
    static Kept* kept = new Kept;
    return *kept;
}

// Returns the cached encoding for key, drawing it first if needed. The draw runs on a fresh width
// x height Canvas with the given variant, and the result is encoded in place into the map's
// vector.
const std::vector<unsigned char>& KeptPng(std::uint64_t key, Drawer draw, int width, int height, int variant) {
    Kept& kept = KeptPictures();
    std::lock_guard lock(kept.mutex);
    // operator[] inserts an empty vector the first time a key is seen. An empty vector is how a
    // not-yet-drawn picture is recognised.
    std::vector<unsigned char>& png = kept.bytes[key];
    // Only the first request for a key reaches the drawer; later ones return the stored bytes at
    // once.
    if (png.empty()) {
        Canvas canvas(width, height);
        // The variant picks between the drawings one drawer can make. For example, DrawPageIcon
        // with 3 gives the violet band, and DrawStapleLayer with 9 gives the saddle stitch.
        draw(canvas, variant);
        // Writes straight into the map's vector, so the encoding is stored without a further copy.
        canvas.Encode(png);
    }
    // The reference points into the map and outlives the lock, since entries are neither removed
    // nor moved.
    return png;
}

} // namespace

// A span over the static table, valid for the life of the program, in table order.
std::span<const PictureInfo> PictureTable() {
    return kPictures;
}

// Linear search in table order. With about two hundred entries each lookup is a scan, but results
// for PicturePng are cached after the first draw.
const PictureInfo* FindPicture(UINT id) {
    // The first entry whose id matches wins, so on a repeated id only the first entry would ever
    // be used.
    for (const PictureInfo& info : kPictures)
        if (info.id == id)
            return &info;
    // No entry has this id. PicturePng turns this into empty bytes.
    return nullptr;
}

// Draws afresh on every call and returns the canvas by value; nothing is cached and the mutex is
// not taken.
Canvas DrawPicture(const PictureInfo& info) {
    Canvas canvas(info.width, info.height);
    // Same drawer and variant as the cached path, so this canvas matches the bytes PicturePng
    // encodes for the same entry.
    info.draw(canvas, info.variant);
    return canvas;
}

// Returns the PNG bytes for a table id, or an empty vector for an id not in kPictures.
const std::vector<unsigned char>& PicturePng(UINT id) {
    // A static empty vector, so a reference can be returned for unknown ids without allocating.
    static const std::vector<unsigned char> kNone;
    const PictureInfo* info = FindPicture(id);
    if (!info)
        return kNone;
    // The id is widened to a 64-bit key that stays below 2^32, which keeps it apart from the
    // program-icon keys.
    return KeptPng(id, info->draw, info->width, info->height, info->variant);
}

} // namespace pictures

// Each picture is drawn when it is first shown, not all at the start: most windows show few of them.
void RegisterPictures() {
    // The provider is called with an id each time the registry needs an image; drawing happens
    // inside that call on the first request.
    hv::SetImageProvider(kModuleName, [](UINT id) {
        const std::vector<unsigned char>& png = pictures::PicturePng(id);
        // Empty bytes become a null data pointer with size 0. For example, an id missing from
        // kPictures yields {id, nullptr, 0}. Otherwise the pointer refers to the kept bytes, which
        // are never freed.
        return hv::ImageResource{id, png.empty() ? nullptr : png.data(), png.size()};
    });
    hv::ui::AddImageModule(kModuleName);
}

// A span over the four sizes ProgramIconPng accepts, in ascending order.
std::span<const int> ProgramIconSizes() {
    return pictures::kProgramIconSizes;
}

// Accepts only sizes listed in kProgramIconSizes. Each is drawn once, square, with variant 0,
// under the key 2^32 + size. For example, 48 gives 4294967296 + 48 = 4294967344, above any UINT
// id, so it never collides with PicturePng's keys.
const std::vector<unsigned char>& ProgramIconPng(int size) {
    static const std::vector<unsigned char> kNone;
    for (int s : pictures::kProgramIconSizes)
        if (s == size)
            return pictures::KeptPng((std::uint64_t(1) << 32) + std::uint64_t(size), pictures::DrawProgramIcon, size,
                                     size, 0);
    // An unlisted size, such as 24 or 0, returns the static empty vector and draws nothing.
    return kNone;
}

} // namespace varnex
