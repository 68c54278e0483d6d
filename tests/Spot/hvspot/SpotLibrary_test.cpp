/*
 * Exercises SpotLibrary, which loads a data folder's library colour files, its changed-colour file
 * and its added-colour file into one view. The library hands records out by name or as a whole
 * array, edits and saves the user files, and converts between Lab and CMYK with a chosen profile.
 * Each test builds the same fixture in SetUp and must call Init before any other member. Init and
 * End count references, so the database stays until the last End. Results are integer codes: 0 for
 * success, 1 for a refused request, 2 for a conversion with no converter and 4 for a failed load
 * or save.
 */
#include "SpotTestSupport.h"
#include "WriteFailure.h"

#include "Spot/hvspot/SpotLibrary.h"

using hvspot::SpotLibrary;
using hvspot::SpotRecordList;
using namespace spottest;

namespace {

// Library colours in two files, a changed-colour file and an added-colour file:
//   library  D1 (0,1)  D2 (0,2)  T1 (1,1)  T2 (1,2)  P1 (2,5)
//   changed  X9 (0,2) not a library colour;  T1 (1,99) takes the library colour's order 1
//   added    U1 (group 3 -> 15, order 5), U2 (15, 1)
class SpotLibraryTest : public ::testing::Test {
protected:
    // The library colours in a.dat are out of key order, so the view's order must come from
    // sorting and not from file order. D1 carries lightness 60 so it stands apart from the 50 the
    // other records carry.
    void SetUp() override {
        WriteRecords(data / "a.dat", {Record("T2", 1, 2), Record("D1", 0, 1, 0, 60, 1, 2), Record("T1", 1, 1)});
        WriteRecords(data / "b.dat", {Record("P1", 2, 5), Record("D2", 0, 2)});
        // The changed T1 carries order 99 and Lab 70, 5, 5. The load keeps its Lab but gives it
        // the library T1's order 1.
        WriteRecords(UserFile(data, "UserSpot1.dat"), {Record("X9", 0, 2, 1), Record("T1", 1, 99, 1, 70, 5, 5)});
        // U1 is written with group 3 and is expected in group 15 after loading.
        WriteRecords(UserFile(data, "UserSpot2.dat"), {Record("U1", 3, 5, 2), Record("U2", 15, 1, 2)});
        // The profile folder gets copies of two Ghostscript profiles and a one-line K_REPLACE.TXT,
        // and Init receives it next to the data folder.
        fs::copy_file(kGhostscriptIcc + "lab.icc", profiles / "3to3");
        fs::copy_file(kGhostscriptIcc + "default_cmyk.icc", profiles / "Wide1.icc");
        WriteBytes(profiles / "K_REPLACE.TXT", {'\n'});
    }

    int Init(SpotLibrary& library, const std::string& folder) {
        const std::string profileFolder = profiles.Folder();
        // profileFolder is held in a named string so its c_str() stays valid while Init runs.
        initParam_Spot_t param{1, folder.c_str(), profileFolder.c_str(), 0};
        return library.Init(&param);
    }
    int Init(SpotLibrary& library) { return Init(library, data.Folder()); }

    static SpotRecordList All(const SpotLibrary& library) {
        dataInfo_Spot_t info{};
        EXPECT_EQ(library.GetInfo(&info), 0);
        // The array is sized to the three counts summed, 8 for the fixture, so GetAllData is given
        // exactly the count it needs.
        SpotRecordList all(std::size_t(info.numOfStdData + info.numOfStdModifiedData + info.numOfAddedData));
        EXPECT_EQ(library.GetAllData(all.data(), int(all.size())), 0);
        return all;
    }

    static dataInfo_Spot_t Info(const SpotLibrary& library) {
        // The counts are prefilled with -1 and reserved with 1234, so a test can see that GetInfo
        // set the counts and left reserved alone.
        dataInfo_Spot_t info{-1, -1, -1, 1234};
        EXPECT_EQ(library.GetInfo(&info), 0);
        return info;
    }

    int SetProfile(SpotLibrary& library, int type, const std::string& target, int intent) {
        profileParam_Spot_t param{type, target.c_str(), intent, 0};
        return library.SetProfile(&param);
    }

    TempFolder data;
    TempFolder profiles;
};

// This is the fixture's expected view: library and changed colours by (group, order), with X9
// behind D2 on the equal key (0,2), then the added colours in file order.
const std::vector<std::string> kInitialView = {"D1", "D2", "X9", "T1", "T2", "P1", "U1", "U2"};

} // namespace

TEST_F(SpotLibraryTest, ReferencesKeepTheFirstDatabaseUntilTheLastEnd) {
    SpotLibrary library;
    EXPECT_EQ(library.End(), 0); // nothing held: no change
    ASSERT_EQ(Init(library), 0);
    TempFolder other;
    WriteRecords(other / "o.dat", {Record("O", 0, 1)});
    // A second Init with another folder only adds a reference, and the view below still shows the
    // first folder's colours, not O.
    ASSERT_EQ(Init(library, other.Folder()), 0);
    EXPECT_EQ(library.References(), 2);
    EXPECT_EQ(Names(All(library)), kInitialView);

    // The first End drops one of the two references and keeps the database; the second drops the
    // last one and releases it.
    EXPECT_EQ(library.End(), 0);
    EXPECT_TRUE(library.HasDatabase());
    EXPECT_EQ(library.End(), 0);
    EXPECT_FALSE(library.HasDatabase());
    // An End beyond the last reference still returns 0 and leaves the count at 0.
    EXPECT_EQ(library.End(), 0);
    EXPECT_EQ(library.References(), 0);
    // The profile folder outlives the database.
    EXPECT_EQ(library.ProfileFolder(), profiles.Folder());
}

TEST_F(SpotLibraryTest, LoadAdjustsChangedAndAddedColoursAndBuildsTheView) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    const dataInfo_Spot_t info = Info(library);
    EXPECT_EQ(info.numOfStdData, 4); // five library colours, T1 changed
    // These are X9 and the changed T1.
    EXPECT_EQ(info.numOfStdModifiedData, 2);
    // These are U1 and U2.
    EXPECT_EQ(info.numOfAddedData, 2);
    EXPECT_EQ(info.reserved, 1234);

    // Standard and changed colours by (group, order), a standard colour first on equal keys
    // (D2 before X9), then the added colours as listed.
    const SpotRecordList all = All(library);
    ASSERT_EQ(Names(all), kInitialView);
    // index picks a record of the view. Kind 0 is a library colour, 1 a changed one and 2 an added
    // one, matching the kinds written in SetUp.
    const struct {
        std::size_t index;
        int kind, group, order;
        float L;
    } fields[] = {
        {0, 0, 0, 1, 60}, {2, 1, 0, 2, 50}, {3, 1, 1, 1, 70}, {6, 2, 15, 5, 50}, {7, 2, 15, 1, 50},
    };
    // T1 at index 3 shows the changed Lab 70 with the library order 1, and U1 at index 6 shows
    // group 3 moved to 15.
    for (const auto& f : fields) {
        EXPECT_EQ(all[f.index].kind, f.kind) << all[f.index].name;
        EXPECT_EQ(all[f.index].group, f.group) << all[f.index].name;
        EXPECT_EQ(all[f.index].order, f.order) << all[f.index].name;
        EXPECT_EQ(all[f.index].L, f.L) << all[f.index].name;
    }
}

TEST_F(SpotLibraryTest, GetAllDataNeverWritesMoreThanTheCallersCount) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    SpotRecordList array(10, Record("sentinel", 0, 0));
    // Seven slots are one short of the eight records, and the call refuses rather than writing a
    // partial list; a negative count and a null array are refused too.
    EXPECT_EQ(library.GetAllData(array.data(), 7), 1);
    EXPECT_EQ(library.GetAllData(array.data(), -1), 1);
    EXPECT_EQ(library.GetAllData(nullptr, 8), 1);
    // None of the refused calls touched the array.
    for (const auto& r : array)
        EXPECT_STREQ(r.name, "sentinel");
    // With room to spare, the eight records fill slots 0 to 7 and slot 8 keeps its sentinel.
    EXPECT_EQ(library.GetAllData(array.data(), 10), 0);
    EXPECT_STREQ(array[7].name, "U2");
    EXPECT_STREQ(array[8].name, "sentinel");
}

TEST_F(SpotLibraryTest, LookUpByName) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    // A 256-character name matches nothing.
    const std::string tooLong(256, 'D');
    // orgResult is the result of GetOrgData, which gives the library's original. Only library
    // colours, changed or not, have one, so X9 and U2 give 1.
    const struct {
        const char* name;
        int result;
        int kind; // of the record found
        int orgResult;
    } cases[] = {
        {"T1", 0, 1, 0},  {"D1", 0, 0, 0}, {"X9", 0, 1, 1},     {"U2", 0, 2, 1},
        {"t1", 1, -1, 1}, {"", 1, -1, 1},  {nullptr, 1, -1, 1}, {tooLong.c_str(), 1, -1, 1},
    };
    for (const auto& c : cases) {
        const std::string what = c.name ? std::string(c.name).substr(0, 8) : "(null)";
        dataLabCMYK_Spot_t record = Record("untouched", 0, 0);
        // A failed lookup leaves the caller's record as it was, and lookups are case-sensitive, so
        // t1 fails.
        EXPECT_EQ(library.GetData(c.name, &record), c.result) << what;
        if (c.result == 0)
            EXPECT_EQ(record.kind, c.kind) << what;
        else
            EXPECT_STREQ(record.name, "untouched") << what;
        dataLabCMYK_Spot_t org = Record("untouched", 0, 0);
        EXPECT_EQ(library.GetOrgData(c.name, &org), c.orgResult) << what;
    }
    dataLabCMYK_Spot_t org;
    // GetOrgData of T1 gives the library record, kind 0 with lightness 50, while GetData gives the
    // changed one with kind 1.
    ASSERT_EQ(library.GetOrgData("T1", &org), 0);
    EXPECT_EQ(org.kind, 0);
    EXPECT_EQ(org.L, 50);
}

TEST_F(SpotLibraryTest, AddAcceptsOnlyNewUserColours) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    dataLabCMYK_Spot_t unterminated = Record("", 0, 0, 2);
    // Filling the whole buffer with Z leaves the name no terminator, and AddData refuses it.
    std::memset(unterminated.name, 'Z', sizeof unterminated.name);
    const struct {
        const char* what;
        dataLabCMYK_Spot_t record;
        int result;
    } cases[] = {
        {"library kind", Record("NEW", 0, 0, 0), 1},
        {"changed kind", Record("NEW", 0, 0, 1), 1},
        {"name of a library colour", Record("D1", 0, 0, 2), 1},
        {"name of a changed library colour", Record("T1", 0, 0, 2), 1},
        {"name of an added colour", Record("U1", 0, 0, 2), 1},
        {"name without terminator", unterminated, 1},
        {"new colour", Record("NEW", 3, 0, 2), 0},
        {"name only a changed colour carries", Record("X9", 0, 7, 2), 0},
    };
    // All cases share one library, and only the last two are accepted.
    for (const auto& c : cases)
        EXPECT_EQ(library.AddData(&c.record), c.result) << c.what;
    const SpotRecordList all = All(library);
    // NEW, at order 0, lands ahead of U1, and the added X9, at order 7, goes last. X9 now shows
    // twice: once as a changed colour and once as an added one.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"D1", "D2", "X9", "T1", "T2", "P1", "NEW", "U1", "U2", "X9"}));
    // NEW was given group 3 and comes out in group 15, like U1 at load.
    EXPECT_EQ(all[6].group, 15);
    EXPECT_EQ(all[6].order, 0);
}

TEST_F(SpotLibraryTest, ModifyChangesAndRestoresLibraryColours) {
    // Changing D2 moves it from the library list to the changed list at its new key (0,3), behind
    // X9. Changing T1 again keeps the counts and moves it to (2,9), behind P1. Restoring T1 with
    // kind 0 puts the library T1 back at (1,1).
    const struct {
        const char* what;
        dataLabCMYK_Spot_t record;
        int result;
        std::vector<std::string> view;
        // std and modified are the expected numOfStdData and numOfStdModifiedData after the call.
        int std, modified;
    } cases[] = {
        {"change a library colour",
         Record("D2", 0, 3, 1, 20),
         0,
         {"D1", "X9", "D2", "T1", "T2", "P1", "U1", "U2"},
         3,
         3},
        {"change again", Record("T1", 2, 9, 1), 0, {"D1", "D2", "X9", "T2", "P1", "T1", "U1", "U2"}, 4, 2},
        {"restore a changed colour", Record("T1", 0, 0, 0), 0, {"D1", "D2", "X9", "T1", "T2", "P1", "U1", "U2"}, 5, 1},
        {"restore a colour never changed", Record("D1", 0, 0, 0), 0, kInitialView, 4, 2},
        // A refused restore used to remove the changed colour all the same.
        {"restore a colour that is no library colour", Record("X9", 0, 0, 0), 1, kInitialView, 4, 2},
        {"unknown kind", Record("D1", 0, 0, 2), 1, kInitialView, 4, 2},
    };
    // Each case starts from a fresh library loaded from the fixture, so no case sees another's
    // edits.
    for (const auto& c : cases) {
        SpotLibrary library;
        ASSERT_EQ(Init(library), 0);
        EXPECT_EQ(library.ModifyData(&c.record), c.result) << c.what;
        EXPECT_EQ(Names(All(library)), c.view) << c.what;
        EXPECT_EQ(Info(library).numOfStdData, c.std) << c.what;
        EXPECT_EQ(Info(library).numOfStdModifiedData, c.modified) << c.what;
    }
}

TEST_F(SpotLibraryTest, DeleteRemovesOnlyAddedColours) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    // DeleteData reports success for a library name and for an unknown name without changing
    // anything.
    EXPECT_EQ(library.DeleteData("D1"), 0);
    EXPECT_EQ(library.DeleteData("nothing"), 0);
    EXPECT_EQ(Names(All(library)), kInitialView);
    EXPECT_EQ(library.DeleteData("U1"), 0);
    EXPECT_EQ(Names(All(library)), (std::vector<std::string>{"D1", "D2", "X9", "T1", "T2", "P1", "U2"}));
}

TEST_F(SpotLibraryTest, SavedChangesComeBackAndUnsavedOnesAreDropped) {
    {
        SpotLibrary library;
        ASSERT_EQ(Init(library), 0);
        const dataLabCMYK_Spot_t changed = Record("P1", 2, 5, 1, 33);
        const dataLabCMYK_Spot_t added = Record("NEW", 0, 0, 2);
        ASSERT_EQ(library.ModifyData(&changed), 0);
        ASSERT_EQ(library.AddData(&added), 0);
        ASSERT_EQ(library.DeleteData("U2"), 0);
        // The save writes the changed P1, the added NEW and the removal of U2 to the user files.
        ASSERT_EQ(library.SaveData(), 0);
        // LOST is added after the save, and End drops it unsaved.
        const dataLabCMYK_Spot_t unsaved = Record("LOST", 0, 0, 2);
        ASSERT_EQ(library.AddData(&unsaved), 0);
        library.End();
    }
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    const SpotRecordList all = All(library);
    // The reload shows P1 as a changed colour with lightness 33, NEW ahead of U1, and neither U2
    // nor LOST.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"D1", "D2", "X9", "T1", "T2", "P1", "NEW", "U1"}));
    EXPECT_EQ(all[5].L, 33);
    EXPECT_EQ(all[5].kind, 1);
}

TEST_F(SpotLibraryTest, SaveFailureReportsAndKeepsTheSavedFiles) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    // These are the added-colour file's bytes before the failed save.
    const auto before = ReadBytes(UserFile(data, "UserSpot2.dat"));
    const dataLabCMYK_Spot_t added = Record("NEW", 0, 0, 2);
    ASSERT_EQ(library.AddData(&added), 0);
    {
        // Room for the changed colours (848 bytes), not for the three added ones (1144 bytes).
        FileSizeLimit full(1000);
        // The save returns 4 because the added-colour file cannot be written within the limit, and
        // the limit is lifted when the block ends.
        EXPECT_EQ(library.SaveData(), 4);
    }
    // The failed save leaves the added-colour file byte for byte as before, and no temporary file
    // stays in the User folder.
    EXPECT_EQ(ReadBytes(UserFile(data, "UserSpot2.dat")), before);
    EXPECT_EQ(EntriesOf(std::filesystem::path(data / "User")),
              (std::vector<std::string>{"UserSpot1.dat", "UserSpot2.dat"}));
}

TEST_F(SpotLibraryTest, FailedFirstLoadHoldsNothingAndALaterLoadReadsAgain) {
    // Five bytes that form no valid added-colour file make the load fail.
    WriteBytes(UserFile(data, "UserSpot2.dat"), {1, 0, 0, 0, 0x77});
    SpotLibrary library;
    // A failed first load used to keep its reference and partial lists, and the next load
    // reported them as good.
    EXPECT_EQ(Init(library), 4);
    // The failed load holds no reference and no database, so GetInfo is refused.
    EXPECT_EQ(library.References(), 0);
    EXPECT_FALSE(library.HasDatabase());
    dataInfo_Spot_t info{};
    EXPECT_EQ(library.GetInfo(&info), 1);
    // A second try reads the files again and fails again rather than reporting the earlier partial
    // load as good.
    EXPECT_EQ(Init(library), 4);

    WriteRecords(UserFile(data, "UserSpot2.dat"), {Record("U1", 15, 5, 2)});
    // With a valid file the load succeeds and counts a single reference, so the failed attempts
    // left none behind.
    ASSERT_EQ(Init(library), 0);
    EXPECT_EQ(Info(library).numOfAddedData, 1);
    EXPECT_EQ(library.References(), 1);

    TempFolder empty;
    SpotLibrary none;
    // A folder without library files fails to load, as do a null parameter and a save with no
    // database.
    EXPECT_EQ(Init(none, empty.Folder()), 4);
    EXPECT_EQ(none.Init(nullptr), 4);
    EXPECT_EQ(none.SaveData(), 4);
}

TEST_F(SpotLibraryTest, ConvertersAreChosenReplacedAndDropped) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    const float lab[3] = {50, 10, -20};
    float cmyk[4] = {7, 7, 7, 7};
    // Without a chosen converter the conversion returns 2 and leaves the output as it was.
    EXPECT_EQ(library.LabtoCMYK(lab, cmyk), 2);
    EXPECT_EQ(cmyk[0], 7);

    const std::string target = kGhostscriptIcc + "default_cmyk.icc";
    // Type 1 with intent 4 or -1, type 3 and a missing target are refused. Type 1 with a target
    // and intent 1, and type 2 without a target, are accepted.
    const struct {
        const char* what;
        int type;
        std::string target;
        int intent;
        int result;
    } cases[] = {
        {"intent 4", 1, target, 4, 1},       {"negative intent", 1, target, -1, 1},
        {"unknown type", 3, target, 0, 1},   {"no such target", 1, profiles / "none.icc", 0, 1},
        {"colour-managed", 1, target, 1, 0}, {"outside library", 2, "", 0, 0},
    };
    for (const auto& c : cases) {
        // A converter in place beforehand is dropped by a failed choice.
        ASSERT_EQ(SetProfile(library, 2, "", 0), 0);
        EXPECT_EQ(SetProfile(library, c.type, c.target, c.intent), c.result) << c.what;
        // ConvertType reports the accepted type, or 0 once a choice failed, and both conversions
        // work only while a converter is in place.
        EXPECT_EQ(library.ConvertType(), c.result == 0 ? c.type : 0) << c.what;
        EXPECT_EQ(library.LabtoCMYK(lab, cmyk), c.result == 0 ? 0 : 2) << c.what;
        EXPECT_EQ(library.CMYKtoLab(cmyk, cmyk), c.result == 0 ? 0 : 2) << c.what;
    }
    // A null parameter is refused and also drops the type 2 converter chosen in the last round.
    EXPECT_EQ(library.SetProfile(nullptr), 1);
    EXPECT_EQ(library.ConvertType(), 0);

    ASSERT_EQ(SetProfile(library, 1, target, 1), 0);
    // End drops the converter as well as the database, so conversions return 2 again.
    library.End();
    EXPECT_EQ(library.ConvertType(), 0);
    EXPECT_EQ(library.LabtoCMYK(lab, cmyk), 2);
    // The profile folder stays for a later choice.
    EXPECT_EQ(SetProfile(library, 1, target, 1), 0);
}

TEST_F(SpotLibraryTest, ColourManagedConverterRecomputesHandedOutCmyk) {
    SpotLibrary library;
    ASSERT_EQ(Init(library), 0);
    const std::string target = kGhostscriptIcc + "default_cmyk.icc";

    // The outside converter is never used for the list: stored values come out.
    ASSERT_EQ(SetProfile(library, 2, "", 0), 0);
    SpotRecordList all = All(library);
    // D1's stored C of 10 comes out unchanged with the outside converter.
    EXPECT_EQ(all[0].C, 10);

    // With the colour-managed converter, GetAllData recomputes each record's CMYK from its Lab.
    ASSERT_EQ(SetProfile(library, 1, target, 1), 0);
    all = All(library);
    // A separate converter set up with the same profile folder, target and intent gives the values
    // each record is expected to carry.
    hvspot::CHVSpotColorConvertFCM1 reference;
    ASSERT_EQ(reference.Init(profiles.Folder()), 0);
    ASSERT_EQ(reference.SetProfile(target.c_str(), 1, 0), 0);
    for (const auto& record : all) {
        const float lab[3] = {record.L, record.a, record.b};
        float cmyk[4];
        ASSERT_EQ(reference.LabtoCMYK(lab, cmyk), 0);
        EXPECT_FLOAT_EQ(record.C, cmyk[0]) << record.name;
        EXPECT_FLOAT_EQ(record.K, cmyk[3]) << record.name;
    }
    EXPECT_NE(all[0].C, 10);

    dataLabCMYK_Spot_t stored;
    // GetData still returns the stored CMYK, not the recomputed one.
    ASSERT_EQ(library.GetData("D1", &stored), 0);
    EXPECT_EQ(stored.C, 10);
    dataLabCMYK_Spot_t org;
    // GetOrgData of D1, a library colour never changed, hands out the recomputed CMYK that the
    // view shows.
    ASSERT_EQ(library.GetOrgData("D1", &org), 0);
    EXPECT_FLOAT_EQ(org.C, all[0].C);

    // The export conversions with the same converter.
    const float lab[3] = {50, 10, -20};
    float cmyk[4];
    // The export conversions go through the converter chosen with SetProfile.
    ASSERT_EQ(library.LabtoCMYK(lab, cmyk), 0);
    EXPECT_NEAR(cmyk[0], 59.8444f, 0.5f);
}
