#pragma once
// The program's pictures and icons (module "HV_Varnex"): one table of every picture that the program
// draws for itself, with its id, size and what it shows, and their registration. Each picture is drawn
// once by code on a PictureCanvas, encoded once as PNG and the bytes kept for the program's life.
//
// How to add a picture (a preview layer, an icon of a page ...):
// 1. Write its drawer in a file of its group, resources/VarnexPictures_<Group>.cpp, with the canvas, the
//    palette and the stroke widths of resources/PictureCanvas.h. The canvas arrives at the table's size
//    with a see-through ground; a layer drawn over another picture keeps that ground, a panel fills it.
//    One drawer may draw a family of pictures told apart by its variant:
//
//        void DrawPunchLayer(Canvas& c, int holes) {
//            const int w = Stroke(std::min(c.Width(), c.Height()));
//            for (int i = 0; i < holes; ++i)
//                c.FillCircle({40.5, 50.5 + 20 * i}, 4, colour::kAccent);
//            c.Ring({40.5, 50.5}, 4, w, colour::kOutline);
//        }
//
// 2. Declare the drawer below, under its group.
// 3. Add one row to kPictures in resources/VarnexPictures.cpp:
//        {16116, 280, 160, DrawPunchLayer, 3, "punch layer: three holes on the left edge"},
// That is all: RegisterPictures() (which the controls and the pages' resources run) registers the
// picture under its id, and the tests of tests/resources check that every row draws at its size and
// put it on the contact sheet (build/pictures_contact_sheet.png), to be looked at at its real size.

#include "platform/base/wintypes.h"
#include "resources/PictureCanvas.h"

#include <span>
#include <vector>

namespace varnex {

enum SharedPictureId : UINT {
    IDP_SHEET_PANEL = 16080,          // 280 x 160: ground of the booklet and the finishing previews
    IDP_IMPOSSIBLE_FINISHING = 16201, // 280 x 160: layer of a combination that cannot be finished
    IDI_TRIM = 16213,                 // 32 x 32: trimming
    IDI_SQUARE_BACK = 16214,          // 32 x 32: square-back finishing
};

// Where the previews of the finishing page and of the booklet page stand a single upright sheet on
// the sheet panel: layers that mark such a sheet (folds, staples, punch holes) use this box.
inline constexpr double kPanelSheetLeft = 94, kPanelSheetTop = 14, kPanelSheetWidth = 92, kPanelSheetHeight = 130;

// Registers every picture of the table under "HV_Varnex" and makes the module's images known to image
// lists and icons. Safe to call again; a picture registered under the same id before keeps its place.
void RegisterPictures();

// The program's icon, drawn at each of these sizes (the table holds IDI_PROGRAM at 32 x 32, the size
// of an icon in a dialog). The bytes of each size live for the program's life; empty for another size.
std::span<const int> ProgramIconSizes();
const std::vector<unsigned char>& ProgramIconPng(int size);

namespace pictures {

using Drawer = void (*)(Canvas& canvas, int variant);

struct PictureInfo {
    UINT id;
    int width;
    int height;
    Drawer draw;
    int variant;
    const char* meaning;
};

// Every row of the table, in table order.
std::span<const PictureInfo> PictureTable();
const PictureInfo* FindPicture(UINT id);
// The picture of a row drawn on a fresh canvas of its size.
Canvas DrawPicture(const PictureInfo& info);
// The PNG bytes of a picture of the table, drawn and encoded on first use and kept for the program's
// life; empty for an id that the table does not hold.
const std::vector<unsigned char>& PicturePng(UINT id);

// Drawers, by group.

// Marks of the option controls, the page list, the settings tree and the job information page
// (VarnexPictures_Marks.cpp).
void DrawWarningMark(Canvas& c, int);       // yellow triangle with "!", any square size
void DrawForceWriteMark(Canvas& c, int on); // 15 x 15 box on the blue key, ticked when on
void DrawGroupTriangles(Canvas& c, int);    // 32 x 16 strip: collapsed, expanded
void DrawPageIcon(Canvas& c, int band);     // 16 x 16 page with a band of colour number band (0-6)
void DrawTreeStates(Canvas& c, int);        // 80 x 16 strip of the settings tree's state boxes
void DrawJobBadge(Canvas& c, int badge);    // 16 x 16 badge number badge (0-8) of the job information page
void DrawInformationMark(Canvas& c, int);   // 16 x 16 blue "i" on the magenta key

// Pictures that several pages share (VarnexPictures_Shared.cpp).
void DrawSheetPanel(Canvas& c, int);          // ground of the previews
void DrawImpossibleFinishing(Canvas& c, int); // a sheet under a warning triangle
void DrawTrimIcon(Canvas& c, int);            // booklet and its cutting line
void DrawSquareBackIcon(Canvas& c, int);      // booklet with a square spine
void DrawProgramIcon(Canvas& c, int);         // the program's icon, any square size

// Pictures of the colour pages (VarnexPictures_Color.cpp).
void DrawColorPreview(Canvas& c, int);            // the brightness preview: a page with a photograph
void DrawBrightnessIcon(Canvas& c, int brighter); // the ends of the brightness slider: a sun
// Layers of the finishing preview and the density slider's ends (VarnexPictures_Finishing.cpp).
void DrawFoldLayer(Canvas& c, int fold);     // 280 x 160: the sheet, its fold lines and a side view
void DrawStapleLayer(Canvas& c, int staple); // 280 x 160: staples of an OUT_STPL position (1-17)
void DrawPunchLayer(Canvas& c, int variant); // 280 x 160: edge * 10 + holes (left, right, top, bottom)
void DrawDensityIcon(Canvas& c, int darker); // a drop of toner, pale or full
void DrawPlateArrow(Canvas& c, int);         // 16 x 16 green arrow pointing right

// Illustrations of the paper pages (VarnexPictures_Paper.cpp).
// 32 x 32 stack of a job's sheets from the side, inserted sheets in the accent colour: 0 between the sets,
// 1 after every unit, 2 at the front, 3 at the back.
void DrawInsertedSheets(Canvas& c, int variant);
// 156 x 216 preview panel of mixed-size originals: a large page lying on its side over two half-size pages.
void DrawMixedOriginals(Canvas& c, int);

void DrawSharpnessIcon(Canvas& c, int sharper); // the ends of the sharpness slider: a mountain, soft or crisp
// Pictures of the colour detail pages (VarnexPictures_ColorDetail.cpp).
void DrawCmykPrinter(Canvas& c, int);         // 90 x 64: a printer with cyan, magenta, yellow and black bars
void DrawRgbPhoto(Canvas& c, int);            // 90 x 64: a photograph of a person before a landscape
void DrawRgbCorrectionIcon(Canvas& c, int v); // 24 x 24 icons of the RGB corrections (RgbIcon)
void DrawRgbSliderIcon(Canvas& c, int v);     // 24 x 24 left ends of the RGB sliders (brightness, contrast, vividness)
enum RgbIcon { kRgbUser, kRgbAdobe, kRgbNone, kRgbOn, kRgbSrgb, kRgbStandard, kRgbSite, kRgbPortrait, kRgbLandscape };
void DrawPlateArrow(Canvas& c, int);            // 16 x 16 green arrow pointing right
void DrawSharpnessIcon(Canvas& c, int sharper); // the ends of the sharpness slider: a mountain, soft or crisp
// Illustrations of the repeat print page (VarnexPictures_Repeat.cpp).
void DrawRepeatSheet(Canvas& c, int variant); // 32 x 32 sheet with four copies: 0 upright, 1 turned, 2 spread
// Pictures of the print position pages (VarnexPictures_PrintPosition.cpp).
void DrawPositionSheet(Canvas& c, int variant); // sheet and shift axes: 0 blank, 1 a page with a letter, 2 "+" only
void DrawExitArrow(Canvas& c, int);             // the paper's exit direction: an arrow pointing up
// Illustrations of the imposition page (VarnexPictures_Imposition.cpp).
void DrawImposedSheet(Canvas& c, int numbered); // 64 x 64 sheet with four pages, the upper two turned
// Previews of the booklet page (VarnexPictures_Booklet.cpp).
// 280 x 160 layer over the sheet panel; variant: side x 1000 + subsets x 100 + finishing x 10 + catalogue.
void DrawBookletPreview(Canvas& c, int variant);
void DrawCataloguePicture(Canvas& c, int); // 55 x 20: two sheets with consecutive pages
// Icons of the special pages page and tool-bar images of its editor (VarnexPictures_Special.cpp).
void DrawSpecialPageIcon(Canvas& c, int variant); // 32 x 32: covers, slip sheets, the editor's commands

} // namespace pictures

} // namespace varnex
