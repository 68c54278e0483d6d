/*
 * Checks WriteSpotPostScript, which reads a data folder's library, changed-colour and added-colour
 * files and writes a PostScript resource. The resource is a fixed header, then one put per changed
 * colour into the library dictionary of its group, then a begin and end block defining every
 * changed and added colour by hex name and Lab triple. Output is compared byte for byte against
 * golden strings with CR LF line ends. Every failure must leave an existing output file as it was.
 */
#include "SpotTestSupport.h"
#include "WriteFailure.h"

#include "Spot/hvspot/SpotPostScript.h"

#include <limits>
#include <optional>

using namespace spottest;

namespace {

// Every successful export starts with this header, whatever colours the folder holds, and it is
// compared exactly, including the non-ASCII bytes after the tabs.
const std::string kHeader = "%!PS\r\n"
                            "currentglobal true setglobal\r\n"
                            "HV_dict /Spot_dict get /UserSpotColor2 <<\r\n"
                            "/WPXYZ [0.9642 1 0.8249]\t%\x8C\xF5\x8C\xB9\r\n"
                            "/PaperLab [93.891 1.2 1.433]\t%\x8E\x86\x94\x92\r\n"
                            "/TintIn [0 10 20 30 40 50 60 70 80 90 100]\r\n"
                            "/TintOut [0 10 20 30 40 50 60 70 80 90 100]\r\n"
                            "/NameProc {\r\n"
                            "dup dup length 1 sub get (\t) 0 get eq\r\n"
                            "{\r\n"
                            "dup length 1 sub 0 exch getinterval\r\n"
                            "}if\r\n"
                            "}\r\n"
                            ">> put\r\n";
// kBegin and kEnd enclose the definitions, and with no changed or added colours they follow the
// header directly.
const std::string kBegin = "HV_dict /Spot_dict get /UserSpotColor2 get begin\r\n";
const std::string kEnd = "end\r\nsetglobal\r\n";

} // namespace

TEST(SpotPostScript, ChangedAndAddedColoursGoldenText) {
    TempFolder folder(false);
    // The library file must be present for the export to succeed, even though its colour never
    // appears in the output.
    WriteRecords(folder / "lib.dat", {Record("ABC", 1, 1)});
    // A Shift-JIS name travels byte for byte: each double-byte character gives four digits.
    WriteRecords(UserFile(folder, "UserSpot1.dat"),
                 {Record("ABC", 1, 1, 1, 50, 10, -20), Record("\x90\xD4", 0, 2, 1, 12.5f, -0.25f, 127)});
    // Lightness 99.999999 prints as 100.000000 at six decimals, and the added colour gets only a
    // def, never a put.
    WriteRecords(UserFile(folder, "UserSpot2.dat"), {Record("My", 15, 0, 2, 99.999999f, -128, 0)});
    const std::string output = folder / "spot.ps";

    ASSERT_EQ(hvspot::WriteSpotPostScript(folder.Folder(), output), 0);
    // Group 1 selects /TOYO and group 0 selects /DIC. Names go out as lowercase hex of their
    // bytes, so ABC becomes 414243.
    const std::string expected =
        kHeader +
        "HV_dict /Spot_dict get /TOYO get \r\n"
        "<414243> HV_dict /HVConvertToDBSpotName get exec [50.000000 10.000000 -20.000000] put\r\n"
        "HV_dict /Spot_dict get /DIC get \r\n"
        "<90d4> HV_dict /HVConvertToDBSpotName get exec [12.500000 -0.250000 127.000000] put\r\n" +
        kBegin +
        "<414243> [50.000000 10.000000 -20.000000] def\r\n"
        "<90d4> [12.500000 -0.250000 127.000000] def\r\n"
        "<4d79> [100.000000 -128.000000 0.000000] def\r\n" +
        kEnd;
    EXPECT_EQ(ReadBytes(output), expected);
    // Only the output is added to the folder, and no temporary file is left beside it.
    EXPECT_EQ(EntriesOf(folder.Path()), (std::vector<std::string>{"User", "lib.dat", "spot.ps"}));
}

TEST(SpotPostScript, LibraryColoursAloneGiveTheFrameOnly) {
    TempFolder folder(false);
    WriteRecords(folder / "lib.dat", {Record("ABC", 1, 1)});
    const std::string output = folder / "spot.ps";
    ASSERT_EQ(hvspot::WriteSpotPostScript(folder.Folder(), output), 0);
    // With no user files, the export still succeeds and writes just the frame.
    EXPECT_EQ(ReadBytes(output), kHeader + kBegin + kEnd);
}

TEST(SpotPostScript, FailuresLeaveTheOutputUntouched) {
    // changedGroup is the group of the single changed colour; 15 and -1 fall in no colour guide.
    // diskFull caps the file size at 16 bytes.
    const struct {
        const char* what;
        bool library;
        int changedGroup;
        bool diskFull;
    } cases[] = {
        {"no library file", false, 0, false},
        {"changed colour in no colour guide", true, 15, false},
        {"changed colour with a negative group", true, -1, false},
        {"disk full", true, 0, true},
    };
    for (const auto& c : cases) {
        TempFolder folder(false);
        if (c.library)
            WriteRecords(folder / "lib.dat", {Record("ABC", 1, 1)});
        WriteRecords(UserFile(folder, "UserSpot1.dat"), {Record("C", c.changedGroup, 1, 1)});
        WriteRecords(UserFile(folder, "UserSpot2.dat"), {Record("A", 15, 1, 2)});
        const std::string output = folder / "spot.ps";
        WriteBytes(output, {'o', 'l', 'd'});
        {
            // The limit lives in an optional inside this block, so it is lifted before the output
            // is read back.
            std::optional<FileSizeLimit> full;
            if (c.diskFull)
                full.emplace(16);
            EXPECT_EQ(hvspot::WriteSpotPostScript(folder.Folder(), output), 4) << c.what;
        }
        EXPECT_EQ(ReadBytes(output), "old") << c.what;
        std::vector<std::string> entries = {"User", "spot.ps"};
        // The expected listing is User, then lib.dat when it was written, then spot.ps, and
        // nothing else may remain.
        if (c.library)
            entries.insert(entries.begin() + 1, "lib.dat");
        EXPECT_EQ(EntriesOf(folder.Path()), entries) << c.what;
    }
}

TEST(SpotPostScript, ColoursThatAreNoNumbersAreRefused) {
    // Symptom: a NaN or infinite Lab value of a damaged user file was written as "nan" or "inf",
    // and the export reported success for a resource that no interpreter can run.
    const float kNan = std::numeric_limits<float>::quiet_NaN();
    const float kInf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        dataLabCMYK_Spot_t changed;
        dataLabCMYK_Spot_t added;
    } cases[] = {
        {"changed colour with NaN lightness", Record("C", 0, 1, 1, kNan, 0, 0), Record("A", 15, 1, 2)},
        {"added colour with infinite b", Record("C", 0, 1, 1), Record("A", 15, 1, 2, 50, 0, -kInf)},
    };
    // A non-number in either a changed or an added colour makes the export return 4 and keep the
    // old output.
    for (const auto& c : cases) {
        TempFolder folder(false);
        WriteRecords(folder / "lib.dat", {Record("ABC", 1, 1)});
        WriteRecords(UserFile(folder, "UserSpot1.dat"), {c.changed});
        WriteRecords(UserFile(folder, "UserSpot2.dat"), {c.added});
        const std::string output = folder / "spot.ps";
        WriteBytes(output, "old");
        EXPECT_EQ(hvspot::WriteSpotPostScript(folder.Folder(), output), 4) << c.what;
        EXPECT_EQ(ReadBytes(output), "old") << c.what;
    }
}
