/*
 * Checks a toolbar built from a button table and two modal dialogs that lay themselves out from
 * their text. The dialog tests register a callback with ui.OnDialog before calling DoModal. The
 * callback runs while the dialog is open, inspects its windows, and then closes it with Click or
 * Escape. DoModal's return value is then compared with the button that was used. Place gives a
 * child's rectangle in its parent's client coordinates.
 */
#include "ControlsTest.h"

#include "controls/CommonToolBar.h"
#include "controls/PropInfoDisplayErr.h"
#include "controls/PropMessageDialog.h"

namespace controls_test {
namespace {

class ToolbarDialogsTest : public ControlsTest {
protected:
    // Three quarters of the dialog base width is the per-byte width the message dialog is expected
    // to use, e.g. a base width of 8 gives 6 pixels per byte.
    static int CharWidth() { return 3 * LOWORD(::GetDialogBaseUnits()) / 4; }
    static CRect Place(HWND hwnd) { return PlaceInParent(hwnd); }
};

TEST_F(ToolbarDialogsTest, TheToolbarIsBuiltFromItsTable) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, 0, 0, 480, 300, nullptr, nullptr));
    // Each entry holds a command, an icon resource and a string resource; the third entry names a
    // string that does not exist.
    const std::vector<CCommonToolBar::Button> table = {
        {101, varnex::IDI_WARNING_MARK, varnex::IDS_SLIDER_BRIGHTNESS},
        {102, kIdiExclamation, varnex::IDS_SLIDER_CONTRAST},
        {103, kIdiExclamation, 9999}, // no such string: an empty label
    };
    CCommonToolBar bar;
    ASSERT_TRUE(bar.CreateButtons(&frame, AFX_IDW_TOOLBAR, 60, 60, 32, 32, table));
    EXPECT_EQ(bar.GetDlgCtrlID(), int(AFX_IDW_TOOLBAR));
    EXPECT_TRUE(bar.GetBarStyle() & CBRS_BORDER_BOTTOM);
    std::vector<hv::ui::ToolButton> buttons = hv::ui::ToolButtons(bar.m_hWnd);
    ASSERT_EQ(buttons.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[std::size_t(i)].command, table[std::size_t(i)].command);
        // Each entry adds its own image even when it repeats an icon, so the image index equals
        // the table position and the image list holds three images.
        EXPECT_EQ(buttons[std::size_t(i)].image, i);
        EXPECT_EQ(buttons[std::size_t(i)].style, BYTE(TBSTYLE_AUTOSIZE));
    }
    EXPECT_EQ(Utf8(buttons[0].text.c_str()), "明るさ調整　[%s%d～%s%d] ：");
    EXPECT_EQ(buttons[2].text, "");
    EXPECT_EQ(bar.m_imageList.GetImageCount(), 3);
    EXPECT_EQ(hv::ui::ToolbarIndent(bar.m_hWnd), 8);
    CRect place = Place(bar.m_hWnd);
    // The bar sits at the frame's top-left, spans its full 480-pixel width, and is as tall as its
    // fixed layout.
    EXPECT_EQ(place.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(place.Width(), 480);
    EXPECT_EQ(place.Height(), bar.CalcFixedLayout(FALSE, TRUE).cy);

    // Enabling: a command without a button answers FALSE and changes nothing.
    EXPECT_FALSE(bar.EnableButton(999, FALSE));
    EXPECT_TRUE(bar.EnableButton(102, FALSE));
    EXPECT_FALSE(bar.GetState(102) & TBSTATE_ENABLED);
    EXPECT_TRUE(bar.GetState(101) & TBSTATE_ENABLED);
    // Clicking a disabled button does nothing, and ClickToolButton reports that.
    EXPECT_FALSE(hv::ui::user::ClickToolButton(bar.m_hWnd, 102));
    EXPECT_TRUE(bar.EnableButton(102, TRUE));
    EXPECT_TRUE(bar.GetState(102) & TBSTATE_ENABLED);
}

TEST_F(ToolbarDialogsTest, TheMessageDialogSizesItselfToItsMessage) {
    // Each case gives the message, the optional OK and Cancel captions, and the button the
    // callback clicks, which DoModal must return.
    struct Case {
        const char* what;
        std::string message;
        const char* ok;
        const char* cancel;
        int answer;
    } cases[] = {
        {"forty bytes make the dialog forty characters wide", std::string(40, 'M'), nullptr, nullptr, IDOK},
        {"a long Cancel caption widens only Cancel", std::string(60, 'M'), "", "Keep the current colour settings",
         IDCANCEL},
    };
    const int w = CharWidth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPropMessageDialog dlg(c.message.c_str(), MB_ICONEXCLAMATION, c.ok, c.cancel);
        ui.OnDialog(varnex::IDD_PROP_MESSAGE, [&](hv::ui::ScriptedWindow& win) {
            CRect window;
            ::GetWindowRect(win.Handle(), &window);
            // The window and the message text are both bytes times CharWidth wide, e.g. 40 bytes
            // at 6 pixels gives 240.
            EXPECT_EQ(window.Width(), int(c.message.size()) * w);
            EXPECT_EQ(Place(win.Item(varnex::IDC_PROP_MESSAGE_TEXT)).Width(), int(c.message.size()) * w);
            CRect ok = Place(win.Item(IDOK)), cancel = Place(win.Item(IDCANCEL));
            // The buttons are 6 pixels apart, and the outer margins match within a pixel, so the
            // pair is centred.
            EXPECT_EQ(cancel.left - ok.right, 6);
            EXPECT_LE(std::abs((ok.left + cancel.right) - window.Width()), 1); // centred
            // A standard button of 50 by 14 dialog units is mapped to pixels; OK always has that
            // width.
            RECT standard{0, 0, 50, 14};
            ::MapDialogRect(win.Handle(), &standard);
            EXPECT_EQ(ok.Width(), standard.right);
            // Cancel widens only when its caption is wider than a standard button, e.g. 32 bytes
            // at 6 pixels gives 192.
            const int cancelText = c.cancel ? int(std::string(c.cancel).size()) * w : 0;
            EXPECT_EQ(cancel.Width(), std::max(int(standard.right), cancelText));
            // A null or empty Cancel caption falls back to the default label; the empty OK caption
            // in the second case still leaves OK reading "OK".
            EXPECT_EQ(TextOf(win.Item(IDCANCEL)), c.cancel && *c.cancel ? c.cancel : Sjis("キャンセル"));
            EXPECT_EQ(TextOf(win.Item(IDOK)), "OK");
            EXPECT_EQ(TextOf(win.Handle()), Sjis("Varnex"));
            EXPECT_EQ(hv::ui::IconResourceId(reinterpret_cast<HICON>(
                          ::SendMessage(win.Item(varnex::IDC_PROP_MESSAGE_ICON), STM_GETICON, 0, 0))),
                      kIdiExclamation);
            // Clicking a button ends the modal loop with that button's ID.
            win.Click(c.answer);
        });
        EXPECT_EQ(dlg.DoModal(), c.answer);
    }
}

TEST_F(ToolbarDialogsTest, TheErrorDetailShowsItsTextReadOnly) {
    const std::string text = Sjis("ジョブの処理中にエラーが発生しました。\r\n詳細: 用紙サイズが一致しません。");
    // An empty title must fall back to the dialog's default title; a non-empty one replaces it.
    for (const char* title : {"", "印刷エラー"}) {
        CPropInfoDisplayErr dlg(text.c_str());
        dlg.SetTitle(Sjis(title).c_str());
        ui.OnDialog(varnex::IDD_PROP_INFO_DISPLAY_ERR, [&](hv::ui::ScriptedWindow& win) {
            EXPECT_EQ(Utf8(TextOf(win.Handle())), *title ? title : "エラーの詳細");
            HWND rich = win.Item(varnex::IDC_ERR_DETAIL_TEXT);
            EXPECT_EQ(TextOf(rich), text);
            EXPECT_TRUE(::GetWindowLong(rich, GWL_STYLE) & ES_READONLY);
            LOGFONT lf;
            ::GetObject(reinterpret_cast<HFONT>(::SendMessage(rich, WM_GETFONT, 0, 0)), sizeof lf, &lf);
            EXPECT_EQ(Utf8(lf.lfFaceName), "ＭＳ Ｐゴシック");
            // Typing changes nothing.
            hv::ui::user::Type(rich, "x");
            EXPECT_EQ(TextOf(rich), text);
            win.Escape();
        });
        // Escape closes the dialog, so DoModal returns IDCANCEL.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

} // namespace
} // namespace controls_test
