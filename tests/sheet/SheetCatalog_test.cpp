/*
 * Tests how the print-option sheet finds and reads a profile's catalogue in the sample folder, and
 * how it answers installed-option, tray, finisher, value and choice-list queries from it. It also
 * checks the static tables for tray codes, tray flags, page-information file names and language
 * codes. CatalogSheet sets the catalogue flag and then the profile, after converting the UTF-8
 * profile name to CP932. The cases cover the catalogue turned off, a missing catalogue, the "なし"
 * profile and an empty name. The last tests check a sheet built with an empty page-information
 * path and the tray list after a cancelled modal run.
 */
#include "tests/sheet/SheetFixture.h"

#include "optionvalues/ServerCatalog.h"
#include "platform/base/files.h"
#include "sheet/LumpCheckManager.h"

#include <map>

namespace sheettest {
namespace {

// The trailing slash lets a profile file name be appended directly.
const std::string kSamples = std::string(HV_SOURCE_DIR) + "/data/samples/";

class SheetCatalogTest : public SheetTest {
protected:
    // A flag of 1 turns catalogue lookups on and 0 turns them off; the folder defaults to the
    // sample data.
    std::unique_ptr<CPrintOptionPropSheet> CatalogSheet(const char* profile, int flag = 1,
                                                        const std::string& folder = kSamples) {
        auto sheet = MakeSheet(SheetModeDrop);
        sheet->SetCatalogFlag(flag);
        sheet->SetProfile(cp932::FromUtf8(profile).c_str(), folder.c_str());
        return sheet;
    }
};

TEST_F(SheetCatalogTest, ProfilePathNamesTheCatalogueFile) {
    struct Case {
        const char* profile;
        std::string folder;
        BOOL answer;
        std::string path;
    };
    // A name without an extension gets ".cps". A folder without a trailing separator gets a
    // backslash, and one with a trailing backslash gets none. An upper-case ".CPS" is kept as it
    // is. "なし" and an empty name answer FALSE.
    const Case cases[] = {
        {"FullOptions", kSamples, TRUE, kSamples + "FullOptions.cps"},
        {"FullOptions.cps", "/srv/profiles", TRUE, "/srv/profiles\\FullOptions.cps"},
        {"FullOptions", "C:\\profiles\\", TRUE, "C:\\profiles\\FullOptions.cps"}, // no second backslash
        // Symptom: "B.CPS" became "B.CPS.cps", a file that does not exist.
        {"UPPER.CPS", kSamples, TRUE, kSamples + "UPPER.CPS"},
        {"なし", kSamples, FALSE, ""},
        {"", kSamples, FALSE, ""},
    };
    for (const Case& c : cases) {
        auto sheet = CatalogSheet(c.profile, 1, c.folder);
        CString path;
        EXPECT_EQ(sheet->GetProfileCatalogPath(&path), c.answer) << c.profile;
        if (c.answer) {
            EXPECT_EQ(path.str(), c.path);
        }
        // A null output pointer answers FALSE even for a profile whose path would be found.
        EXPECT_FALSE(sheet->GetProfileCatalogPath(nullptr));
    }
    // An upper-case profile's catalogue is read.
    auto upper = CatalogSheet("UPPER.CPS");
    int found = 0;
    EXPECT_TRUE(upper->IsInstalledOption("OUT_STPL", &found));
    EXPECT_EQ(found, 1);
}

TEST_F(SheetCatalogTest, InstalledOptionsFromTheCatalogue) {
    struct Case {
        const char* profile;
        int flag;
        const char* key;
        BOOL answer;
        int found;
    };
    // FALSE comes only from a catalogue value of "false" or an unreadable catalogue. A key absent
    // from a readable catalogue still reports found as 1. With the flag at 0 or no profile chosen,
    // found is 0 and the answer is TRUE.
    const Case cases[] = {
        {"FullOptions", 1, "OUT_STPL", FALSE, 1}, // "false"
        {"FullOptions", 1, "OUT_PNCH", TRUE, 1},  // "true"
        {"FullOptions", 1, "OUT_TRM", TRUE, 1},   // no key in the catalogue
        {"NoOptions", 1, "OUT_STPL", TRUE, 1},
        {"FullOptions", 0, "OUT_STPL", TRUE, 0}, // catalogue off: everything is installed
        {"Missing", 1, "OUT_PNCH", FALSE, 0},    // unreadable catalogue
        // Symptom: with the catalogue on and no profile chosen every option read "not installed".
        {"なし", 1, "OUT_PNCH", TRUE, 0},
        {"", 1, "OUT_STPL", TRUE, 0},
    };
    for (const Case& c : cases) {
        auto sheet = CatalogSheet(c.profile, c.flag);
        // Starting at -5 shows that every case writes found, including the failing ones.
        int found = -5;
        EXPECT_EQ(sheet->IsInstalledOption(c.key, &found), c.answer) << c.profile << " " << c.key;
        EXPECT_EQ(found, c.found) << c.profile << " " << c.key;
    }
}

TEST_F(SheetCatalogTest, TrayAndFinisherQueries) {
    auto full = CatalogSheet("FullOptions");
    // The -9 sentinel shows which outputs a query leaves untouched.
    int hcs = -9, hcs2 = -9, finisher = -9, inter = -9, side = -9, found = 0;
    EXPECT_TRUE(full->QueryTrayOptions("OUT_TRAY", &hcs, &hcs2, &finisher, &found));
    EXPECT_EQ(hcs, 1);
    EXPECT_EQ(hcs2, 0);
    EXPECT_EQ(finisher, 1); // staple off, punch on
    EXPECT_EQ(found, 1);
    hcs = hcs2 = finisher = -9;
    EXPECT_TRUE(full->QueryTrayOptionsEx("OUT_TRAY", &hcs, &hcs2, &finisher, &inter, &side, &found));
    // The extended query adds the inter and side outputs, here 1 and 0.
    EXPECT_EQ(std::vector<int>({hcs, hcs2, finisher, inter, side}), std::vector<int>({1, 0, 1, 1, 0}));
    int a = -9, sb = -9, ch = -9;
    inter = side = -9;
    EXPECT_TRUE(full->QueryFinisherOptions("OUT_TRAY", &a, &sb, &ch, &inter, &side, &found));
    EXPECT_EQ(std::vector<int>({a, sb, ch, inter, side}), std::vector<int>({1, 0, 1, 1, 0}));

    // A feature the catalogue does not name leaves its output alone.
    auto none = CatalogSheet("NoFinisher");
    hcs = hcs2 = finisher = inter = side = -9;
    EXPECT_TRUE(none->QueryTrayOptionsEx("OUT_TRAY", &hcs, &hcs2, &finisher, &inter, &side, &found));
    // For this profile hcs, hcs2 and side keep -9, while finisher and inter are written as 0.
    EXPECT_EQ(std::vector<int>({hcs, hcs2, finisher, inter, side}), std::vector<int>({-9, -9, 0, 0, -9}));

    auto missing = CatalogSheet("Missing");
    hcs = -9;
    // An unreadable catalogue answers FALSE and writes nothing to hcs.
    EXPECT_FALSE(missing->QueryTrayOptions("OUT_TRAY", &hcs, &hcs2, &finisher, &found));
    EXPECT_EQ(hcs, -9);

    auto off = CatalogSheet("FullOptions", 0);
    hcs = finisher = -9;
    found = 0;
    // hcs2 may be null. With the catalogue off, hcs is left alone while finisher and found are
    // both set to 1.
    EXPECT_TRUE(off->QueryTrayOptions("OUT_TRAY", &hcs, nullptr, &finisher, &found));
    EXPECT_EQ(hcs, -9);
    EXPECT_EQ(finisher, 1);
    EXPECT_EQ(found, 1);
}

TEST_F(SheetCatalogTest, InstalledTraysValuesAndNames) {
    auto full = CatalogSheet("FullOptions");
    std::vector<int> trays;
    EXPECT_TRUE(full->GetInstalledTrays(&trays));
    // Trays come back in the order the catalogue gives them, -1 included.
    EXPECT_EQ(trays, std::vector<int>({1, 10, 7, 5, -1}));
    CString value;
    int found = 0;
    EXPECT_TRUE(full->GetCatalogValue(value, "PrinterName", &found));
    EXPECT_EQ(value, "Varnex C9"); // the first of two
    EXPECT_EQ(found, 1);
    // A key that is not present still answers TRUE and clears the value to "".
    EXPECT_TRUE(full->GetCatalogValue(value, "NoSuchKey", &found));
    EXPECT_EQ(value, "");

    CStringList names;
    // The filled names include an entry containing "Confidential"; a null list answers FALSE.
    EXPECT_TRUE(full->FillChoicesFromCatalog(nullptr, "OUT_WTNO", &names, 0));
    std::vector<std::string> listed;
    for (POSITION pos = names.GetHeadPosition(); pos;)
        listed.push_back(names.GetNext(pos).str());
    EXPECT_NE(std::find_if(listed.begin(), listed.end(),
                           [](const std::string& s) { return s.find("Confidential") != std::string::npos; }),
              listed.end());
    EXPECT_FALSE(full->FillChoicesFromCatalog(nullptr, "OUT_WTNO", nullptr, 0));

    auto off = CatalogSheet("FullOptions", 0);
    EXPECT_FALSE(off->GetInstalledTrays(&trays));
    EXPECT_FALSE(off->GetCatalogValue(value, "PrinterName", &found));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(off->FillChoicesFromCatalog(nullptr, "OUT_WTNO", &names, 0));
    // With the catalogue off, the fill answers FALSE but ApplyCatalogNames still answers TRUE.
    EXPECT_TRUE(off->ApplyCatalogNames(nullptr, nullptr, "OUT_WTNO", &names));

    auto noProfile = CatalogSheet("なし");
    EXPECT_FALSE(noProfile->GetInstalledTrays(&trays));
    EXPECT_FALSE(noProfile->FillChoicesFromCatalog(nullptr, "OUT_WTNO", &names, 0));
}

TEST_F(SheetCatalogTest, DefaultNameListsAndSources) {
    auto sheet = MakeSheet(SheetModeDrop);
    sheet->BuildDefaultNameLists();
    // The defaults are 100 watermarks, 500 forms and 100 user entries. The number in each name is
    // its index plus one, so index 99 reads "…100".
    ASSERT_EQ(sheet->GetWatermarkNames().size(), 100u);
    EXPECT_EQ(sheet->GetWatermarkNames()[0].second, cp932::FromUtf8("登録済みウォーターマーク1"));
    EXPECT_EQ(sheet->GetWatermarkNames()[99].second, cp932::FromUtf8("登録済みウォーターマーク100"));
    EXPECT_EQ(sheet->GetWatermarkNames()[99].first, 99);
    ASSERT_EQ(sheet->GetFormNames().size(), 500u);
    EXPECT_EQ(sheet->GetFormNames()[499].second, cp932::FromUtf8("フォーム500"));
    ASSERT_EQ(sheet->GetUserNames().size(), 100u);
    EXPECT_EQ(sheet->GetUserNames()[4].second, cp932::FromUtf8("ユーザー登録5"));

    const std::vector<SheetNameEntry> marks = {{0, 2, "Two"}, {0, 3, "Three"}};
    CStringArray forms, forms2;
    forms.Add("A");
    forms2.Add("x");
    forms2.Add("y");
    forms2.Add("z");
    // Watermark entries numbered 2 and 3 replace positions 1 and 2, and position 0 keeps its
    // default. With one form name and three second names, the form list shrinks to 3, with "A"
    // first and "" third.
    sheet->SetNameSources(nullptr, nullptr, &forms, &forms2, &marks, nullptr);
    sheet->BuildDefaultNameLists();
    EXPECT_EQ(sheet->GetWatermarkNames()[0].second, cp932::FromUtf8("登録済みウォーターマーク1"));
    EXPECT_EQ(sheet->GetWatermarkNames()[1].second, "Two");
    EXPECT_EQ(sheet->GetWatermarkNames()[2].second, "Three");
    ASSERT_EQ(sheet->GetFormNames().size(), 3u);
    EXPECT_EQ(sheet->GetFormNames()[0].second, "A");
    EXPECT_EQ(sheet->GetFormNames()[2].second, "");
}

TEST(SheetTables, TrayCodesFlagsNamesAndFiles) {
    // For type 20 the codes are 0 through 4, then 7 and 5. Type 13 with 3 appends 25 to the
    // type-13 list.
    EXPECT_EQ(BuildTrayCodes(20, 0), std::vector<int>({0, 1, 2, 3, 4, 7, 5}));
    EXPECT_EQ(BuildTrayCodes(15, 0), std::vector<int>({0, 1, 2, 3, 4, 25}));
    EXPECT_EQ(BuildTrayCodes(13, 0), std::vector<int>({0, 1, 2, 3, 7, 8, 9, 5}));
    EXPECT_EQ(BuildTrayCodes(13, 3), std::vector<int>({0, 1, 2, 3, 7, 8, 9, 5, 25}));
    EXPECT_EQ(BuildTrayCodes(1, 7), std::vector<int>({0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(BuildTrayCodes(2, 10), std::vector<int>({0, 1, 2, 3, 4, 25}));

    struct FlagCase {
        int type, flag1, flag2;
    };
    // Both flags start at 7, so each case shows its flag values being written: for example, type 1
    // gives 1 and 0, and an unknown type 99 gives 0 and 0.
    for (const FlagCase c : {FlagCase{1, 1, 0}, FlagCase{13, 1, 1}, FlagCase{15, 0, 1}, FlagCase{20, 1, 7},
                             FlagCase{16, 1, 7}, FlagCase{99, 0, 0}}) {
        int flag1 = 7, flag2 = 7;
        UpdateTrayFlags(c.type, flag1, flag2);
        EXPECT_EQ(flag1, c.flag1) << c.type;
        EXPECT_EQ(flag2, c.flag2) << c.type;
    }

    // Names match case-sensitively: "tray1" and an empty name both give -1.
    const std::map<std::string, int> trays = {{"Tray1", 1}, {"Tray4", 4},  {"Tray5", 10}, {"Tray6", 7},
                                              {"Tray8", 9}, {"Manual", 5}, {"tray1", -1}, {"", -1}};
    for (const auto& [name, code] : trays)
        EXPECT_EQ(CatalogTrayNameToCode(name.c_str()), code) << name;

    // The system stand-in reports version 10.0: the newest branch of every versioned name.
    EXPECT_TRUE(IsWindows8OrLater());
    // With TRUE, mode 0 takes the "_W8" name. Mode 7 with FALSE has no suffix, and mode 12 gives
    // an empty name.
    EXPECT_EQ(GetPageInfoFileName(0, TRUE), "POptUI_PageInfo_Drop_W8");
    EXPECT_EQ(GetPageInfoFileName(7, FALSE), "POptUI_PageInfo_JobEdit");
    EXPECT_EQ(GetPageInfoFileName(11, TRUE), "POptUI_PageInfo_OneBitTemp_W8");
    EXPECT_EQ(GetPageInfoFileName(12, TRUE), "");

    // These are Windows language identifiers. Simplified Chinese gives 0, Taiwan 1, English 2,
    // Japanese 3 and Korean 4, while Hong Kong and German give -1.
    EXPECT_EQ(GetSystemLanguageCode(0x0804), 0);
    EXPECT_EQ(GetSystemLanguageCode(0x0404), 1);
    EXPECT_EQ(GetSystemLanguageCode(0x0C04), -1);
    EXPECT_EQ(GetSystemLanguageCode(0x0409), 2);
    EXPECT_EQ(GetSystemLanguageCode(0x0411), 3);
    EXPECT_EQ(GetSystemLanguageCode(0x0412), 4);
    EXPECT_EQ(GetSystemLanguageCode(0x0407), -1);
    // Only a TRUE first argument yields a correction, for example 150 for code 3; an unknown code
    // gives 0.
    EXPECT_EQ(GetLanguageCorrection(TRUE, 3), 150);
    EXPECT_EQ(GetLanguageCorrection(TRUE, 2), 10);
    EXPECT_EQ(GetLanguageCorrection(TRUE, 4), 145);
    EXPECT_EQ(GetLanguageCorrection(TRUE, -1), 0);
    EXPECT_EQ(GetLanguageCorrection(FALSE, 3), 0);
}

TEST_F(SheetCatalogTest, EmptyPathTakesTheModesFileWithTheNewestBranch) {
    // With an empty path the sheet opens its mode's installed page-information file, not the
    // fixture file.
    auto sheet = std::make_unique<CPrintOptionPropSheet>("t", SheetModeDrop, 1, "", nullptr, 0, 0);
    EXPECT_EQ(hv::GetPathFileName(sheet->GetPageInfoPath()), "POptUI_PageInfo_Drop_W8");
    // The build puts the file beside the program, as the program's installation does.
    EXPECT_GT(sheet->GetPageCount(), 30);
}

TEST_F(SheetCatalogTest, TrayCodeListAndFlagsAtInitialisation) {
    auto sheet = MakeSheet(SheetModeDrop);
    // Tray flag 1 is already set by setup, before any window exists.
    EXPECT_EQ(sheet->GetTrayFlag1(), 1);
    ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) { w.Click(IDCANCEL); });
    sheet->DoModal();
    // After a cancelled modal run, the list equals BuildTrayCodes(20, 0), since the fixture sets
    // the record up with model type 20.
    EXPECT_EQ(sheet->GetTrayCodeList(), std::vector<int>({0, 1, 2, 3, 4, 7, 5}));
    // Initialisation also loads keys into the lump check manager.
    EXPECT_GT(GetLumpCheckManager()->GetKeyCount(), 0);
}

} // namespace
} // namespace sheettest
