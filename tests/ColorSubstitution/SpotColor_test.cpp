/*
 * Tests CSpotColor's loading of spot colours from a data folder, its lookups, CMYK-to-RGB
 * conversion, spot-name validation, and the substitution entry and list classes. The fixture
 * writes two library files into a temporary folder, and tests add user files to check the order of
 * the loaded list. FakeSpotLibrary's static functions are passed as SpotDatabaseFunctions so a
 * test can choose each call's result and count Init, End and held references. This shows that
 * every Initialize pairs one Init with one End whichever step fails.
 */
#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/common/SpotColor.h"
#include "ColorSubstitution/common/SubstitutionInformation.h"
#include "tests/Spot/hvspot/SpotTestSupport.h"

#include <cmath>

using namespace colorsubsttest;

namespace {

// Colour builds a record with spottest::Record and then sets its four CMYK values. The kind
// defaults to 0; the tests give a changed library colour kind 1 and added colours kind 2.
dataLabCMYK_Spot_t Colour(const std::string& name, int group, int order, float c, float m, float y, float k,
                          int kind = 0) {
    dataLabCMYK_Spot_t record = spottest::Record(name, group, order, kind);
    record.C = c;
    record.M = m;
    record.Y = y;
    record.K = k;
    return record;
}

// A data folder: library colours in two files, one of them changed by the user, one added colour.
class SpotColorTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        // Records are written out of order: T2 before D1 and T1, and D2 in a separate file. The
        // loaded list still comes out D1(0,1), D2(0,2), T1(1,1), T2(1,2), sorted by group and then
        // order.
        spottest::WriteRecords(data / "a.dat", {Colour("T2", 1, 2, 0, 0, 0, 100), Colour("D1", 0, 1, 100, 0, 0, 0),
                                                Colour("T1", 1, 1, 0, 100, 0, 0)});
        spottest::WriteRecords(data / "b.dat", {Colour("D2", 0, 2, 0, 0, 100, 0)});
    }
    std::string Folder() const { return data.Folder(); }

    spottest::TempFolder data;
};

// Names are collected in list order and converted to UTF-8 for comparison.
std::vector<std::string> Names(const CSpotColor& colors) {
    std::vector<std::string> names;
    for (const CSpotColorInformation* color : colors.GetList())
        names.push_back(Utf8(color->GetName()));
    return names;
}

// Doubles of the spot-colour library's exports, with the answers a test gives them.
struct FakeSpotLibrary {
    // The state is static because the doubles are plain function pointers with no object to carry
    // it.
    static inline int initResult = 0, infoResult = 0, dataResult = 0, endResult = 0;
    static inline int inits = 0, ends = 0, references = 0;
    static inline dataInfo_Spot_t info{};

    // Reset sets the result each call will return, zeroes all three counters and puts back the
    // fixed info record.
    static void Reset(int init, int getInfo, int getAllData, int end) {
        initResult = init;
        infoResult = getInfo;
        dataResult = getAllData;
        endResult = end;
        inits = ends = references = 0;
        info = dataInfo_Spot_t{1, 0, 0, 0};
    }
    // A failed load keeps its reference, as a library may.
    static int Init(const initParam_Spot_t*) {
        ++inits;
        ++references;
        return initResult;
    }
    // End releases one reference but never goes below zero, so a stray End cannot hide a missing
    // Init.
    static int End() {
        ++ends;
        if (references > 0)
            --references;
        return endResult;
    }
    static int GetInfo(dataInfo_Spot_t* out) {
        *out = info;
        return infoResult;
    }
    // One colour "F" is written only when the call succeeds and the buffer has room for it.
    static int GetAllData(dataLabCMYK_Spot_t* data, int count) {
        if (dataResult == 0 && count >= 1)
            data[0] = Colour("F", 0, 1, 10, 20, 30, 40);
        return dataResult;
    }
    static constexpr SpotDatabaseFunctions kFunctions = {Init, End, GetInfo, GetAllData};
};

} // namespace

// D1 has C 100 and no other ink, so its RGB is 0, 255, 255.
TEST_F(SpotColorTest, LibraryColoursComeInGroupAndOrderOrder) {
    CSpotColor colors;
    ASSERT_EQ(colors.Initialize(Folder().c_str()), CSpotColor::LOADED);
    EXPECT_EQ(Names(colors), std::vector<std::string>({"D1", "D2", "T1", "T2"}));
    const CSpotColorInformation* d1 = colors.GetInformation(0);
    ASSERT_NE(d1, nullptr);
    EXPECT_EQ(d1->GetC(), 100);
    EXPECT_EQ(d1->GetR(), 0);
    EXPECT_EQ(d1->GetG(), 255);
    EXPECT_EQ(d1->GetB(), 255);
    // The library's database is held only while the colours are read.
    dataInfo_Spot_t info{};
    // After Initialize returns, GetInfo is refused because the database has already been ended.
    EXPECT_EQ(HVSpotGetInfo(&info), HVSPOT_REFUSED);
}

TEST_F(SpotColorTest, ChangedColoursKeepTheirPlaceAndAddedOnesComeLast) {
    // The user's T1 replaces T1's values but keeps T1's place. The added U1 and A0 follow in file
    // order, not sorted by name.
    spottest::WriteRecords(spottest::UserFile(data, "UserSpot1.dat"), {Colour("T1", 1, 77, 5, 6, 7, 8, 1)});
    spottest::WriteRecords(spottest::UserFile(data, "UserSpot2.dat"),
                           {Colour("U1", 15, 1, 0, 0, 0, 50, 2), Colour("A0", 15, 2, 1, 1, 1, 1, 2)});
    CSpotColor colors;
    ASSERT_EQ(colors.Initialize(Folder().c_str()), CSpotColor::LOADED);
    EXPECT_EQ(Names(colors), std::vector<std::string>({"D1", "D2", "T1", "T2", "U1", "A0"}));
    const CSpotColorInformation* t1 = colors.GetInformation("T1");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->GetC(), 5);
    EXPECT_EQ(t1->GetK(), 8);
    EXPECT_EQ(colors.GetIndex("U1"), 4);
    // A missing name gives the count (6), and the index lookup then gives null for 6 and for -1.
    EXPECT_EQ(colors.GetIndex("t1"), 6); // exact comparison; not found gives the count
    EXPECT_EQ(colors.GetInformation("t1"), nullptr);
    EXPECT_EQ(colors.GetInformation(6), nullptr);
    EXPECT_EQ(colors.GetInformation(-1), nullptr);
}

// A second instance reads its own folder and gets only "Other", not the first folder's colours.
TEST_F(SpotColorTest, EachDialogLoadsTheFolderAnew) {
    CSpotColor first;
    ASSERT_EQ(first.Initialize(Folder().c_str()), CSpotColor::LOADED);
    spottest::TempFolder other;
    spottest::WriteRecords(other / "c.dat", {Colour("Other", 2, 1, 0, 0, 0, 0)});
    CSpotColor second;
    ASSERT_EQ(second.Initialize(other.Folder().c_str()), CSpotColor::LOADED);
    EXPECT_EQ(Names(second), std::vector<std::string>({"Other"}));
}

TEST_F(SpotColorTest, AFolderWithoutDataIsNotReadableAndLeavesNothingLoaded) {
    spottest::TempFolder empty;
    CSpotColor colors;
    EXPECT_EQ(colors.Initialize(empty.Folder().c_str()), CSpotColor::DATA_NOT_READABLE);
    EXPECT_EQ(colors.GetCount(), 0);
    // The next dialog reads its folder instead of being served a load that failed.
    CSpotColor next;
    EXPECT_EQ(next.Initialize(Folder().c_str()), CSpotColor::LOADED);
    EXPECT_EQ(next.GetCount(), 4);
}

// A file error at Init maps to DATA_NOT_READABLE. A refusal at any step, End included, maps to
// FAILED with no colours. Every case still makes exactly one Init and one End and returns the
// reference count to 0.
TEST_F(SpotColorTest, EveryLoadGivesItsReferenceBack) {
    // Symptom: a load that failed kept its reference, and the next dialog was served the partial
    // database as if it had loaded.
    const struct {
        int init, getInfo, getAllData, end;
        int result;
        int count;
    } cases[] = {
        {0, 0, 0, 0, CSpotColor::LOADED, 1},
        {HVSPOT_FILE_ERROR, 0, 0, 0, CSpotColor::DATA_NOT_READABLE, 0},
        {HVSPOT_REFUSED, 0, 0, 0, CSpotColor::FAILED, 0},
        {0, HVSPOT_REFUSED, 0, 0, CSpotColor::FAILED, 0},
        {0, 0, HVSPOT_REFUSED, 0, CSpotColor::FAILED, 0},
        {0, 0, 0, HVSPOT_REFUSED, CSpotColor::FAILED, 0},
    };
    for (const auto& c : cases) {
        FakeSpotLibrary::Reset(c.init, c.getInfo, c.getAllData, c.end);
        CSpotColor colors(FakeSpotLibrary::kFunctions);
        EXPECT_EQ(colors.Initialize("/data/spot/"), c.result);
        EXPECT_EQ(colors.GetCount(), c.count);
        EXPECT_EQ(FakeSpotLibrary::inits, 1);
        EXPECT_EQ(FakeSpotLibrary::ends, 1);
        EXPECT_EQ(FakeSpotLibrary::references, 0);
    }
}

// "/" plus 258 bytes, 259 in all, loads. "/" plus 259 bytes, 260 in all, is refused before Init is
// called, because inits stays 1. The earlier load's colours are then gone.
TEST_F(SpotColorTest, AFolderOverTheLimitIsRefusedNotCut) {
    // Symptom: a folder path of 260 bytes or more reached the library cut short, naming another folder.
    FakeSpotLibrary::Reset(0, 0, 0, 0);
    CSpotColor colors(FakeSpotLibrary::kFunctions);
    EXPECT_EQ(colors.Initialize(("/" + Repeat("f", 258)).c_str()), CSpotColor::LOADED);
    EXPECT_EQ(colors.Initialize(("/" + Repeat("f", 259)).c_str()), CSpotColor::DATA_NOT_READABLE);
    EXPECT_EQ(colors.GetCount(), 0);
    EXPECT_EQ(FakeSpotLibrary::inits, 1);
}

// The cases fit 255 × (1 − min(1, ink/100 + K/100)) per channel. For C50 K60 the red sum 1.1 is
// capped to 1, giving 0, and green is 255 × 0.4 = 102. For C25 K25 red is 127.5.
TEST(ColorConvert, CmykToRgbCapsEachSumAtOne) {
    const struct {
        double c, m, y, k;
        double r, g, b;
    } cases[] = {
        {0, 0, 0, 0, 255, 255, 255},        {0, 0, 0, 100, 0, 0, 0},     {100, 0, 0, 0, 0, 255, 255},
        {50, 0, 0, 60, 0, 102, 102},        {0, 100, 0, 0, 255, 0, 255}, {0, 0, 100, 0, 255, 255, 0},
        {10, 20, 30, 0, 229.5, 204, 178.5}, {80, 80, 80, 80, 0, 0, 0},   {25, 0, 0, 25, 127.5, 191.25, 191.25},
    };
    for (const auto& c : cases) {
        // Outputs start at -1 so an untouched channel fails the check.
        double r = -1, g = -1, b = -1;
        CColorConvert().CMYKToRGB(c.c, c.m, c.y, c.k, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-9) << c.c << " " << c.m << " " << c.y << " " << c.k;
        EXPECT_NEAR(g, c.g, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
    }
}

// The single-byte characters = , ( ) / < > [ ] { } and an empty name are refused. %, -, _ and .
// are accepted. A double-byte character is skipped whole, but a single-byte "=" after one is still
// refused.
TEST(SpotColorName, ForbiddenSingleByteCharactersOnly) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"", false},          {"DIC 1", true},
        {"A=B", false},       {"A,B", false},
        {"(A)", false},       {"A/B", false},
        {"<A", false},        {"A>", false},
        {"[A", false},        {"A]", false},
        {"{A", false},        {"A}", false},
        {"100%", true},       {"A-B_C.D", true},
        {Sjis("ゼ"), true}, // its trail byte is the code of "["
        {Sjis("金色"), true}, {Sjis("金") + "=", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSpotColor::IsValidSpotColorName(c.name.c_str()), c.valid ? TRUE : FALSE) << c.name;
}

// A fresh entry is a spot entry with zero CMYK and empty names.
TEST(SubstitutionEntries, StartAsSpotAndListOwnsItsEntries) {
    CSubstitutionInformation fresh;
    EXPECT_EQ(fresh.GetKind(), SUBST_KIND_SPOT);
    EXPECT_EQ(fresh.GetC() + fresh.GetM() + fresh.GetY() + fresh.GetK(), 0);
    EXPECT_TRUE(fresh.GetSourceName().IsEmpty());
    EXPECT_TRUE(fresh.GetDestinationName().IsEmpty());

    CSubstitutionInformation rounded;
    // GetCMYKStrings rounds halves up: 10.6 gives 11, 10.4 gives 10, 0.5 gives 1 and 99.5 gives
    // 100. The plate writer cuts fractions instead.
    rounded.SetCMYK(10.6, 10.4, 0.5, 99.5);
    CString c, m, y, k;
    rounded.GetCMYKStrings(c, m, y, k);
    EXPECT_STREQ(c, "11");
    EXPECT_STREQ(m, "10");
    EXPECT_STREQ(y, "1");
    EXPECT_STREQ(k, "100");

    CParameterInformation list;
    for (const char* source : {"Gold", "gold", "Silver"}) {
        auto entry = std::make_unique<CSubstitutionInformation>();
        entry->SetSourceName(source);
        list.Add(std::move(entry));
    }
    CSubstitutionInformation probe;
    probe.SetSourceName("gold");
    int index = -1;
    // FindSource matches the source name exactly and writes the found position into index.
    EXPECT_TRUE(list.FindSource(probe, index));
    EXPECT_EQ(index, 1); // letter case counts
    probe.SetSourceName("GOLD");
    EXPECT_FALSE(list.FindSource(probe, index));

    // Out-of-range indexes give null from GetAt and are ignored by RemoveAt. RemoveAt(0) shifts
    // the remaining entries down.
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    list.RemoveAt(3);
    list.RemoveAt(-1);
    EXPECT_EQ(list.GetCount(), 3);
    list.RemoveAt(0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.GetAt(0)->GetSourceName(), "gold");
}
