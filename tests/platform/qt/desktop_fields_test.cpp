// What a desktop user types and reads in the presenter's fields and Qt's dialogs: an editable
// owner-drawn combo box shows its edit text, a spin field takes its keys, a list view's scroll bar
// follows the keyboard, a dialog's title bar offers the buttons of its style, and the file dialogs
// speak the user's language and open where the user's files are. Every case acts through Qt's events.

#include "platform/base/cp932.h"
#include "platform/qt/presenter.h"
#include "platform/qt/scrollbars.h"
#include "platform/base/resources.h"
#include "platform/ui/afxwin.h"
#include "platform/ui/commdlg.h"
#include "platform/ui/user.h"
#include "tests/platform/qt/qtuser.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QStyle>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QRegularExpression>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using qtuser::Press;
using qtuser::Shown;

enum : int {
    IDC_FIELDS_SPOT = 801,  // an editable owner-drawn combo box
    IDC_FIELDS_COUNT = 802, // a spin field: an edit and its up-down control
    IDC_FIELDS_SPIN = 803,
    IDC_FIELDS_PAGES = 804,
};

const hv::DialogTemplate kFieldsDialog = {
    9710,
    "入力欄",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    260,
    150,
    "MS UI Gothic",
    9,
    {{IDC_FIELDS_SPOT, WC_COMBOBOX, "",
      CBS_DROPDOWN | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 7, 7, 120, 80},
     {IDC_FIELDS_COUNT, WC_EDIT, "", ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 30, 50, 14},
     {IDC_FIELDS_SPIN, UPDOWN_CLASS, "", UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS, 57, 30, 10,
      14},
     {IDC_FIELDS_PAGES, WC_LISTVIEW, "", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 140, 7, 110, 80},
     {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 130, 50, 14},
     {IDCANCEL, WC_BUTTON, "キャンセル", BS_PUSHBUTTON | WS_TABSTOP, 200, 130, 50, 14}}};

class CFieldsDlg : public CDialog {
public:
    CFieldsDlg() { InitModalIndirect(&kFieldsDialog); }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* spot = static_cast<CComboBox*>(GetDlgItem(IDC_FIELDS_SPOT));
        for (const char* name : {"DIC 123", "PANTONE 485"})
            spot->AddString(name);
        GetDlgItem(IDC_FIELDS_SPIN)->SendMessage(UDM_SETRANGE32, 1, 999);
        GetDlgItem(IDC_FIELDS_SPIN)->SendMessage(UDM_SETPOS32, 0, 5);
        auto* pages = static_cast<CListCtrl*>(GetDlgItem(IDC_FIELDS_PAGES));
        pages->InsertColumn(0, "page", LVCFMT_LEFT, 90);
        for (int i = 0; i < 60; ++i)
            pages->InsertItem(i, std::to_string(i + 1).c_str());
        return TRUE;
    }
    // The parent draws the items of the list in a colour of its own.
    void OnDrawItem(int id, DRAWITEMSTRUCT* item) {
        if (id != IDC_FIELDS_SPOT)
            return CDialog::OnDrawItem(id, item);
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, RGB(255, 255, 255));
        if (int(item->itemID) >= 0) {
            CString text;
            static_cast<CComboBox*>(GetDlgItem(id))->GetLBText(int(item->itemID), text);
            dc->SetTextColor(RGB(0, 0, 160));
            dc->TextOut(item->rcItem.left + 2, item->rcItem.top, text);
        }
        ++itemDraws;
    }
    int itemDraws = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CFieldsDlg, CDialog)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class DesktopFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        qtuser::TheApp();
        hv::ui::SetDriver(&presenter);
    }
    void TearDown() override {
        hv::ui::SetDriver(nullptr);
        hv::ui::ResetWindowTableForTesting();
    }
    QWidget* Window(HWND hwnd) const { return presenter.WidgetFor(hwnd); }
    // Runs act on the shown dialog, then ends it.
    void WithDialog(const std::function<void(CFieldsDlg&, QWidget*)>& act) {
        CFieldsDlg dlg;
        QTimer::singleShot(0, [&] {
            presenter.Sync();
            act(dlg, Window(dlg.m_hWnd));
            ::PostMessage(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
        });
        dlg.DoModal();
    }
    std::string TextOf(HWND hwnd) const {
        char text[64] = {};
        ::GetWindowText(hwnd, text, sizeof text);
        return text;
    }

    hv::qt::Presenter presenter;
};

// Pixels of the image that are neither white nor close to it: ink drawn.
int InkIn(const QImage& image, QRect area) {
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

TEST_F(DesktopFieldsTest, AnEditableOwnerDrawnComboBoxShowsWhatIsTyped) {
    WithDialog([&](CFieldsDlg& dlg, QWidget* top) {
        HWND spot = ::GetDlgItem(dlg.m_hWnd, IDC_FIELDS_SPOT);
        QWidget* field = Window(spot);
        ASSERT_NE(field, nullptr);
        ::SetFocus(spot);
        presenter.Sync();
        QRect text(3, 3, field->width() / 2, 12);
        int before = InkIn(Shown(field).convertToFormat(QImage::Format_RGB32), text);
        for (char c : std::string("X 100"))
            Press(top,
                  c == ' ' ? Qt::Key_Space : (c >= 'A' && c <= 'Z' ? Qt::Key_A + (c - 'A') : Qt::Key_0 + (c - '0')),
                  Qt::NoModifier, QString(QChar(c)));
        presenter.Sync();
        EXPECT_EQ(TextOf(spot), "X 100");
        QImage shot = Shown(field).convertToFormat(QImage::Format_RGB32);
        // Symptom: the field stayed blank however much was typed.
        EXPECT_GT(InkIn(shot, text), before + 20);
        std::string path = std::string(HV_BINARY_DIR) + "/qt_owner_drawn_combo_edit.png";
        EXPECT_TRUE(Shown(top).save(QString::fromStdString(path), "PNG")) << path;
        // The parent still draws the items of its list.
        int draws = dlg.itemDraws;
        ::SendMessage(spot, CB_SETCURSEL, 1, 0);
        presenter.Sync();
        Shown(field);
        EXPECT_EQ(TextOf(spot), "PANTONE 485");
        EXPECT_EQ(dlg.itemDraws, draws); // the field is the edit's, not an item drawn by the parent
    });
}

TEST_F(DesktopFieldsTest, ASpinFieldTakesTheArrowAndPageKeys) {
    WithDialog([&](CFieldsDlg& dlg, QWidget* top) {
        HWND count = ::GetDlgItem(dlg.m_hWnd, IDC_FIELDS_COUNT);
        HWND spin = ::GetDlgItem(dlg.m_hWnd, IDC_FIELDS_SPIN);
        ::SetFocus(count);
        presenter.Sync();
        struct Step {
            int key;
            int pos;
        } steps[] = {{Qt::Key_Up, 6},       {Qt::Key_Up, 7},       {Qt::Key_Down, 6}, {Qt::Key_PageUp, 16},
                     {Qt::Key_PageDown, 6}, {Qt::Key_PageDown, 1}, {Qt::Key_Down, 1}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.key);
            Press(top, step.key);
            EXPECT_EQ(::SendMessage(spin, UDM_GETPOS32, 0, 0), step.pos);
            EXPECT_EQ(TextOf(count), std::to_string(step.pos));
        }
        EXPECT_EQ(::GetFocus(), count); // the keys leave the focus in the field
    });
}

TEST_F(DesktopFieldsTest, AListViewsScrollBarFollowsTheKeyboard) {
    WithDialog([&](CFieldsDlg& dlg, QWidget* top) {
        HWND pages = ::GetDlgItem(dlg.m_hWnd, IDC_FIELDS_PAGES);
        QWidget* w = Window(pages);
        ::SetFocus(pages);
        presenter.Sync();
        auto thumb = [&] { return hv::qt::VerticalBarPart(pages, *w, QStyle::SC_ScrollBarSlider); };
        // The colour drawn at the middle of the bar's part.
        auto shownAt = [&](QRect part) { return Shown(w).convertToFormat(QImage::Format_RGB32).pixel(part.center()); };
        QRect first = thumb();
        ASSERT_FALSE(first.isEmpty());
        QRgb thumbColour = shownAt(first);
        Press(top, Qt::Key_End);
        hv::qt::ScrollState s;
        ASSERT_TRUE(hv::qt::VerticalScrollState(pages, s));
        EXPECT_EQ(s.top, s.total - s.page);
        QRect last = thumb();
        EXPECT_GT(last.top(), first.bottom());
        // Symptom: the rows scrolled but the thumb stayed drawn at the top.
        EXPECT_EQ(shownAt(last), thumbColour);
        EXPECT_NE(shownAt(first), thumbColour);
        std::string path = std::string(HV_BINARY_DIR) + "/qt_list_view_keys_scroll.png";
        EXPECT_TRUE(Shown(top).save(QString::fromStdString(path), "PNG")) << path;
        Press(top, Qt::Key_Home);
        EXPECT_EQ(thumb(), first);
        EXPECT_EQ(shownAt(first), thumbColour);
        for (int i = 0; i < 30; ++i)
            Press(top, Qt::Key_Down);
        ASSERT_TRUE(hv::qt::VerticalScrollState(pages, s));
        EXPECT_GT(s.top, 0);
        EXPECT_GT(thumb().top(), first.top());
    });
}

// Symptom: the times in the print order's list read "2026/12/16 05…" in their column of 100
// pixels, which holds them as the model measures them: the shown face's digits are wider.
TEST_F(DesktopFieldsTest, AListCellShowsTheWholeTextThatTheModelFitsIntoIt) {
    WithDialog([&](CFieldsDlg& dlg, QWidget*) {
        auto* pages = static_cast<CListCtrl*>(dlg.GetDlgItem(IDC_FIELDS_PAGES));
        pages->SetColumnWidth(0, 100);
        QWidget* w = Window(pages->m_hWnd);
        // Cut at its end, the text looks the same whatever its last digit.
        std::vector<QImage> shots;
        for (const char* time : {"2026/12/16 05:18", "2026/12/16 05:19"}) {
            pages->SetItemText(0, 0, time);
            presenter.Sync();
            shots.push_back(Shown(w).convertToFormat(QImage::Format_RGB32));
        }
        EXPECT_FALSE(shots[0] == shots[1]) << "the last digit is not shown";
        std::string path = std::string(HV_BINARY_DIR) + "/qt_list_cell_time.png";
        EXPECT_TRUE(shots[1].save(QString::fromStdString(path), "PNG")) << path;
    });
}

TEST_F(DesktopFieldsTest, AScrollBarsThumbIsDrawnDarkerThanItsTrack) {
    WithDialog([&](CFieldsDlg& dlg, QWidget* top) {
        HWND pages = ::GetDlgItem(dlg.m_hWnd, IDC_FIELDS_PAGES);
        QWidget* w = Window(pages);
        ::SetFocus(pages);
        presenter.Sync();
        auto part = [&](QStyle::SubControl sc) { return hv::qt::VerticalBarPart(pages, *w, sc); };
        // Symptom: the thumb was drawn lighter than the track, and the track beside it was taken
        // for the thumb: after End the "thumb" stayed at the top, after Home it sat at the bottom.
        for (int key : {Qt::Key_End, Qt::Key_Home}) {
            SCOPED_TRACE(key);
            Press(top, key);
            QImage shot = Shown(w).convertToFormat(QImage::Format_RGB32);
            QRect thumb = part(QStyle::SC_ScrollBarSlider);
            QRect track = part(QStyle::SC_ScrollBarGroove);
            ASSERT_FALSE(thumb.isEmpty());
            // The middle of the track left above or below the thumb.
            QPoint beside(thumb.center().x(),
                          key == Qt::Key_End ? (track.top() + thumb.top()) / 2 : (thumb.bottom() + track.bottom()) / 2);
            ASSERT_FALSE(thumb.contains(beside));
            EXPECT_LT(qGray(shot.pixel(thumb.center())) + 20, qGray(shot.pixel(beside)));
        }
    });
}

enum : int {
    IDC_GLYPHS_EDIT = 811,
    IDC_GLYPHS_LIST = 812,  // a drop-down list
    IDC_GLYPHS_COMBO = 813, // an editable combo box
    IDC_GLYPHS_LABEL = 814,
};

const hv::DialogTemplate kGlyphsDialog = {
    9711,
    "文字",
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
    0,
    0,
    160,
    90,
    "MS UI Gothic",
    9,
    {{IDC_GLYPHS_EDIT, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 80, 12},
     {IDC_GLYPHS_LIST, WC_COMBOBOX, "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 7, 25, 80, 60},
     {IDC_GLYPHS_COMBO, WC_COMBOBOX, "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 7, 43, 80, 60},
     {IDC_GLYPHS_LABEL, WC_STATIC, "", SS_LEFT, 7, 61, 80, 8}}};

// The widest run of ink that the second picture has and the first has not, in one row.
int WidestNewInkRun(const QImage& without, const QImage& with) {
    int widest = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0, run = 0; x < with.width(); ++x) {
            bool added = qGray(with.pixel(x, y)) < 160 && qGray(without.pixel(x, y)) >= 160;
            run = added ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    return widest;
}

// Symptom: an underscore was not drawn in the program's own fields ("job_name_1" read "job name 1"):
// the hinting of the field's face rounded its stroke away at the dialog font's size.
TEST_F(DesktopFieldsTest, EveryGlyphOfAFieldsTextIsDrawnWhole) {
    CDialog dlg;
    dlg.InitModalIndirect(&kGlyphsDialog);
    QTimer::singleShot(0, [&] {
        HWND list = ::GetDlgItem(dlg.m_hWnd, IDC_GLYPHS_LIST);
        for (const char* item : {"_gjpqy|", " gjpqy|"})
            ::SendMessage(list, CB_ADDSTRING, 0, LPARAM(item));
        ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_GLYPHS_LABEL)); // no caret, no highlight
        // Each control's text with and without its underscore: the underscore is drawn inside the
        // control, a line as wide as most of its cell.
        auto show = [&](const char* text) {
            ::SendMessage(list, CB_SETCURSEL, text[0] == '_' ? 0 : 1, 0);
            for (int id : {IDC_GLYPHS_EDIT, IDC_GLYPHS_COMBO, IDC_GLYPHS_LABEL})
                ::SetWindowText(::GetDlgItem(dlg.m_hWnd, id), text);
            presenter.Sync();
        };
        std::map<int, QImage> without;
        show(" gjpqy|");
        for (int id : {IDC_GLYPHS_EDIT, IDC_GLYPHS_LIST, IDC_GLYPHS_COMBO, IDC_GLYPHS_LABEL})
            without[id] = Shown(Window(::GetDlgItem(dlg.m_hWnd, id))).convertToFormat(QImage::Format_RGB32);
        show("_gjpqy|");
        for (int id : {IDC_GLYPHS_EDIT, IDC_GLYPHS_LIST, IDC_GLYPHS_COMBO, IDC_GLYPHS_LABEL}) {
            SCOPED_TRACE(id);
            QImage with = Shown(Window(::GetDlgItem(dlg.m_hWnd, id))).convertToFormat(QImage::Format_RGB32);
            EXPECT_GE(WidestNewInkRun(without[id], with), 4);
        }
        std::string path = std::string(HV_BINARY_DIR) + "/qt_field_glyphs.png";
        EXPECT_TRUE(Shown(Window(dlg.m_hWnd)).save(QString::fromStdString(path), "PNG")) << path;
        ::PostMessage(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    dlg.DoModal();
}

// The Qt file dialog that opens while act runs, closed after it.
void WhenFileDialogOpens(const std::function<void(QFileDialog&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

TEST_F(DesktopFieldsTest, FileDialogsSpeakJapaneseAndOpenWhereTheUsersFilesAre) {
    ASSERT_TRUE(hv::qt::InstallQtTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
    const QString localeBefore = QLocale().name();
    hv::testing::TempFolder home; // HOME and the documents folder point into it
    std::string documents = std::getenv("XDG_DOCUMENTS_DIR");
    std::filesystem::create_directories(documents + "/letters");
    std::filesystem::create_directories(home / "elsewhere");
    std::ofstream(documents + "/a.pdf") << "%PDF-1.4\n";
    std::ofstream(home / "elsewhere/b.pdf") << "%PDF-1.4\n";

    // No folder named: the user's documents, where the list shows a folder's type and the times in
    // Japanese.
    hv::ui::FileDialogRequest open;
    open.open = true;
    WhenFileDialogOpens([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), documents);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
        auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        auto* files = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(files, nullptr);
        // The folder's rows come in as the desktop reads it.
        for (int i = 0; i < 200 && files->rowCount(files->index(dialog.directory().absolutePath())) < 2; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QModelIndex root = view->rootIndex();
        ASSERT_EQ(model->rowCount(root), 2);
        for (int row = 0; row < 2; ++row) {
            QString name = model->index(row, 0, root).data().toString();
            QString type = model->index(row, 2, root).data().toString();
            QString time = model->index(row, 3, root).data().toString();
            SCOPED_TRACE(name.toStdString());
            if (name == QStringLiteral("letters")) {
                EXPECT_EQ(type.toStdString(), "フォルダ");
            } else {
                // Symptom: "…tes", the English "bytes" cut by its column.
                QString size = model->index(row, 1, root).data().toString();
                EXPECT_EQ(size.toStdString(), "9 バイト");
                auto* tree = qobject_cast<QTreeView*>(view);
                ASSERT_NE(tree, nullptr);
                EXPECT_GT(tree->header()->sectionSize(1), tree->fontMetrics().horizontalAdvance(size));
                // Symptom: "PD…ント", the desktop's name of the type cut by its column.
                EXPECT_FALSE(type.isEmpty());
                // The cell's text has the column's width less the item's margin on either side.
                const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
                EXPECT_GE(tree->header()->sectionSize(2), tree->fontMetrics().horizontalAdvance(type) + 2 * margin)
                    << type.toStdString();
            }
            // Symptom: "15 Dec", the process's locale; the user's reads year/month/day.
            EXPECT_TRUE(time.contains(QRegularExpression(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{1,2}:\\d{2}$"))))
                << time.toStdString();
        }
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString().toStdString(), "更新日");
        std::string path = std::string(HV_BINARY_DIR) + "/qt_file_dialog_japanese.png";
        EXPECT_TRUE(dialog.grab().save(QString::fromStdString(path), "PNG")) << path;
        // The user types a file's whole path in another folder.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(home / "elsewhere/b.pdf"));
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(presenter.FileDialog(open));
    ASSERT_EQ(open.paths.size(), 1u);
    EXPECT_EQ(cp932::ToUtf8(open.paths[0].view()), home / "elsewhere/b.pdf");

    // The next one without a folder of its own opens in the folder used last; one that names a folder
    // opens there, written as the program writes paths.
    hv::ui::FolderDialogRequest folder;
    WhenFileDialogOpens(
        [&](QFileDialog& dialog) { EXPECT_EQ(dialog.directory().absolutePath().toStdString(), home / "elsewhere"); });
    presenter.FolderDialog(folder);
    hv::ui::FileDialogRequest save;
    save.open = false;
    save.initialDir = cp932::FromUtf8(documents + "\\letters\\").c_str();
    WhenFileDialogOpens([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), documents + "/letters");
    });
    presenter.FileDialog(save);
    // A folder named that is not there: the one used last.
    save.initialDir = cp932::FromUtf8(home / "gone").c_str();
    WhenFileDialogOpens(
        [&](QFileDialog& dialog) { EXPECT_EQ(dialog.directory().absolutePath().toStdString(), home / "elsewhere"); });
    presenter.FileDialog(save);
    EXPECT_EQ(QLocale().name(), localeBefore); // the default locale is back as it was
}

// Symptom: a message box with a short text showed its title cut ("印刷順番設...").
TEST_F(DesktopFieldsTest, AMessageBoxIsWideEnoughForItsTitle) {
    const std::string title = "印刷順番設定 - ファイルの並べ替えと追加の確認";
    int width = 0, titleWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QFont bold = QApplication::font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        width = box->width();
        box->reject();
    });
    ::MessageBox(nullptr, "?", cp932::FromUtf8(title).c_str(), MB_OK);
    EXPECT_GT(titleWidth, 200);
    // The title bar holds the title in its bold face, the window's icon and its buttons.
    EXPECT_GE(width, titleWidth + 100);
}

// A save dialog with a panel of its own under the desktop's controls.
class CPanelSaveDlg : public CFileDialog {
public:
    CPanelSaveDlg() : CFileDialog(FALSE, "vxC", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT) {
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.lpTemplateName = MAKEINTRESOURCE(9712);
    }
};

// Symptom: saving over a file asked twice (Qt's question, then the program's), and during the
// program's question the dialog was gone and its panel floated as a window of its own.
TEST_F(DesktopFieldsTest, SavingOverAFileAsksOnceOverTheDialogThatHoldsItsPanel) {
    static const hv::DialogTemplate kPanel[] = {
        {9712,
         "",
         WS_CHILD | DS_CONTROL,
         0,
         0,
         200,
         20,
         "MS UI Gothic",
         9,
         {{25600, WC_BUTTON, "box", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 2, 180, 10}}}};
    hv::RegisterDialogTemplates("qtfields", "JPN", kPanel);
    const std::string module = hv::GetResourceModule();
    hv::SetResourceModule("qtfields");
    hv::testing::TempFolder folder;
    std::ofstream(folder / "kept.vxC") << "[Switch]\n";

    CPanelSaveDlg dlg;
    QPointer<QFileDialog> fileDialog;
    // Every question that comes is answered: No to the first, Yes to any later one.
    std::vector<std::string> questions;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        questions.push_back(box->text().toStdString());
        EXPECT_TRUE(fileDialog && fileDialog->isVisible());
        if (fileDialog) {
            EXPECT_EQ(box->windowHandle()->transientParent(), fileDialog->windowHandle());
            QWidget* panel = Window(dlg.m_hWnd);
            EXPECT_TRUE(panel && fileDialog->isAncestorOf(panel));
        }
        box->button(questions.size() == 1 ? QMessageBox::No : QMessageBox::Yes)->click();
    });
    answering.start(1);
    // The user picks the file twice, with and without its extension: No to the question leaves the
    // dialog open for another choice, Yes ends it.
    auto pick = [&](QFileDialog& dialog, const char* typed) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(folder / typed));
        static_cast<QDialog&>(dialog).accept();
    };
    WhenFileDialogOpens([&](QFileDialog& dialog) {
        fileDialog = &dialog;
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        pick(dialog, "kept.vxC");
        ASSERT_TRUE(dialog.isVisible());
        pick(dialog, "kept");
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(cp932::ToUtf8(dlg.GetPathName().view()), folder / "kept.vxC");
    EXPECT_EQ(questions, std::vector<std::string>(2, "kept.vxC は既に存在します。\n上書きしますか?"));
    hv::SetResourceModule(module);
}

} // namespace
