/*
 * Builds dialogs of option controls under the Qt presenter, saves each one as a PNG screenshot and
 * checks that the expected colours appear and that the slider's labels fit. Each test constructs a
 * modal dialog, queues a step with WhenShown, and then calls DoModal. The step runs inside the
 * modal loop: it syncs the presenter, grabs the window and runs its checks. It must end with
 * EndDialog, or DoModal never returns. SetUp registers strings, the images that SamplePng encodes
 * and the resource module before it installs the presenter as the driver, and TearDown removes the
 * driver and clears the window table again.
 */
#include "controls/CommonToolBar.h"
#include "controls/NumberEdits.h"
#include "controls/OptionCheckBoxes.h"
#include "controls/OptionComboBoxes.h"
#include "controls/OptionEdits.h"
#include "controls/PageListCtrl.h"
#include "controls/PropInfoDisplayErr.h"
#include "controls/PropMessageDialog.h"
#include "controls/UserControls.h"
#include "platform/base/cp932.h"
#include "platform/base/images.h"
#include "platform/base/resources.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commctrl.h"
#include "resources/VarnexDialogs_Controls.h"
#include "resources/VarnexStrings.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer reads each "leak:" line as a pattern, and ignores any leak whose allocation
    // stack passes through a library that matches it.
    return "leak:libglib-2.0\n";
}

namespace {

// Returns the CP932 bytes of a UTF-8 literal, so the Japanese texts below reach the controls in
// that code page.
std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}

// Enumerators without a value count up from the one before, so IDC_SCALE is 201 and IDC_COLOUR is
// 209.
enum : int {
    IDD_SAMPLE = 9960,
    IDC_NAME = 200,
    IDC_SCALE,
    IDC_PAGES,
    IDC_USER_ID,
    IDC_TRAY,
    IDC_FINISHER,
    IDC_LUMP,
    IDC_FORCE,
    IDC_MARKER,
    IDC_COLOUR,
    IDC_SLIDER = 17412,
    IDC_PREVIEW = 17469,
    IDS_LIGHTER = 30101,
    IDS_DARKER = 30102,
    IDS_DELETE = 30103,
    IDP_SAMPLE_PAGE = 30201,
    IDP_SAMPLE_MARK = 30202,
    IDI_TOOL_ADD = 30301,
};

// Positions and sizes are in dialog units, which MapDialogRect scales by the dialog font. Labels
// with ID -1 are never looked up. The three labels at y 156, 174 and 192 have no control in the
// template, because OnInitDialog creates those controls beside them.
const hv::DialogTemplate kSample = {
    IDD_SAMPLE,
    "オプションコントロール",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    420,
    236,
    "MS UI Gothic",
    9,
    {{-1, WC_STATIC, "ジョブ名 :", SS_LEFT, 7, 42, 60, 9},
     {IDC_NAME, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 40, 120, 13},
     {-1, WC_STATIC, "倍率(%) :", SS_LEFT, 7, 60, 60, 9},
     {IDC_SCALE, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 58, 60, 13},
     {-1, WC_STATIC, "ページ指定 :", SS_LEFT, 7, 78, 60, 9},
     {IDC_PAGES, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 76, 120, 13},
     {-1, WC_STATIC, "ユーザーID :", SS_LEFT, 7, 96, 60, 9},
     {IDC_USER_ID, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 94, 120, 13},
     {-1, WC_STATIC, "給紙トレイ :", SS_LEFT, 7, 115, 60, 9},
     {IDC_TRAY, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 112, 120, 120},
     {-1, WC_STATIC, "フィニッシャー :", SS_LEFT, 7, 134, 60, 9},
     {IDC_FINISHER, WC_COMBOBOXEX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 70, 131, 120, 120},
     {-1, WC_STATIC, "一括編集 :", SS_LEFT, 7, 156, 60, 9},
     {-1, WC_STATIC, "強制書き込み :", SS_LEFT, 7, 174, 60, 9},
     {-1, WC_STATIC, "マーカー :", SS_LEFT, 7, 192, 60, 9},
     {-1, WC_STATIC, "用紙色 :", SS_LEFT, 7, 214, 60, 9},
     {IDC_COLOUR, WC_COMBOBOX, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP, 70, 211, 120, 100},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 300, 214, 50, 14},
     {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 360, 214, 50, 14}}};

// An owner-drawn list of paper colours: a swatch and the colour's name.
class CColourCombo : public CComboBox {
public:
    // The closed box's own face is drawn with ODS_COMBOBOXEDIT set, so only rows in the open list
    // get the highlight fill. The swatch is inset 2 px and is 24 px wide, and the name starts 6 px
    // to its right.
    void DrawItem(DRAWITEMSTRUCT* item) override {
        static const char* const kNames[] = {"白", "黄", "水色", "桃"};
        CDC* dc = CDC::FromHandle(item->hDC);
        CRect r(item->rcItem);
        if (item->itemState & ODS_SELECTED && !(item->itemState & ODS_COMBOBOXEDIT))
            dc->FillSolidRect(&r, ::GetSysColor(COLOR_HIGHLIGHT));
        CRect swatch(r.left + 2, r.top + 2, r.left + 26, r.bottom - 2);
        // The box lacks CBS_HASSTRINGS, so the pointer that OnInitDialog passes to AddString is
        // kept as item data; here it is read back as the row's colour.
        dc->FillSolidRect(&swatch, COLORREF(item->itemData));
        CBrush frame(RGB(96, 96, 96));
        dc->FrameRect(&swatch, &frame);
        CRect text(swatch.right + 6, r.top, r.right, r.bottom);
        dc->SetBkMode(TRANSPARENT);
        // kNames has four entries. itemID is unsigned, so an empty box's -1 also fails this test
        // and draws only a swatch.
        if (item->itemID < 4)
            dc->DrawText(cp932::FromUtf8(kNames[item->itemID]).c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER);
    }
};

class CSampleDlg : public CDialog {
public:
    // DoModal builds the window from kSample, so the controls in the template exist before
    // OnInitDialog runs.
    CSampleDlg() { InitModalIndirect(&kSample); }

    // CDialog::OnInitDialog calls this, which attaches each member to its template control by ID
    // before the setup below uses the member.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, name);
        DDX_Control(pDX, IDC_SCALE, scale);
        DDX_Control(pDX, IDC_PAGES, pages);
        DDX_Control(pDX, IDC_USER_ID, userId);
        DDX_Control(pDX, IDC_TRAY, trays);
        DDX_Control(pDX, IDC_FINISHER, finishers);
        DDX_Control(pDX, IDC_COLOUR, colours);
    }

    BOOL OnInitDialog() override {
        // The base call must come first: the DDX_Control bindings in DoDataExchange happen inside
        // it.
        CDialog::OnInitDialog();
        // Each entry pairs a command ID with an image ID and a string ID. IDI_TOOL_ADD is the
        // image that SetUp registers from the sample mark picture.
        toolbar.CreateButtons(this, AFX_IDW_TOOLBAR, 84, 48, 16, 16,
                              {{301, IDI_TOOL_ADD, IDS_LIGHTER},
                               {302, varnex::IDI_WARNING_MARK, IDS_DARKER},
                               {303, kIdiExclamation, IDS_DELETE}});
        // Button 303 is disabled, so the shot shows one button in its disabled state.
        toolbar.EnableButton(303, FALSE);

        name.SetLimitText(32);
        name.SetWindowText(Sjis("月次報告書_最終版").c_str());
        // The limits must be set before the text, so 100.0 lies within 25 to 400 with at most one
        // decimal.
        scale.m_dMin = 25;
        scale.m_dMax = 400;
        scale.m_nMaxDecimals = 1;
        scale.SetWindowText("100.0");
        pages.SetLimitText(255);
        pages.SetWindowText("1,3,5-12");
        // The function is consulted per character to decide what the edit accepts.
        userId.m_pfnCharTest = &RejectDoubleByteChar;
        userId.SetWindowText("user01");

        std::vector<int> offered = {0, 1, 2, 3, 5};
        trays.Setup(nullptr, 0, &offered, {1, 2}, TRUE, FALSE, 0, TRUE, FALSE, FALSE, TRUE);
        // Index 4 is the fifth of the five offered entries. The test expects the closed box to
        // show a yellow warning icon for this selection.
        trays.SetCurSel(4); // tray 3, which the printer lacks
        // The second list repeats one name. Selecting index 2, that same name, is what the yellow
        // check on this box relies on.
        finishers.FillNames(
            {Sjis("なし").c_str(), Sjis("フィニッシャーA").c_str(), Sjis("中とじフィニッシャー").c_str()},
            {Sjis("中とじフィニッシャー").c_str()});
        finishers.SetCurSel(2);
        finishers.SetDropDownWidth(TRUE, 0);
        // Index 2 is RGB(150, 210, 255), which the test counts in the closed box. Index 3, the
        // pink, is counted in the open list.
        for (COLORREF colour : {RGB(255, 255, 255), RGB(255, 240, 120), RGB(150, 210, 255), RGB(255, 180, 200)})
            colours.AddString(reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(colour)));
        colours.SetCurSel(2);

        CString doText;
        doText.LoadString(varnex::IDS_FORCE_WRITE_TEXT);
        lump.Create(doText, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, DluRect(70, 154, 40, 12), this,
                    IDC_LUMP);
        // A window made by Create starts with the system font. Passing it the dialog's font makes
        // it match the template's controls.
        lump.SendMessage(WM_SETFONT, WPARAM(SendMessage(WM_GETFONT)), TRUE);
        lump.SetKey("OUT_STPL");
        lump.SetCheck(BST_CHECKED);
        force.Create(doText, 0x5000010e, DluRect(70, 172, 40, 12), this, IDC_FORCE, "PG_PTYPE", 0);
        force.SetState(1);
        force.Show(TRUE);
        marker.Create("", SS_NOTIFY, DluRect(70, 190, 12, 12), this, IDC_MARKER, "OUT_FOLD", 0);
        // The bitmaps are members, so they stay alive for as long as the dialog that draws them.
        markerImages[0].LoadBitmap(varnex::IDB_FORCE_WRITE_ON);
        markerImages[1].LoadBitmap(varnex::IDB_FORCE_WRITE_OFF);
        // Pure blue pixels in the bitmaps are treated as transparent.
        marker.SetTransparentColor(TRUE, RGB(0, 0, 255));
        marker.SetImages(markerImages);
        marker.SetState(1);
        marker.Show(TRUE);

        CRect s = DluRect(205, 40, 203, 46);
        // CreateAt takes the top before the left, unlike the rectangle's order.
        slider.CreateAt(s.top, s.left, s.Width(), this, varnex::IDD_USER_SLIDER);
        slider.SetDlgCtrlID(IDC_SLIDER);
        slider.SetRange(-2, 2, 1);
        CString density;
        density.LoadString(varnex::IDS_SLIDER_DENSITY);
        slider.SetCaptionFormat(density);
        // The end labels are the sample strings that SetUp registers, and the test measures them
        // against their controls.
        slider.SetEndLabels(IDS_LIGHTER, IDS_DARKER);

        // Both layer pictures come from SamplePng. LoadLayers runs after both AddLayer calls, and
        // CorrectLayer runs after LoadLayers.
        CRect p = DluRect(225, 100, 169, 89);
        preview.CreateAt(p.top, p.left, p.Width(), p.Height(), this, varnex::IDD_USER_PREVIEW);
        preview.SetDlgCtrlID(IDC_PREVIEW);
        preview.AddLayer(IDP_SAMPLE_PAGE, 20, 10);
        preview.AddLayer(IDP_SAMPLE_MARK, 120, 80);
        preview.LoadLayers();
        preview.CorrectLayer(IDP_SAMPLE_PAGE, 1, 0, 2);
        return TRUE;
    }

    // MapDialogRect needs the window, so this works only once the dialog exists, as it does in
    // OnInitDialog.
    CRect DluRect(int x, int y, int cx, int cy) const {
        RECT r{x, y, x + cx, y + cy};
        MapDialogRect(&r);
        return CRect(r);
    }

    CCommonToolBar toolbar;
    CPrintOptionPropEdit name;
    CPrintOptFloatEdit scale;
    CPrintOptPageEdit pages;
    CCharacterEdit userId;
    CTrayComboBox trays;
    CIOTIconComboBox finishers;
    CColourCombo colours;
    CLumpCheckButton lump;
    CForceWriteCheckBoxManager force;
    CForceWriteBmpManager marker;
    CBitmap markerImages[2];
    CUserSliderCtrl slider;
    CUserPreViewCtrl preview;
};

// A sample page picture: a sheet with lines of text and a coloured photo block.
const std::vector<unsigned char>& SamplePng(UINT id) {
    // The first call for an id default-inserts an empty vector and fills it. Later calls return
    // the same bytes. References to map values stay valid across inserts, so the pointers that
    // SetUp hands out remain good.
    static std::map<UINT, std::vector<unsigned char>> pngs;
    std::vector<unsigned char>& png = pngs[id];
    if (!png.empty())
        return png;
    hv::Image image;
    if (id == IDP_SAMPLE_PAGE) {
        image.width = 130;
        image.height = 110;
        // The page starts all white, and the loop paints a grey frame, a photo block and bands of
        // text lines over it.
        image.pixels.assign(std::size_t(image.width * image.height), 0xFFFFFFFFu);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                std::uint32_t& px = image.pixels[std::size_t(y * image.width + x)];
                if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1)
                    px = 0xFF808080u;
                else if (x >= 10 && x < 70 && y >= 12 && y < 60)
                    px = 0xFF000000u | std::uint32_t(200 - y * 2) << 16 | std::uint32_t(80 + x) << 8 | 60u;
                else if (x >= 10 && x < 120 && y >= 68 && (y - 68) % 8 < 3)
                    px = 0xFF303030u;
            }
    } else {
        image.width = 16;
        image.height = 16;
        // The mark is a transparent 16×16 square with a 12×12 block in its middle. Its bytes 0x20,
        // 0x60 and 0xE0 are what the preview check matches as blue above 200 with red below 80.
        image.pixels.assign(256, 0x00000000u);
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 14; ++x)
                image.pixels[std::size_t(y * 16 + x)] = 0xFF2060E0u;
    }
    hv::EncodePng(image, png);
    return png;
}

class ControlsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        // The Qt application must exist before any resource or widget work.
        hv::testing::QtApp();
        varnex::RegisterVarnexStrings();
        varnex::RegisterControlResources();
        static const hv::StringResource kSampleStrings[] = {
            {IDS_LIGHTER, "薄く"}, {IDS_DARKER, "濃く"}, {IDS_DELETE, "削除"}};
        hv::RegisterStringTable(varnex::kModuleName, hv::kLanguageJapanese, kSampleStrings);
        // SamplePng is called twice per id, but its cache makes data() and size() refer to the
        // same encoded buffer.
        for (UINT id : {IDP_SAMPLE_PAGE, IDP_SAMPLE_MARK})
            hv::RegisterImageResource(varnex::kModuleName, id, SamplePng(id).data(), SamplePng(id).size());
        hv::RegisterImageResource(varnex::kModuleName, IDI_TOOL_ADD, SamplePng(IDP_SAMPLE_MARK).data(),
                                  SamplePng(IDP_SAMPLE_MARK).size());
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetAppName(Sjis("Varnex").c_str());
        // The driver goes in last, so every window that a test creates is backed by the presenter.
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        // The driver comes out first, and then the window table is cleared, so the next test
        // starts with no leftover handles.
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }

    void WhenShown(std::function<void()> step) {
        // A zero-delay timer fires only once an event loop runs, which here is DoModal's loop,
        // with the dialog already created.
        QTimer::singleShot(0, [this, step] {
            presenter.Sync();
            step();
        });
    }
    // If the window has no widget, the image stays null and the save fails the expectation.
    // Callers then assert that the image is not null.
    QImage Shot(HWND window, const char* file) {
        presenter.Sync();
        QImage shot;
        if (QWidget* widget = presenter.WidgetFor(window))
            shot = widget->grab().toImage();
        std::string path = std::string(HV_BINARY_DIR) + "/" + file;
        EXPECT_TRUE(shot.save(QString::fromStdString(path), "PNG")) << path;
        return shot;
    }
    // Converts both corners of the control's screen rectangle into the dialog's client
    // coordinates.
    static QRect InDialog(HWND control, HWND dialog) {
        CRect r;
        ::GetWindowRect(control, &r);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<LPPOINT>(&r), 2);
        return QRect(r.left, r.top, r.Width(), r.Height());
    }
    static int Count(const QImage& shot, const QRect& area, const std::function<bool(QColor)>& match) {
        int n = 0;
        // The area is clamped to the image. QRect's bottom and right are inclusive, so
        // QRect(0,0,10,5) covers 5 rows of 10 pixels.
        for (int y = std::max(0, area.top()); y <= std::min(shot.height() - 1, area.bottom()); ++y)
            for (int x = std::max(0, area.left()); x <= std::min(shot.width() - 1, area.right()); ++x)
                n += match(shot.pixelColor(x, y));
        return n;
    }

    hv::qt::Presenter presenter;
};

// Bright red and green with little blue: for example (255,200,0) matches and (255,255,255) does
// not.
bool Yellow(QColor c) {
    return c.red() > 220 && c.green() > 180 && c.blue() < 80;
}

TEST_F(ControlsScreenshot, ASampleDialogWithEveryControlKind) {
    CSampleDlg dlg;
    QImage shot;
    WhenShown([&] {
        HWND hwnd = dlg.m_hWnd;
        shot = Shot(hwnd, "qt_option_controls.png");
        // The marked tray shows the warning icon in the closed box; the picture stack shows its layers.
        EXPECT_GT(Count(shot, InDialog(dlg.trays.m_hWnd, hwnd), Yellow), 10);
        EXPECT_GT(Count(shot, InDialog(dlg.finishers.m_hWnd, hwnd), Yellow), 10);
        // The owner-drawn box shows the swatch its class draws for the current item.
        EXPECT_GT(Count(shot, InDialog(dlg.colours.m_hWnd, hwnd), [](QColor c) { return c == QColor(150, 210, 255); }),
                  50);
        // The mark layer's blue is counted inside the preview's rectangle.
        EXPECT_GT(
            Count(shot, InDialog(dlg.preview.m_hWnd, hwnd), [](QColor c) { return c.blue() > 200 && c.red() < 80; }),
            50);
        // The open list of the owner-drawn box: every row as its class draws it.
        if (QWidget* box = presenter.WidgetFor(dlg.colours.m_hWnd)) {
            // A press and a release 8 px in from the right and the top open the drop-down list,
            // which Qt then reports as the active popup.
            QPoint at(box->width() - 8, 8);
            QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(box, &release);
            QWidget* list = QApplication::activePopupWidget();
            ASSERT_NE(list, nullptr);
            QImage rows = list->grab().toImage();
            rows.save(QString::fromStdString(std::string(HV_BINARY_DIR) + "/qt_owner_drawn_list.png"), "PNG");
            // The pink of row 3 shows only once the open list draws every row, since the closed
            // box shows the light blue at index 2.
            EXPECT_GT(Count(rows, rows.rect(), [](QColor c) { return c == QColor(255, 180, 200); }), 50);
            // The popup is hidden before EndDialog, so it does not stay open over the finished
            // dialog.
            list->hide();
        }
        // The slider's labels fit their controls.
        for (CWnd* label :
             {static_cast<CWnd*>(&dlg.slider.m_caption), static_cast<CWnd*>(&dlg.slider.m_minLabel),
              static_cast<CWnd*>(&dlg.slider.m_maxLabel), dlg.slider.GetDlgItem(varnex::IDC_SLIDER_ZERO_MARK)}) {
            CString text;
            label->GetWindowText(text);
            LOGFONT lf;
            ::GetObject(reinterpret_cast<HFONT>(label->SendMessage(WM_GETFONT)), sizeof lf, &lf);
            // The label's font is turned into the Qt font that draws it, so the measured width
            // matches what is painted.
            QFontMetrics metrics(hv::qt::ModelFont(&lf));
            CRect r;
            label->GetWindowRect(&r);
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(cp932::ToUtf8(text.view()))), r.Width())
                << cp932::ToUtf8(text.view());
        }
        // Without this, the modal loop keeps running and the test hangs.
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // A null image here means the queued step never ran.
    ASSERT_FALSE(shot.isNull());
}

// The dialogs run one after the other. Each WhenShown is queued just before its own DoModal,
// because the timer fires only inside that loop.
TEST_F(ControlsScreenshot, TheMessageDialogAndTheErrorDetail) {
    // The caption, the icon style and the two button texts are passed in CP932.
    CPropMessageDialog message(
        Sjis("カラー設定を変更すると、詳細設定の内容は初期値に戻ります。よろしいですか？").c_str(), MB_ICONEXCLAMATION,
        Sjis("変更する").c_str(), Sjis("変更しない").c_str());
    QImage shot;
    WhenShown([&] {
        shot = Shot(message.m_hWnd, "qt_prop_message.png");
        // IDCANCEL is passed through as DoModal's result, which the next line checks.
        message.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(message.DoModal(), IDCANCEL);
    ASSERT_FALSE(shot.isNull());

    CPropInfoDisplayErr detail(Sjis("ジョブの処理中にエラーが発生しました。\r\n\r\nエラーコード: 0x2041\r\n"
                                    "詳細: 指定された用紙サイズのトレイがありません。")
                                   .c_str());
    WhenShown([&] {
        shot = Shot(detail.m_hWnd, "qt_error_detail.png");
        detail.EndDialog(IDOK);
    });
    EXPECT_EQ(detail.DoModal(), IDOK);
    ASSERT_FALSE(shot.isNull());
}

class CPageListDlg : public CDialog {
public:
    // DoModal builds an empty 180×170 DLU dialog from kPageListHost, and OnInitDialog creates both
    // controls in it.
    CPageListDlg() { InitModalIndirect(&kPageListHost); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The tab control is never shown. Its items only supply the captions that BuildFromTabs
        // reads.
        tabs.Create(WS_CHILD, CRect(0, 0, 10, 10), this, 300);
        list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                        LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER,
                    CRect(8, 8, 252, 232), this, 16529);
        const char* captions[] = {"R::ジョブ情報", "R::基本設定",     "R::基本設定::用紙", "R::基本設定::レイアウト",
                                  "R::画質",       "R::画質::カラー", "R::画質::画像",     "R::仕上げ"};
        int i = 0;
        for (const char* caption : captions)
            tabs.InsertItem(i++, Sjis(caption).c_str());
        list.BuildFromTabs(&tabs, 0);
        // Every group is opened first, and then only item 4 is toggled. That item is "R::画質",
        // whose path the next two captions extend.
        list.ExpandAllGroups(TRUE);
        list.ToggleGroup(4, TRUE);
        list.SelectPage(2);
        return TRUE;
    }
    static inline const hv::DialogTemplate kPageListHost = {
        9961, "ページ", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 180, 170, "MS UI Gothic", 9, {}};
    CTabCtrl tabs;
    CPageListCtrl list;
};

TEST_F(ControlsScreenshot, ThePageListWithACollapsedGroup) {
    CPageListDlg dlg;
    WhenShown([&] {
        QImage shot = Shot(dlg.m_hWnd, "qt_page_list.png");
        EXPECT_FALSE(shot.isNull());
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
