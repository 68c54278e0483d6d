/*
 * Checks the program's picture resources and the canvas that draws them. The fixture tests
 * register the picture table, load pictures by module and id, and compare sizes, the addresses of
 * encoded bytes, and a hash over every pixel. The image registry is cleared before and after each
 * of them, so registrations don't leak between tests. The PictureCanvas tests draw on small
 * canvases and read single pixels, covering exact rectangle operations, anti-aliased shapes,
 * blending over a ground, dashes, arrows, polylines, the digit font and the stroke width for each
 * size.
 */
#include "platform/base/images.h"
#include "platform/ui/commctrl.h"
#include "resources/PictureCanvas.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexPictures.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

namespace {

using varnex::pictures::Canvas;
using varnex::pictures::Colour;
namespace colour = varnex::pictures::colour;

// Colours are ARGB, with alpha in the top byte; this one is opaque red.
constexpr Colour kRed = 0xFFFF0000;

// 0 is fully see-through, 255 solid.
unsigned Alpha(Colour c) {
    return c >> 24;
}

// 64-bit FNV-1a over each pixel's four bytes, lowest byte first. A change to any channel of any
// pixel changes the value.
std::uint64_t PixelHash(const hv::Image& image) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::uint32_t p : image.pixels)
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (p >> shift) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    return h;
}

// The registry is process-wide, so clearing it at both ends keeps each test's registrations its
// own.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override { hv::ClearImagesForTesting(); }
    void TearDown() override { hv::ClearImagesForTesting(); }
};

} // namespace

// Each table row needs a unique id and a non-empty meaning, and must decode at the row's width and
// height through both the PNG loader and LoadResourceImage.
TEST_F(Pictures, EveryRowOfTheTableIsRegisteredDecodesAndHasItsSize) {
    varnex::RegisterPictures();
    std::set<UINT> ids;
    for (const auto& info : varnex::pictures::PictureTable()) {
        SCOPED_TRACE(info.id);
        EXPECT_TRUE(ids.insert(info.id).second) << "a second row for the id";
        EXPECT_NE(std::string(info.meaning), "");
        hv::Image image;
        ASSERT_TRUE(hv::LoadPngResource(varnex::kModuleName, info.id, image));
        EXPECT_EQ(image.width, info.width);
        EXPECT_EQ(image.height, info.height);
        // Image lists reach the pictures by id too.
        hv::Image viaLists;
        EXPECT_TRUE(hv::ui::LoadResourceImage(info.id, viaLists));
    }
    // These ids must be among the table's rows, whatever else the table holds.
    for (UINT shared : {16080u, 16201u, 16213u, 16214u, 528u})
        EXPECT_TRUE(ids.count(shared)) << shared;
}

// The registry's pointer equals PicturePng's, and registering again after a clear yields the same
// pointer. The PNG bytes are therefore encoded once and outlive any registry entry. An id not in
// the table gives an empty vector.
TEST_F(Pictures, EachPictureIsEncodedOnceAndItsBytesOutliveTheRegistry) {
    varnex::RegisterPictures();
    const unsigned char* first = hv::FindImageResource(varnex::kModuleName, varnex::IDI_TRIM).data;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, varnex::pictures::PicturePng(varnex::IDI_TRIM).data());
    hv::ClearImagesForTesting();
    varnex::RegisterPictures();
    EXPECT_EQ(hv::FindImageResource(varnex::kModuleName, varnex::IDI_TRIM).data, first);
    EXPECT_TRUE(varnex::pictures::PicturePng(99999).empty());
}

TEST_F(Pictures, APictureRegisteredBeforeUnderTheSameIdKeepsItsPlace) {
    static const unsigned char kOwn[] = {1, 2, 3};
    // The three bytes are never decoded; they serve only as an address that
    // RegisterControlResources must leave in place.
    hv::RegisterImageResource(varnex::kModuleName, varnex::IDI_WARNING_MARK, kOwn, sizeof kOwn);
    varnex::RegisterControlResources();
    EXPECT_EQ(hv::FindImageResource(varnex::kModuleName, varnex::IDI_WARNING_MARK).data, kOwn);
}

// The marks as the option controls, the page list, the settings tree, the job information page and
// the calibration dialog drew them before they moved onto the canvas. Change a value only together
// with a picture that is meant to look different.
TEST_F(Pictures, TheOlderMarksKeepEveryPixel) {
    // Pairs of picture id and expected PixelHash. Ids that share a value draw identical pixels.
    const struct {
        UINT id;
        std::uint64_t hash;
    } kMarks[] = {
        {1009, 0x2e8a3e1f395f7b7eULL},  {16047, 0xb2e88d72fd498605ULL}, {16050, 0x2a9318b578dcbcd5ULL},
        {16052, 0x6109a85c79c8cca5ULL}, {16177, 0x6bc3e143f7d05605ULL}, {16178, 0xe767d1fadd20ecc5ULL},
        {16212, 0xfdd0392e0c4dbd05ULL}, {16216, 0xae94a9fddc7f0735ULL}, {16217, 0x18e72f4c2c7d213dULL},
        {16218, 0x126b564e4f95ca4dULL}, {16221, 0x83d5c9af7d56fc45ULL}, {19001, 0x794627b2fee9b3adULL},
        {19002, 0xc4650adfb55dea01ULL}, {19003, 0x5a079043c2aca361ULL}, {19004, 0x208a4fe44cafc325ULL},
        {19005, 0x5886ff9b19edd605ULL}, {19007, 0xe065573f3ee3a74dULL}, {19100, 0xb3a50a974deb4845ULL},
        {19101, 0xe767d1fadd20ecc5ULL}, {19102, 0xc4ad23fb492f4545ULL}, {19103, 0x6bc3e143f7d05605ULL},
        {19104, 0xfdd0392e0c4dbd05ULL}, {19105, 0x57c292728d1a5d05ULL}, {19106, 0xb3a50a974deb4845ULL},
        {19107, 0xe767d1fadd20ecc5ULL}, {19108, 0xc4ad23fb492f4545ULL}, {19109, 0x6bc3e143f7d05605ULL},
        {19110, 0x57c292728d1a5d05ULL}, {19111, 0x57c292728d1a5d05ULL}, {19112, 0xb3a50a974deb4845ULL},
        {19113, 0x01e8fe9575d4bb05ULL}, {19121, 0x91f4f8125054c871ULL}, {19123, 0xfdd0392e0c4dbd05ULL},
        {19126, 0xc4ad23fb492f4545ULL}, {32515, 0x736c9db7a8383cb5ULL},
    };
    varnex::RegisterPictures();
    for (const auto& mark : kMarks) {
        hv::Image image;
        ASSERT_TRUE(hv::LoadPngResource(varnex::kModuleName, mark.id, image)) << mark.id;
        EXPECT_EQ(PixelHash(image), mark.hash) << mark.id;
    }
}

// Layers and icons stand on the page's colour, and nothing of the new ones runs off their edge; the
// preview's ground covers all of it.
TEST_F(Pictures, SeeThroughGroundWhereAPictureStandsOnThePage) {
    // Opaque: every border pixel must have alpha 255. Clear: every border pixel must have alpha 0.
    // ClearCorners: only the four corner pixels must be 0.
    enum Ground { Opaque, Clear, ClearCorners };
    const struct {
        UINT id;
        Ground ground;
    } kCases[] = {
        {varnex::IDP_SHEET_PANEL, Opaque}, {varnex::IDP_IMPOSSIBLE_FINISHING, Clear}, {varnex::IDI_TRIM, Clear},
        {varnex::IDI_SQUARE_BACK, Clear},  {varnex::IDI_WARNING_MARK, ClearCorners}, // its base touches the left edge,
                                                                                     // as it always did
    };
    for (const auto& c : kCases) {
        // FindPicture's result is dereferenced unchecked, so each id listed must be in the table.
        const Canvas canvas = varnex::pictures::DrawPicture(*varnex::pictures::FindPicture(c.id));
        const int w = canvas.Width(), h = canvas.Height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
                const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                if (c.ground == ClearCorners ? corner : edge) {
                    EXPECT_EQ(Alpha(canvas.At(x, y)), c.ground == Opaque ? 255u : 0u)
                        << c.id << " at " << x << "," << y;
                }
            }
        // A picture that is see-through everywhere would pass the border checks, so at least one
        // pixel must be fully solid.
        unsigned seen = 0;
        for (Colour p : canvas.Image().pixels)
            seen = std::max(seen, Alpha(p));
        EXPECT_EQ(seen, 255u) << c.id << " draws something solid";
    }
}

TEST_F(Pictures, TheProgramIconComesInEachOfItsSizes) {
    // Each size decodes as a square whose corner pixel is see-through and whose centre is solid. A
    // second call must return the same buffer, and 20, not being a size, gives an empty vector.
    ASSERT_EQ(varnex::ProgramIconSizes().size(), 4u);
    for (int size : varnex::ProgramIconSizes()) {
        const std::vector<unsigned char>& png = varnex::ProgramIconPng(size);
        hv::Image image;
        ASSERT_TRUE(hv::DecodePng(png.data(), png.size(), image)) << size;
        EXPECT_EQ(image.width, size);
        EXPECT_EQ(image.height, size);
        EXPECT_EQ(Alpha(image.At(0, 0)), 0u) << "rounded corner, see-through";
        EXPECT_EQ(Alpha(image.At(size / 2, size / 2)), 255u);
        EXPECT_EQ(varnex::ProgramIconPng(size).data(), png.data()) << "kept, not drawn again";
    }
    EXPECT_TRUE(varnex::ProgramIconPng(20).empty());
}

TEST(PictureCanvas, ExactOperationsReplacePixelsAndStayInside) {
    // The ground is 0x80000000. FillRect(-2,-2,4,4) spans -2..1 on each axis, so only pixels 0..1
    // are painted. FrameRect(2,1,4,4) draws the one-pixel border of x 2..5, y 1..4. Set at x 99
    // writes nothing.
    Canvas c(6, 5, 0x80000000);
    c.FillRect(-2, -2, 4, 4, kRed); // cut at the corner
    c.FrameRect(2, 1, 4, 4, colour::kOutline);
    c.Set(99, 0, kRed);
    EXPECT_EQ(c.At(0, 0), kRed);
    EXPECT_EQ(c.At(1, 1), kRed);
    EXPECT_EQ(c.At(2, 2), colour::kOutline);
    EXPECT_EQ(c.At(3, 2), 0x80000000u) << "inside of the frame untouched";
    EXPECT_EQ(c.At(5, 4), colour::kOutline);
    EXPECT_EQ(c.At(0, 4), 0x80000000u);
}

TEST(PictureCanvas, SmoothShapesCoverWholePixelsInsideAndPartOfEdgePixels) {
    Canvas c(10, 10);
    // Edges on whole numbers cover whole pixels, so columns 2..5 are solid and row 6 is empty. The
    // right edge at 6.5 covers half of column 6, giving alpha about 127.5.
    c.FillPolygon({{2, 2}, {6.5, 2}, {6.5, 6}, {2, 6}}, kRed);
    EXPECT_EQ(c.At(2, 2), kRed);
    EXPECT_EQ(c.At(5, 5), kRed);
    EXPECT_NEAR(double(Alpha(c.At(6, 3))), 127.5, 1.0) << "half the pixel covered";
    EXPECT_EQ(c.At(6, 3) & 0xFFFFFF, 0xFF0000u) << "straight alpha keeps the colour";
    EXPECT_EQ(Alpha(c.At(7, 3)), 0u);
    EXPECT_EQ(Alpha(c.At(3, 6)), 0u);

    Canvas line(12, 6);
    // A width-1 line centred on y 3.5 covers exactly row 3, and its ends at x 2 and 11 cover
    // pixels 2 through 10.
    line.Line({2, 3.5}, {11, 3.5}, 1, kRed); // on half coordinates: crisp
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(line.At(x, 3), x >= 2 && x <= 10 ? kRed : 0u) << x;
    EXPECT_EQ(Alpha(line.At(5, 2)), 0u);

    Canvas ring(21, 21);
    // The centres of pixels (10,2) and (18,10) both lie 8 from the ring's centre, so they fall in
    // the stroke; the centre pixel is in the hole.
    ring.Ring({10.5, 10.5}, 8, 2, kRed);
    EXPECT_EQ(Alpha(ring.At(10, 10)), 0u) << "hole";
    EXPECT_EQ(ring.At(10, 2), kRed);
    EXPECT_EQ(ring.At(18, 10), kRed);
}

TEST(PictureCanvas, BlendingOverAGroundMixesByCoverageAndAlpha) {
    Canvas c(4, 1, colour::kPaper);
    // Black at alpha 0x80 over the paper ground gives 0x7F in each channel; ink covering half of
    // pixel 1 gives 0x80.
    c.FillPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0x80000000); // half-transparent black
    EXPECT_EQ(c.At(0, 0), 0xFF7F7F7Fu);
    c.FillPolygon({{1, 0}, {1.5, 0}, {1.5, 1}, {1, 1}}, colour::kInk); // half covered
    EXPECT_EQ(c.At(1, 0), 0xFF808080u);
    Canvas clear(1, 1);
    clear.FillPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0x80FF0000);
    EXPECT_EQ(clear.At(0, 0), 0x80FF0000u) << "over nothing the colour stays as given";
}

TEST(PictureCanvas, DashesArrowsAndPolylines) {
    Canvas dashes(20, 3);
    // A dash of 4 and a gap of 2 repeat from x 0, so the 20 pixels end part-way through the fourth
    // dash.
    dashes.DashedLine({0, 1.5}, {20, 1.5}, 1, 4, 2, kRed);
    const std::string expected = "####..####..####..##";
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(dashes.At(x, 1) == kRed, expected[std::size_t(x)] == '#') << x;

    Canvas arrow(20, 11);
    // The shaft is 1 wide and the head 8 wide, ending in a point at x 20.
    arrow.Arrow({0, 5.5}, {20, 5.5}, 1, 8, kRed);
    EXPECT_EQ(arrow.At(2, 5), kRed);
    EXPECT_EQ(Alpha(arrow.At(2, 3)), 0u) << "the shaft is thin";
    EXPECT_EQ(arrow.At(13, 3), kRed) << "the head is wide";
    EXPECT_EQ(Alpha(arrow.At(19, 1)), 0u) << "and ends in a tip";

    Canvas box(10, 10);
    // A width-2 stroke centred on the 2..8 square covers the band 1..9. The mitred corners fill
    // (1,1), and the inside stays empty.
    box.Polyline({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, true, 2, kRed); // corners mitred: filled square
    EXPECT_EQ(box.At(1, 1), kRed);
    EXPECT_EQ(box.At(8, 8), kRed);
    EXPECT_EQ(Alpha(box.At(5, 5)), 0u);
}

TEST(PictureCanvas, DigitsForPageNumbers) {
    // Each digit is 3 pixels wide, with a column between digits, times the scale: "12" at scale 1
    // is 3 + 1 + 3 = 7, and "8" at scale 2 is 6. The rows below are the 5-pixel-high glyphs for
    // "10".
    EXPECT_EQ(Canvas::DigitsWidth("12", 1), 7);
    EXPECT_EQ(Canvas::DigitsWidth("8", 2), 6);
    EXPECT_EQ(Canvas::DigitsWidth(""), 0);
    Canvas c(12, 5);
    c.Digits(0, 0, "10", kRed);
    const char* rows[] = {".#..###", "##..#.#", ".#..#.#", ".#..#.#", "###.###"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(c.At(x, y) == kRed, rows[y][x] == '#') << x << "," << y;
    Canvas big(6, 10);
    // At scale 2, the minus sign fills rows 4 and 5 across the full 6 columns.
    big.Digits(0, 0, "-", kRed, 2);
    EXPECT_EQ(big.At(0, 4), kRed);
    EXPECT_EQ(big.At(5, 5), kRed);
    EXPECT_EQ(Alpha(big.At(0, 3)), 0u);
}

TEST(PictureCanvas, StrokeWidthFollowsTheSize) {
    // Stroke maps a picture's size to its line width: 1 up to 24, 2 for 32 and 160, and 8 for 256.
    for (auto [size, stroke] :
         {std::pair{16, 1}, std::pair{24, 1}, std::pair{32, 2}, std::pair{160, 2}, std::pair{256, 8}})
        EXPECT_EQ(varnex::pictures::Stroke(size), stroke) << size;
}
