#include "pages/color/PropSoftProof.h"
#include "resources/VarnexPages_SoftProof.h"
#include "tests/pages/job/ShippedItems.h"

#include <string>

namespace pagetest {
namespace {

using namespace varnex;

std::string CaseName(const char* what) {
    std::string name = what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

class SoftProofPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        UsePage<CPropSoftProof>(SheetPageSlot::SoftProof, ShippedItems(18), "プリフライト");
        SetValue("BS_RIPMODE", "0");
    }
    // Export on, to the folder (target 0) or to a save destination (1).
    void ExportTo(const char* target) {
        SetValue("PR_SPPDFX", "1");
        SetValue("PR_PDFXD", target);
    }
};

// What a control shows: a box's selection, a radio group's ticked index, an edit's text, a check state.
std::string Shown(hv::ui::ScriptedWindow& w, int id) {
    switch (id) {
    case IDC_SOFTPROOF_PS_ITEM:
    case IDC_SOFTPROOF_PDF_ITEM:
    case IDC_SOFTPROOF_PDF_PROFILE:
    case IDC_SOFTPROOF_EXPORT_ITEM:
    case IDC_SOFTPROOF_DESTINATION:
        return std::to_string(w.Selection(id));
    case IDC_SOFTPROOF_RESOLUTION:
    case IDC_SOFTPROOF_FOLDER:
        return w.TextUtf8(id);
    case IDC_SOFTPROOF_KIND_NONE:
    case IDC_SOFTPROOF_SAVE_NONE:
    case IDC_SOFTPROOF_TARGET_FOLDER: {
        const int count = id == IDC_SOFTPROOF_TARGET_FOLDER ? 2 : 3;
        const int first[] = {id, id == IDC_SOFTPROOF_KIND_NONE ? int(IDC_SOFTPROOF_KIND_PS) : id + 1,
                             id == IDC_SOFTPROOF_KIND_NONE ? int(IDC_SOFTPROOF_KIND_PDF) : id + 2};
        for (int i = 0; i < count; ++i)
            if (w.Check(first[i]) == BST_CHECKED)
                return std::to_string(i);
        return "-1";
    }
    default:
        return std::to_string(w.Check(id));
    }
}

struct SoftProofCase {
    const char* what;
    const char* key;
    const char* recordValue;
    int control;
    const char* shown;
    const char* stored;
};

TEST_F(SoftProofPageTest, RecordToControlToRecord) {
    ui.StrictMessageBoxes();
    CheckRoundTrips(
        std::vector<SoftProofCase>{
            SoftProofCase{"PS report and print", "SP_PRFLT", "2", IDC_SOFTPROOF_PS_ITEM, "1", "2"},
            SoftProofCase{"PS item 0 shows the first", "SP_PRFLT", "0", IDC_SOFTPROOF_PS_ITEM, "0", "1"},
            SoftProofCase{"PS item not specified", "SP_PRFLT", "-1", IDC_SOFTPROOF_PS_ITEM, "0", "1"},
            SoftProofCase{"PDF report and print", "PR_PDFP", "3", IDC_SOFTPROOF_PDF_ITEM, "2", "3"},
            SoftProofCase{"PDF item beyond the list", "PR_PDFP", "4", IDC_SOFTPROOF_PDF_ITEM, "0", "1"},
            SoftProofCase{"profile 100", "PR_PPRF", "99", IDC_SOFTPROOF_PDF_PROFILE, "99", "99"},
            SoftProofCase{"profile beyond the list", "PR_PPRF", "100", IDC_SOFTPROOF_PDF_PROFILE, "-1", "-1"},
            SoftProofCase{"profile not specified", "PR_PPRF", "-1", IDC_SOFTPROOF_PDF_PROFILE, "-1", "-1"},
            SoftProofCase{"PDF preflight", "PR_SPPRFLT", "2", IDC_SOFTPROOF_KIND_NONE, "2", "2"},
            SoftProofCase{"preflight not specified", "PR_SPPRFLT", "-1", IDC_SOFTPROOF_KIND_NONE, "-1", "-1"},
            SoftProofCase{"saved as PDF", "SP_SAVEFT", "2", IDC_SOFTPROOF_SAVE_NONE, "2", "2"},
            SoftProofCase{"save-as-TIFF box", "SP_SPTIF", "1", IDC_SOFTPROOF_SAVE_AS_TIFF, "1", "1"},
            SoftProofCase{"save-as-TIFF out of range", "SP_SPTIF", "5", IDC_SOFTPROOF_SAVE_AS_TIFF, "0", "0"},
            SoftProofCase{"resolution 300", "SP_TFDPI", "300", IDC_SOFTPROOF_RESOLUTION, "300", "300"},
            SoftProofCase{"resolution not specified", "SP_TFDPI", "-1", IDC_SOFTPROOF_RESOLUTION, "600", "600"},
            SoftProofCase{"export and print", "PR_PDFX", "2", IDC_SOFTPROOF_EXPORT_ITEM, "1", "2"},
            SoftProofCase{"export item not specified", "PR_PDFX", "-1", IDC_SOFTPROOF_EXPORT_ITEM, "0", "1"},
            SoftProofCase{"export on", "PR_SPPDFX", "1", IDC_SOFTPROOF_EXPORT, "1", "1"},
            SoftProofCase{"to a save destination", "PR_PDFXD", "1", IDC_SOFTPROOF_TARGET_FOLDER, "1", "1"},
            SoftProofCase{"export folder", "PR_PDFXF", "D:\\Export\\出力", IDC_SOFTPROOF_FOLDER, "D:\\Export\\出力",
                          "D:\\Export\\出力"}},
        {.load =
             [&](const SoftProofCase& c) {
                 // Export to a valid folder, so that the case's key alone decides.
                 SetValue("PR_PDFXD", "0");
                 SetValue("PR_PDFXF", "C:\\out");
                 SetValue(c.key, cp932::FromUtf8(c.recordValue).c_str());
             },
         .shown = [](hv::ui::ScriptedWindow& w, const SoftProofCase& c) { return Shown(w, c.control); },
         .stored = [&](const SoftProofCase& c) { return cp932::ToUtf8(Value(c.key)); }});
}

// A record that holds a resolution of 0 or above 1200 (written past the record's own checks)
// shows 600 and stores it.
TEST_F(SoftProofPageTest, ResolutionOutsideTheRangeShows600) {
    for (int value : {0, 1300}) {
        record.m_block.SP_TFDPI = value;
        auto sheet = MakeSheet();
        ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(w.TextUtf8(IDC_SOFTPROOF_RESOLUTION), "600") << value;
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(Value("SP_TFDPI"), "600") << value;
        sheet.reset();
        DeletePageInfoTable();
    }
}

// The export folder names a folder of the print server (a drive, then names separated by backslashes)
// or of this machine (names after a "/"); each name must be a valid file name. An empty folder passes
// only when the export goes to a save destination.
struct FolderCase {
    const char* what;
    const char* folderUtf8;
    BOOL toDestination;
    UINT message; // 0: passes
};

class ExportFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ExportFolder, CheckedAsAServerFolder) {
    const FolderCase c = GetParam();
    EXPECT_EQ(CPropSoftProof::ValidateExportFolder(CString(cp932::FromUtf8(c.folderUtf8)), c.toDestination), c.message);
}

const std::string kLongFolder = "C:\\" + std::string(257, 'a');
const std::string kLongestFolder = "C:\\" + std::string(255, 'a');
const std::string kLongDesktopFolder = "/" + std::string(257, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFolder,
    ::testing::Values(FolderCase{"empty to the folder", "", FALSE, IDS_SOFTPROOF_NO_FOLDER},
                      FolderCase{"empty to a destination", "", TRUE, 0},
                      FolderCase{"drive and two folders", "C:\\a\\b", FALSE, 0},
                      FolderCase{"lower-case drive and Japanese names", "z:\\出力\\ソフト", FALSE, 0},
                      FolderCase{"drive alone", "C:", FALSE, 0},
                      FolderCase{"doubled backslash counts as one", "C:\\a\\\\b\\", FALSE, 0},
                      FolderCase{"no drive", "\\a\\b", FALSE, IDS_SOFTPROOF_FOLDER_DRIVE},
                      FolderCase{"server share", "\\\\srv\\s", FALSE, IDS_SOFTPROOF_FOLDER_DRIVE},
                      FolderCase{"folder of this machine, as its folder chooser answers", "/home/user/out", FALSE, 0},
                      FolderCase{"digit drive", "1:\\x", FALSE, IDS_SOFTPROOF_FOLDER_DRIVE},
                      FolderCase{"space before the drive", " C:\\x", FALSE, IDS_SOFTPROOF_FOLDER_DRIVE},
                      FolderCase{"leading space", "C:\\ a\\b", FALSE, IDS_SOFTPROOF_FOLDER_SPACE},
                      FolderCase{"trailing space", "C:\\a \\b", FALSE, IDS_SOFTPROOF_FOLDER_SPACE},
                      FolderCase{"trailing dot", "C:\\a\\b.", FALSE, IDS_SOFTPROOF_FOLDER_DOT},
                      FolderCase{"CON", "C:\\CON", FALSE, IDS_SOFTPROOF_FOLDER_RESERVED},
                      FolderCase{"con with an extension", "C:\\out\\cOn.txt", FALSE, IDS_SOFTPROOF_FOLDER_RESERVED},
                      FolderCase{"asterisk", "C:\\a*b", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"second colon", "C:\\a:b", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"slash", "C:\\a/b", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"name of 257 bytes", kLongFolder.c_str(), FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"name of 255 bytes", kLongestFolder.c_str(), FALSE, 0},
                      FolderCase{"trail byte 0x5C is no separator", "C:\\ソ表", FALSE, 0}),
    [](const auto& info) { return CaseName(info.param.what); });

// A folder of this machine, as its folder chooser answers, follows the same rules name by name.
INSTANTIATE_TEST_SUITE_P(
    ThisMachine, ExportFolder,
    ::testing::Values(FolderCase{"root", "/", FALSE, 0},
                      FolderCase{"doubled slash counts as one", "//srv//出力/", FALSE, 0},
                      // Symptom: any text after a leading "/" was taken unchecked and sent to the server.
                      FolderCase{"forbidden characters", "/a*b?<>|", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"backslash", "/a\\b", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"colon", "/out/a:b", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"control character", "/out/a\tb", FALSE, IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"trailing space", "/out /b", FALSE, IDS_SOFTPROOF_FOLDER_SPACE},
                      FolderCase{"trailing dot", "/out/b.", FALSE, IDS_SOFTPROOF_FOLDER_DOT},
                      FolderCase{"device name", "/out/nul", FALSE, IDS_SOFTPROOF_FOLDER_RESERVED},
                      FolderCase{"name of 257 bytes", kLongDesktopFolder.c_str(), FALSE,
                                 IDS_SOFTPROOF_FOLDER_CHARACTERS},
                      FolderCase{"trail byte 0x5C is no separator", "/ソ表/out", FALSE, 0}),
    [](const auto& info) { return CaseName(info.param.what); });

struct FieldCase {
    const char* what;
    int field;
    const char* typedUtf8;
    const char* messageUtf8; // empty: accepted
    const char* key;
    const char* stored; // when accepted
};

class SoftProofFields : public SoftProofPageTest, public ::testing::WithParamInterface<FieldCase> {};

// A refused field keeps the user on the page with its message, the error icon and the focus in the
// field; nothing is stored. An accepted one is stored as typed. The resolution field is enabled by
// the save-as-TIFF box, the export folder by the export to the folder.
TEST_P(SoftProofFields, CheckedBeforeLeaving) {
    const FieldCase c = GetParam();
    SetValue("SP_SPTIF", "1");
    ExportTo("0");
    SetValue("PR_PDFXF", "C:\\out");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    const bool refused = c.messageUtf8[0] != '\0';
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          w.SetText(c.field, c.typedUtf8);
          if (refused)
              ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), c.messageUtf8);
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(c.field));
        w.Click(IDCANCEL);
    });
    const INT_PTR result = sheet->DoModal();
    if (refused) {
        EXPECT_EQ(result, IDCANCEL);
        return;
    }
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value(c.key), cp932::FromUtf8(c.stored));
}

constexpr const char* kResolutionMessage = "解像度は1～1200を指定してください。";

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftProofFields,
    ::testing::Values(
        FieldCase{"resolution 0", IDC_SOFTPROOF_RESOLUTION, "0", kResolutionMessage, "", ""},
        FieldCase{"resolution 1201", IDC_SOFTPROOF_RESOLUTION, "1201", kResolutionMessage, "", ""},
        FieldCase{"resolution empty", IDC_SOFTPROOF_RESOLUTION, "", kResolutionMessage, "", ""},
        FieldCase{"resolution 1", IDC_SOFTPROOF_RESOLUTION, "1", "", "SP_TFDPI", "1"},
        FieldCase{"resolution 1200", IDC_SOFTPROOF_RESOLUTION, "1200", "", "SP_TFDPI", "1200"},
        FieldCase{"folder empty", IDC_SOFTPROOF_FOLDER, "", "フォルダを指定してください。", "", ""},
        FieldCase{"folder without a drive", IDC_SOFTPROOF_FOLDER, "\\\\srv\\out",
                  "フォルダ名にはドライブ名を含めたパスを指定してください。", "", ""},
        FieldCase{"folder with a trailing dot", IDC_SOFTPROOF_FOLDER, "D:\\out.",
                  "フォルダ名の末尾に\".\"を使用することはできません。", "", ""},
        FieldCase{"folder with a forbidden character", IDC_SOFTPROOF_FOLDER, "D:\\a|b",
                  "フォルダ名に : ; , * ? \" < > | は使えません。", "", ""},
        FieldCase{"this machine's folder with a forbidden character", IDC_SOFTPROOF_FOLDER, "/a*b?<>|",
                  "フォルダ名に : ; , * ? \" < > | は使えません。", "", ""},
        FieldCase{"server folder", IDC_SOFTPROOF_FOLDER, "D:\\jobs\\出力", "", "PR_PDFXF", "D:\\jobs\\出力"},
        FieldCase{"this machine's folder", IDC_SOFTPROOF_FOLDER, "/srv/jobs/出力", "", "PR_PDFXF", "/srv/jobs/出力"}),
    [](const auto& info) { return CaseName(info.param.what); });

// Export to a save destination with none chosen: refused with its message, the focus in the box;
// the folder is not checked then.
TEST_F(SoftProofPageTest, ExportToADestinationNeedsOne) {
    ExportTo("1");
    SetValue("PR_PDFXF", "no drive");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
          EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_FOLDER)));
          EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_DESTINATION)));
          ui.AnswerMessageBox(IDOK);
          w.Click(IDOK);
      }).Then([&](hv::ui::ScriptedWindow& w) {
        ASSERT_EQ(ui.MessageBoxes().size(), 1u);
        EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(),
                  "保存先を指定してください。（保存先は、保存・接続先設定の管理から登録できます。）");
        EXPECT_EQ(ui.MessageBoxes()[0].Icon(), UINT(MB_ICONSTOP));
        EXPECT_EQ(::GetFocus(), w.Item(IDC_SOFTPROOF_DESTINATION));
        // Back to the folder target: the destination is no longer asked for, the folder is.
        w.Click(IDC_SOFTPROOF_TARGET_FOLDER);
        w.SetText(IDC_SOFTPROOF_FOLDER, "E:\\pdf");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_PDFXD"), "0");
    EXPECT_EQ(Value("PR_PDFXF"), "E:\\pdf");
}

// With export off, neither the folder nor the destination is checked, and both keep their values.
TEST_F(SoftProofPageTest, DisabledExportFieldsAreNotChecked) {
    SetValue("PR_SPPDFX", "0");
    SetValue("PR_PDFXD", "1");
    SetValue("PR_PDFXF", "relative\\path");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_SOFTPROOF_EXPORT_ITEM, IDC_SOFTPROOF_TARGET_FOLDER, IDC_SOFTPROOF_TARGET_DESTINATION,
                       IDC_SOFTPROOF_FOLDER, IDC_SOFTPROOF_BROWSE, IDC_SOFTPROOF_DESTINATION})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_EXPORT)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_PDFXF"), "relative\\path");
}

// The destination box selects the entry equal to the stored name (byte for byte, then letter case
// aside) before any entry that merely begins with it, an entry that begins with a name stored cut,
// and nothing for an empty or unknown name - so no destination is stored that the user never chose.
struct DestinationCase {
    const char* what;
    const char* stored;
    int shown;
    const char* storedAfter;
};

class SoftProofDestination : public SoftProofPageTest, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(SoftProofDestination, SelectsTheStoredName) {
    const DestinationCase c = GetParam();
    const std::vector<CString> names = {"Archive-2024", "Archive", "Proof", "PROOF"};
    ExportTo("1");
    SetValue("PR_PDFXS", c.stored);
    auto sheet = MakeSheet();
    sheet->SetSaveDestinationNames(&names);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.Selection(IDC_SOFTPROOF_DESTINATION), c.shown);
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SOFTPROOF_DESTINATION), 2), "Proof");
        if (c.shown < 0)
            w.Select(IDC_SOFTPROOF_DESTINATION, 2);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_PDFXS"), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftProofDestination,
                         ::testing::Values(DestinationCase{"exact match after a longer one", "Archive", 1, "Archive"},
                                           DestinationCase{"letter case aside", "archive", 1, "Archive"},
                                           DestinationCase{"equal bytes before letter case", "PROOF", 3, "PROOF"},
                                           DestinationCase{"a name stored cut", "Archive-20", 0, "Archive-2024"},
                                           DestinationCase{"empty name selects none", "", -1, "Proof"},
                                           DestinationCase{"unknown name selects none", "Gone", -1, "Proof"}),
                         [](const auto& info) { return CaseName(info.param.what); });

// The two texts are cut to their fields (259 and 31 bytes) without splitting a double-byte
// character that straddles the limit.
TEST_F(SoftProofPageTest, TextsAreCutBetweenCharacters) {
    const std::string head = "D:\\" + std::string(240, 'f') + "\\" + std::string(12, 'g'); // 256 bytes
    const std::string name = std::string(30, 'n') + "表x";                                 // byte 31 is a lead byte
    const std::vector<CString> names = {CString(cp932::FromUtf8(name))};
    ExportTo("1");
    auto sheet = MakeSheet();
    sheet->SetSaveDestinationNames(&names);
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        w.Select(IDC_SOFTPROOF_DESTINATION, 0);
        w.Click(IDC_SOFTPROOF_TARGET_FOLDER);
        w.SetText(IDC_SOFTPROOF_FOLDER, head + "表表"); // byte 259 is a lead byte
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_PDFXF"), cp932::FromUtf8(head + "表"));
    EXPECT_EQ(Value("PR_PDFXS"), std::string(30, 'n'));
}

// The folder picker fills the folder, and the page takes what it answers (a folder of this machine
// has no drive: the page refused it and the user could not leave). A cancelled picker leaves the
// folder as it was.
TEST_F(SoftProofPageTest, FolderPicker) {
    ExportTo("0");
    SetValue("PR_PDFXF", "C:\\before");
    auto sheet = MakeSheet();
    ui.StrictMessageBoxes();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        ui.CancelFolderDialog();
        w.Click(IDC_SOFTPROOF_BROWSE);
        EXPECT_EQ(w.TextUtf8(IDC_SOFTPROOF_FOLDER), "C:\\before");
        ui.AnswerFolderDialog("/home/user/出力");
        w.Click(IDC_SOFTPROOF_BROWSE);
        EXPECT_EQ(w.TextUtf8(IDC_SOFTPROOF_FOLDER), "/home/user/出力");
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(Value("PR_PDFXF"), cp932::FromUtf8("/home/user/出力"));
}

// The resolution is available while the result is saved as TIFF or PDF or the TIFF box is ticked;
// the choice takes effect at once.
TEST_F(SoftProofPageTest, ResolutionFollowsTheSaving) {
    SetValue("SP_SPTIF", "0");
    SetValue("SP_SAVEFT", "0");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_RESOLUTION)));
        w.Click(IDC_SOFTPROOF_SAVE_PDF);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_RESOLUTION)));
        w.Click(IDC_SOFTPROOF_SAVE_NONE);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_RESOLUTION)));
        w.Click(IDC_SOFTPROOF_SAVE_AS_TIFF);
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_RESOLUTION)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("SP_SPTIF"), "1");
}

// The preflight kind governs its boxes; under APPE the kind is unavailable, and with the PDF
// preflight's button disabled its boxes and labels are disabled too.
TEST_F(SoftProofPageTest, PreflightKindGovernsItsBoxes) {
    SetValue("PR_SPPRFLT", "1");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_PS_ITEM)));
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_PDF_ITEM)));
        w.Click(IDC_SOFTPROOF_KIND_PDF);
        EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_PS_ITEM)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_PDF_ITEM)));
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_PDF_PROFILE_LABEL)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_SPPRFLT"), "2");
}

TEST_F(SoftProofPageTest, AppeDisablesThePreflight) {
    SetValue("BS_RIPMODE", "1");
    SetValue("PR_SPPRFLT", "2");
    auto sheet = MakeSheet();
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        for (int id : {IDC_SOFTPROOF_KIND_NONE, IDC_SOFTPROOF_KIND_PS, IDC_SOFTPROOF_KIND_PDF, IDC_SOFTPROOF_PS_ITEM,
                       IDC_SOFTPROOF_PDF_ITEM, IDC_SOFTPROOF_PDF_PROFILE, IDC_SOFTPROOF_PDF_ITEM_LABEL,
                       IDC_SOFTPROOF_PDF_PROFILE_LABEL})
            EXPECT_FALSE(::IsWindowEnabled(w.Item(id))) << id;
        EXPECT_TRUE(::IsWindowEnabled(w.Item(IDC_SOFTPROOF_EXPORT)));
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
}

// The catalogue names the server's work folder for ripped files and renames the registered
// profiles in place; the selected profile stays.
TEST_F(SoftProofPageTest, CatalogueWorkFolderAndProfiles) {
    SetValue("PR_PPRF", "1");
    auto sheet = MakeSheet();
    UseCatalog(*sheet, "WorkPathRippedFile=D:\\RIP\\Work\nPDFPreflight2=Press check\n");
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_SOFTPROOF_WORK_PATH), "D:\\RIP\\Work");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SOFTPROOF_PDF_PROFILE), 1), "1-Press check");
        EXPECT_EQ(ComboTextUtf8(w.Item(IDC_SOFTPROOF_PDF_PROFILE), 0), "プロファイル1");
        EXPECT_EQ(w.Selection(IDC_SOFTPROOF_PDF_PROFILE), 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(Value("PR_PPRF"), "1");
}

} // namespace
} // namespace pagetest
