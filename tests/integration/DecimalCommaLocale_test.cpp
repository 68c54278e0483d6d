// A user whose locale writes a decimal comma (de_DE.UTF-8) works through the Qt presenter (offscreen):
// the length typed as "1.5", the settings file saved, the option list built and the job the stand-in
// print server receives all hold "." numbers, byte for byte as in the same session under C.UTF-8.
// Mended: once the Qt application object had set the process locale from such an environment, a typed
// "1.5" was refused, lengths showed as "2,25", and "1,50" could reach the files and the server.
// Mended: the option pages' number edits read their texts with the C library's strtod/atof, which
// stopped at the "." under such a locale, refused "1.5" and read it as 1.

#include "tests/support/Files.h"
#include "comm/HVTSS_Diveriz.h"
#include "comm/QuorilPlatform.h"
#include "controls/NumberEdits.h"
#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionvalues/SizeTexts.h"
#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/qt/presenter.h"
#include "platform/ui/afxwin.h"
#include "resources/VarnexStrings.h"
#include "settings/ProfileManager.h"
#include "tests/comm/CommFixture.h"
#include "tests/support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <locale.h>

// GLib, under Qt, keeps blocks until the process ends that the leak checker reports; the
// suppressions of tests/lsan.supp come on top of these.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0\n";
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kDecimalComma = "de_DE.UTF-8";
constexpr const char* kPlain = "C.UTF-8";

enum : int {
    IDD_LENGTH = 9301,
    IDC_LENGTH = 1301,
    IDC_SCALE = 1302,
};

// A length field with the window layer's number exchange, and an option page's number edit.
class CLengthDlg : public CDialog {
public:
    CLengthDlg() : CDialog(IDD_LENGTH) {}

    double m_length = 2.25;
    CPrintOptFloatEdit m_scale;

    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_SCALE, m_scale);
        DDX_Text(pDX, IDC_LENGTH, m_length);
        DDV_MinMaxDouble(pDX, m_length, 0.0, 999.99);
    }
};

void RegisterLengthTemplate() {
    static const hv::DialogTemplate kTemplates[] = {
        {IDD_LENGTH,
         "長さ",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
         0,
         0,
         160,
         60,
         "MS UI Gothic",
         9,
         {{-1, WC_STATIC, "裁ち落とし(mm)：", SS_LEFT, 7, 9, 60, 8},
          {IDC_LENGTH, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 7, 60, 12},
          {-1, WC_STATIC, "倍率(%)：", SS_LEFT, 7, 23, 60, 8},
          {IDC_SCALE, WC_EDIT, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 21, 60, 12},
          {IDOK, WC_BUTTON, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 50, 40, 50, 14},
          {IDCANCEL, WC_BUTTON, "ｷｬﾝｾﾙ", BS_PUSHBUTTON | WS_TABSTOP, 103, 40, 50, 14}}},
    };
    hv::RegisterDialogTemplates("localetest", "JPN", kTemplates);
    hv::SetResourceModule("localetest");
}

// No message box is expected in the session: one that comes is kept for the report, and the dialog that
// is open is cancelled so that the session ends instead of waiting for a user.
class CheckingPresenter : public hv::qt::Presenter {
public:
    int MessageBox(const hv::ui::MessageBoxRequest& request) override {
        boxes.push_back(cp932::ToUtf8(request.text.view()));
        if (openDialog && ::IsWindow(openDialog))
            ::PostMessage(openDialog, WM_COMMAND, IDCANCEL, 0);
        return IDOK;
    }

    HWND openDialog = nullptr;
    std::vector<std::string> boxes;
};

bool LocaleCanBeMade(const char* name) {
    locale_t probe = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
    if (probe == static_cast<locale_t>(0))
        return false;
    freelocale(probe);
    return true;
}

// The C library's own number formatting, which follows the process locale.
std::string LibraryFormats(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

void KeyTo(QWidget* w, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// What one session leaves behind.
struct Outcome {
    std::string shown;         // the length field's text when the dialog opened
    std::string edits;         // how the option page's number edit judged and read typed texts
    double typed = 0;          // the length the dialog took
    std::string labels;        // the length as the option texts show it, in mm and in inches
    std::string settingsFile;  // the bytes of the saved settings file
    std::int64_t readBack = 0; // OUT_TRMF after reading the file again
    std::vector<std::string> optionList;
    std::string serverOptions; // the options the stand-in stored with the job
};

const std::vector<std::string> kKeys = {"PG_NUMBR", "PG_PPSIZEX", "PG_PPSIZEY", "OUT_TRMF", "OUT_PPSWM"};

void SetNumber(ddb::CPrintOption& record, const char* key, std::int64_t value) {
    ddb::SetOptionNumber(record, *ddb::FindOptionKey(key), value);
}

// The option page's number edit: each text refused or read, in hundredths.
std::string JudgeNumberEdit(CPrintOptFloatEdit& edit) {
    edit.m_dMin = 0;
    edit.m_dMax = 999.99;
    edit.m_nMaxDecimals = 2;
    std::string out;
    for (const char* text : {"1.5", " 12.25 ", "1,5", "0.3e1"}) {
        edit.SetWindowText(text);
        out += std::string(text) + (edit.HasInvalidValue() ? "=refused " : "=ok ");
        out += std::to_string(std::llround(edit.GetValue() * 100)) + "; ";
    }
    return out;
}

// The user tabs away from the length field and back, which selects its text, types over it and presses
// Enter; before that the option page's number edit is given its texts.
double TypeLength(CheckingPresenter& presenter, std::string& shown, std::string& edits) {
    CLengthDlg dlg;
    QTimer::singleShot(0, [&] {
        presenter.Sync();
        const HWND hwnd = dlg.m_hWnd;
        presenter.openDialog = hwnd;
        CString text;
        dlg.GetDlgItemText(IDC_LENGTH, text);
        shown = text.str();
        edits = JudgeNumberEdit(dlg.m_scale);
        QWidget* window = presenter.WidgetFor(hwnd);
        QWidget* field = presenter.WidgetFor(::GetDlgItem(hwnd, IDC_LENGTH));
        if (!window || !field) {
            ADD_FAILURE() << "the dialog is not shown";
            ::PostMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        KeyTo(window, Qt::Key_Tab);
        KeyTo(window, Qt::Key_Backtab);
        KeyTo(window, Qt::Key_1, QStringLiteral("1"));
        KeyTo(window, Qt::Key_Period, QStringLiteral("."));
        KeyTo(window, Qt::Key_5, QStringLiteral("5"));
        KeyTo(window, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    presenter.openDialog = nullptr;
    return dlg.m_length;
}

Outcome RunSession(CheckingPresenter& presenter, const fs::path& folder) {
    Outcome out;
    fs::remove_all(folder);
    fs::create_directories(folder);
    out.typed = TypeLength(presenter, out.shown, out.edits);
    out.labels = GetLengthLabel(out.typed, 1, 0, 0).str() + " " + GetLengthLabel(out.typed, 3, 0, 0).str();

    CProfileManager manager;
    ddb::CPrintOption& record = manager.m_currentSettings.m_option;
    SetNumber(record, "PG_NUMBR", 2);
    SetNumber(record, "PG_PPSIZEX", 29700);
    SetNumber(record, "PG_PPSIZEY", 42000);
    SetNumber(record, "OUT_TRMF", std::int64_t(ddb::RoundOptionLength(out.typed, 100)));
    SetNumber(record, "OUT_PPSWM", std::int64_t(ddb::RoundOptionLength(out.typed, 10)));
    manager.m_currentSettings.SetJobName("locale");

    const fs::path file = folder / "user.vxC";
    EXPECT_EQ(manager.SaveSettingsFile(file.c_str(), kKeys, 1), 1);
    out.settingsFile = hv::testing::ReadBytes(file);
    CProfileManager again;
    EXPECT_EQ(again.LoadUserFile(file.c_str()), 1);
    out.readBack = ddb::GetOptionNumber(again.m_currentSettings.m_option, *ddb::FindOptionKey("OUT_TRMF"));

    manager.BuildOptionList(out.optionList, kKeys, 1);

    hv::printserver::Options options;
    options.spool = (folder / "spool").string();
    options.data = (folder / "data").string();
    auto server = hv::test::StartStandIn(options);
    if (!server)
        return out;
    const fs::path document = folder / "doc.ps";
    hv::test::WriteDocument(document, 4096);
    const QuorilServer destination = hv::test::MakeServer(server->GetOptions().address);
    const int count = int(out.optionList.size());
    const WORD id = QuorilUpload(&destination, out.optionList.data(), &count, document.c_str(), hv::test::kWindow);
    EXPECT_NE(id, 0);
    EXPECT_EQ(hv::test::MessageLog::Instance().WaitFinished(id), 0);
    const auto jobs = hv::test::SpooledJobs(options.spool);
    EXPECT_EQ(jobs.size(), 1u);
    if (!jobs.empty())
        out.serverOptions = hv::testing::ReadBytes(jobs[0] / "options.txt");
    return out;
}

TEST(DecimalCommaLocale, TypedLengthSettingsFileOptionListAndJobKeepAPoint) {
    for (const char* name : {kDecimalComma, kPlain})
        if (!LocaleCanBeMade(name))
            GTEST_SKIP() << "the locale " << name << " cannot be made here (scripts/deps.sh generates de_DE.UTF-8)";
    const char* root = std::getenv("HV_TEST_TMP");
    const fs::path folder = fs::path(root ? root : HV_BINARY_DIR "/testtmp") / "integration-locale";
    // The process locale, the driver and the communication library are put back however the test ends.
    struct Restore {
        std::string locale = std::setlocale(LC_ALL, nullptr);
        ~Restore() {
            hv::ui::SetDriver(nullptr);
            QuorilFinalize();
            hv::comm::SetPostFunction(nullptr);
            std::setlocale(LC_ALL, locale.c_str());
        }
    };

    // The user's environment; the application object takes the locale from it.
    setenv("LC_ALL", kDecimalComma, 1);
    hv::testing::QtApp();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), kDecimalComma);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    varnex::RegisterVarnexStrings();
    RegisterLengthTemplate();
    hv::comm::SetPostFunction(&hv::test::MessageLog::Post);
    CheckingPresenter presenter;
    const Restore restore;
    hv::ui::SetDriver(&presenter);

    const Outcome german = RunSession(presenter, folder / "de");
    ASSERT_TRUE(std::setlocale(LC_ALL, kPlain));
    const Outcome plain = RunSession(presenter, folder / "c");
    // A library that puts the numbers of the whole process into the user's locale changes nothing either.
    ASSERT_TRUE(std::setlocale(LC_ALL, kDecimalComma));
    ASSERT_EQ(LibraryFormats(1.5), "1,50");
    const Outcome forced = RunSession(presenter, folder / "forced");

    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front();
    EXPECT_EQ(plain.shown, "2.25");
    EXPECT_EQ(plain.edits, "1.5=ok 150;  12.25 =ok 1225; 1,5=refused 100; 0.3e1=ok 300; ");
    EXPECT_EQ(plain.typed, 1.5);
    EXPECT_EQ(plain.labels, "1.50 0.059");
    EXPECT_EQ(plain.readBack, 150);
    const std::vector<std::string> list = {"PG_NUMBR=2",    "PG_PPSIZEX=297.00", "PG_PPSIZEY=420.00",
                                           "OUT_TRMF=1.50", "OUT_PPSWM=1.5",     "JOB_NAME=locale"};
    EXPECT_EQ(plain.optionList, list);
    for (const std::string& item : list) {
        if (item.rfind("JOB_NAME=", 0) != 0) {
            EXPECT_NE(plain.settingsFile.find(item + "\t\t"), std::string::npos) << item << " in the settings file:\n"
                                                                                 << plain.settingsFile;
        }
        EXPECT_NE(plain.serverOptions.find(item + "\n"), std::string::npos) << item << " at the server:\n"
                                                                            << plain.serverOptions;
    }
    EXPECT_NE(plain.settingsFile.find("\nJOBNAME=locale\n"), std::string::npos) << plain.settingsFile;
    for (const Outcome* other : {&german, &forced}) {
        SCOPED_TRACE(other == &german ? "user locale from the environment" : "numbers forced into the user locale");
        EXPECT_EQ(other->shown, plain.shown);
        EXPECT_EQ(other->edits, plain.edits);
        EXPECT_EQ(other->typed, plain.typed);
        EXPECT_EQ(other->labels, plain.labels);
        EXPECT_EQ(other->settingsFile, plain.settingsFile);
        EXPECT_EQ(other->readBack, plain.readBack);
        EXPECT_EQ(other->optionList, plain.optionList);
        EXPECT_EQ(other->serverOptions, plain.serverOptions);
    }
}

} // namespace
