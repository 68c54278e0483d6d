/*
 * Exercises the composite slider and preview controls, hosted on a popup page. SetUp registers
 * generated PNGs under two resource IDs, so the preview can load layers from the module;
 * kMissingLayer is left unregistered. The page keeps every WM_SLIDER_POSCHANGED it receives. Tests
 * create controls with CreateAt and then inspect their child windows: positions within the control
 * through InCtrl, texts through Text, and painted operations through PaintWindow.
 */
#include "ControlsTest.h"

#include "controls/UserControls.h"
#include "platform/base/images.h"
#include "platform/ui/paint.h"

namespace controls_test {
namespace {

using hv::ui::DrawOp;

// kSampleLayer gets a 40x30 picture, kOverLayer a 10x10 one, and kMissingLayer is never
// registered, so loading it fails.
constexpr UINT kSampleLayer = 30001;
constexpr UINT kOverLayer = 30002;
constexpr UINT kMissingLayer = 30099;

// Each ID's picture is encoded once and kept in a static map, so the pointer passed at
// registration stays valid for the whole run. Each pixel is alpha FF, red x*6, green y*8, blue
// 0x40, e.g. (20, 10) gives 0xFF785040 and (0, 0) gives 0xFF000040.
std::vector<unsigned char>& Png(UINT id) {
    static std::map<UINT, std::vector<unsigned char>> pngs;
    std::vector<unsigned char>& png = pngs[id];
    if (png.empty()) {
        hv::Image image;
        image.width = id == kSampleLayer ? 40 : 10;
        image.height = id == kSampleLayer ? 30 : 10;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.pixels.push_back(0xFF000000u | std::uint32_t(x * 6) << 16 | std::uint32_t(y * 8) << 8 | 0x40u);
        hv::EncodePng(image, png);
    }
    return png;
}

class Parent : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Each report is stored as the pair (wParam, lParam); the drag test expects the sending
        // control's ID and its new position.
        if (message == WM_SLIDER_POSCHANGED)
            reports.emplace_back(int(wParam), int(lParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<std::pair<int, int>> reports;
};

class UserControlsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        for (UINT id : {kSampleLayer, kOverLayer})
            hv::RegisterImageResource(varnex::kModuleName, id, Png(id).data(), Png(id).size());
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr));
        // The page's font is set before any control is created on it.
        page.SendMessage(WM_SETFONT, WPARAM(::GetStockObject(DEFAULT_GUI_FONT)));
    }
    static std::string Text(CWnd& wnd) {
        CString text;
        wnd.GetWindowText(text);
        return Utf8(text);
    }
    // Moves a rectangle sideways only, for the labels that should move by the width change.
    static CRect Shifted(CRect r, int dx) { return CRect(r.left + dx, r.top, r.right + dx, r.bottom); }
    // Screen rectangle mapped into the parent's client coordinates, so child positions are
    // compared within their control.
    static CRect InCtrl(CWnd& child) {
        CRect r;
        child.GetWindowRect(&r);
        child.GetParent()->ScreenToClient(&r);
        return r;
    }
    Parent page;
};

TEST_F(UserControlsTest, SliderLabelsFollowTheRange) {
    CString density;
    density.LoadString(varnex::IDS_SLIDER_DENSITY);
    // The labels put a plus sign on positive limits but none on zero or negative ones, and the
    // caption format shows both limits.
    struct Case {
        int minimum, maximum, position;
        const char* minLabel;
        const char* maxLabel;
        const char* caption;
    } cases[] = {{-2, 2, 0, "-2", "+2", "濃度調整(光量調整)　[-2～+2] :"},
                 {0, 10, 3, "0", "+10", "濃度調整(光量調整)　[0～+10] :"},
                 {-5, -1, -3, "-5", "-1", "濃度調整(光量調整)　[-5～-1] :"}};
    for (const Case& c : cases) {
        CUserSliderCtrl slider;
        ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
        slider.SetRange(c.minimum, c.maximum, c.position);
        slider.SetCaptionFormat(density);
        EXPECT_EQ(Text(slider.m_minLabel), c.minLabel);
        EXPECT_EQ(Text(slider.m_maxLabel), c.maxLabel);
        EXPECT_EQ(Text(slider.m_caption), c.caption);
        EXPECT_EQ(slider.GetPos(), c.position);
        EXPECT_EQ(slider.m_slider.GetPageSize(), 1);
        // Each case destroys its slider so the next one is created afresh.
        slider.DestroyWindow();
    }
}

TEST_F(UserControlsTest, SliderPositionsOutsideTheRangeAreRefused) {
    CUserSliderCtrl slider;
    ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
    slider.SetRange(-2, 2, 1);
    struct Case {
        int requested;
        int answer;
        int position;
    } cases[] = {{-3, -2, 1}, {5, 2, 1}, {-2, 0, -2}, {2, 0, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(slider.SetPos(c.requested), c.answer) << c.requested;
        EXPECT_EQ(slider.GetPos(), c.position) << c.requested;
    }
}

TEST_F(UserControlsTest, DraggingTheThumbReportsEveryStepToTheParent) {
    CUserSliderCtrl slider;
    ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
    slider.SetDlgCtrlID(17412);
    slider.SetRange(-2, 2, 0);
    // Dragging from 0 to 2 must send at least two reports, each with the control ID, and the last
    // one must carry the final position 2.
    ASSERT_TRUE(hv::ui::user::DragTrackbar(slider.m_slider.m_hWnd, 2));
    ASSERT_GE(page.reports.size(), 2u);
    for (const auto& report : page.reports)
        EXPECT_EQ(report.first, 17412);
    EXPECT_EQ(page.reports.back().second, 2);
    EXPECT_EQ(slider.GetPos(), 2);
}

TEST_F(UserControlsTest, DisablingAControlDisablesEveryChildInside) {
    CUserSliderCtrl slider;
    ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
    CUserPreViewCtrl preview;
    ASSERT_TRUE(preview.CreateAt(100, 10, 200, 120, &page, varnex::IDD_USER_PREVIEW));
    // Both controls share the CCommonUserCtrl base, whose EnableWindow is expected to carry the
    // state down to every child.
    for (CCommonUserCtrl* control : std::initializer_list<CCommonUserCtrl*>{&slider, &preview}) {
        control->EnableWindow(FALSE);
        for (CWnd* child = control->GetWindow(GW_CHILD); child; child = child->GetNextWindow())
            EXPECT_FALSE(child->IsWindowEnabled()) << child->GetDlgCtrlID();
        control->EnableWindow(TRUE);
        for (CWnd* child = control->GetWindow(GW_CHILD); child; child = child->GetNextWindow())
            EXPECT_TRUE(child->IsWindowEnabled()) << child->GetDlgCtrlID();
    }
}

TEST_F(UserControlsTest, TheSliderGrowsItsTrackAndMovesItsRightLabels) {
    CUserSliderCtrl slider;
    ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
    CRect client;
    slider.GetClientRect(&client);
    // Without a picture the control is shorter by the picture's height.
    CRect picture;
    slider.m_picture.GetClientRect(&picture);
    // The full template is 203 by 46 dialog units; while the picture is hidden, the control is
    // that height less the picture's.
    RECT full{0, 0, 203, 46};
    slider.MapDialogRect(&full);
    EXPECT_EQ(client.Height(), full.bottom - picture.Height());
    EXPECT_FALSE(slider.m_picture.IsWindowVisible());
    EXPECT_FALSE(slider.m_leftIcon.IsWindowVisible());
    const CRect track = InCtrl(slider.m_slider), maxLabel = InCtrl(slider.m_maxLabel),
                rightEnd = InCtrl(slider.m_rightEnd), leftIcon = InCtrl(slider.m_leftIcon);
    // CreateAt and MoveTo take the top before the left, so MoveTo(40, 30, ...) puts the control at
    // x 30, y 40, and the width grows by 50.
    slider.MoveTo(40, 30, client.Width() + 50);
    EXPECT_EQ(slider.GetWidthChange(), 50);
    EXPECT_EQ(PlaceInParent(slider.m_hWnd).TopLeft(), CPoint(30, 40));
    CRect grown = InCtrl(slider.m_slider);
    EXPECT_EQ(grown.left, track.left);
    // The track keeps its left edge and takes the whole 50-pixel change, the right-hand labels
    // shift by 50, and the left icon stays put.
    EXPECT_EQ(grown.Width(), track.Width() + 50);
    EXPECT_EQ(InCtrl(slider.m_maxLabel), Shifted(maxLabel, 50));
    EXPECT_EQ(InCtrl(slider.m_rightEnd), Shifted(rightEnd, 50));
    EXPECT_EQ(InCtrl(slider.m_leftIcon), leftIcon);
}

TEST_F(UserControlsTest, TheZeroMarkStandsOverTheTickOfZero) {
    CUserSliderCtrl slider;
    ASSERT_TRUE(slider.CreateAt(20, 10, &page, varnex::IDD_USER_SLIDER));
    slider.SetRange(-2, 2, 0);
    CWnd* mark = slider.GetDlgItem(varnex::IDC_SLIDER_ZERO_MARK);
    ASSERT_NE(mark, nullptr);
    // For range -2 to 2 the interior ticks are -1, 0 and 1, so tick index 1 is the value 0, and
    // index 3 does not exist.
    const int tick = slider.m_slider.GetTicPos(1);
    EXPECT_EQ(tick, hv::ui::TrackbarValueX(slider.m_slider.m_hWnd, 0));
    // The mark stands 2 pixels left of the zero tick, measured from the track's left edge.
    EXPECT_EQ(InCtrl(*mark).left, InCtrl(slider.m_slider).left + tick - 2);
    EXPECT_EQ(slider.m_slider.GetTicPos(3), -1); // the ticks between the ends only
}

TEST_F(UserControlsTest, PreviewLayersLoadDrawAndRecolour) {
    CUserPreViewCtrl preview;
    ASSERT_TRUE(preview.CreateAt(100, 10, 200, 120, &page, varnex::IDD_USER_PREVIEW));
    // (100, 10) with size 200x120 places the preview at x 10, y 100, with a picture of that size.
    EXPECT_EQ(PlaceInParent(preview.m_hWnd), CRect(10, 100, 210, 220));
    EXPECT_EQ(InCtrl(preview.m_picture).Size(), CSize(200, 120));
    EXPECT_TRUE(preview.m_colorBox.m_bFrame);
    preview.AddLayer(kSampleLayer, 0, 0);
    preview.AddLayer(kOverLayer, 12, 8);
    EXPECT_TRUE(preview.LoadLayers());
    std::vector<DrawOp> ops = hv::ui::PaintWindow(preview.m_picture.m_hWnd);
    ASSERT_EQ(ops.size(), 2u);
    // Each layer is drawn at its own size from its offset: 40x30 at (0, 0), and 10x10 at (12, 8),
    // giving (12, 8, 22, 18).
    EXPECT_EQ(CRect(ops[0].rect), CRect(0, 0, 40, 30));
    EXPECT_EQ(CRect(ops[1].rect), CRect(12, 8, 22, 18));

    // A layer added later has no picture until the next load, and recolouring it changes nothing.
    preview.AddLayer(kMissingLayer, 0, 0);
    // Adding a layer does not load it, so it has no bitmap until LoadLayers runs, and a correction
    // leaves it that way.
    EXPECT_EQ(preview.m_picture.m_layers.back().bitmap, nullptr);
    preview.CorrectLayer(kMissingLayer, 2, 1, 1); // symptom: recolouring a layer without a picture crashed
    EXPECT_EQ(preview.m_picture.m_layers.back().bitmap, nullptr);
    // LoadLayers reports FALSE when any layer's PNG is missing, while the layers that have one
    // still load.
    EXPECT_FALSE(preview.LoadLayers()); // its PNG is missing; the others still load
    EXPECT_NE(preview.m_picture.m_layers[0].bitmap, nullptr);

    auto pixel = [&](int x, int y) {
        DWORD argb = 0;
        preview.m_picture.m_layers[0].bitmap->GetPixel(x, y, &argb);
        return argb;
    };
    const DWORD original = pixel(20, 10);
    // A correction changes the colour and leaves alpha at FF.
    preview.CorrectLayer(kSampleLayer, 3, 0, 0);
    EXPECT_NE(pixel(20, 10), original);
    EXPECT_EQ(pixel(20, 10) >> 24, 0xFFu);
    // Positions whose parameters lie outside the correction's range leave the picture as it was.
    const DWORD lighter = pixel(20, 10);
    // Position 9 is outside the correction's range, so the picture keeps the last valid
    // correction.
    preview.CorrectLayer(kSampleLayer, 9, 0, 0);
    EXPECT_EQ(pixel(20, 10), lighter);
    // All at zero: the resource's own picture again, not a correction of a correction.
    preview.CorrectLayer(kSampleLayer, 0, 0, 0);
    // With every position at zero the original resource picture comes back, e.g. (0, 0) is again
    // 0xFF000040 as Png made it.
    EXPECT_EQ(pixel(20, 10), original);
    EXPECT_EQ(pixel(0, 0), 0xFF000040u);

    preview.ClearLayers();
    EXPECT_TRUE(preview.m_picture.m_layers.empty());
    EXPECT_TRUE(hv::ui::PaintWindow(preview.m_picture.m_hWnd).empty());
}

TEST_F(UserControlsTest, CorrectionParametersScaleTheSliderPositions) {
    // Each position is scaled by a factor that can differ by sign: lightness uses 15 per step
    // below zero (-2 gives -30) but 12 above (2 gives 24), contrast uses 20 both ways, and
    // saturation uses 20 below zero and 25 above (4 gives 100).
    struct Case {
        int l, c, s;
        controls::CorrectionParameters expected;
    } cases[] = {{-2, -1, -3, {-30, -20, -60}}, {2, 3, 4, {24, 60, 100}}, {0, 0, 0, {0, 0, 0}}};
    for (const Case& c : cases) {
        controls::CorrectionParameters p = controls::CorrectionFromPositions(c.l, c.c, c.s);
        EXPECT_EQ(p.lightness, c.expected.lightness);
        EXPECT_EQ(p.contrast, c.expected.contrast);
        EXPECT_EQ(p.saturation, c.expected.saturation);
    }
}

TEST_F(UserControlsTest, TheColourBoxIsFramedOrHidden) {
    CUserPreViewCtrl framed;
    ASSERT_TRUE(framed.CreateAt(10, 10, &page, varnex::IDD_USER_PREVIEW));
    std::vector<DrawOp> ops = hv::ui::PaintWindow(framed.m_colorBox.m_hWnd);
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOp::Fill);
    // The box is filled white and framed in black while its frame flag is set.
    EXPECT_EQ(ops[0].color, COLORREF(0xFFFFFF));
    bool frame = false;
    for (const DrawOp& op : ops)
        frame = frame || (op.kind == DrawOp::Frame && op.color == 0);
    EXPECT_TRUE(frame);

    CUserPreViewCtrl plain;
    // The visibility is set before creation and takes effect when CreateAt builds the box.
    plain.SetColorBoxVisible(FALSE);
    ASSERT_TRUE(plain.CreateAt(10, 250, &page, varnex::IDD_USER_PREVIEW));
    EXPECT_FALSE(plain.m_colorBox.IsWindowVisible());
}

} // namespace
} // namespace controls_test
