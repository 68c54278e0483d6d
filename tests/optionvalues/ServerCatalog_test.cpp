/*
 * Tests CServerCatalog, which loads a file of key=value lines, and the helpers that read it.
 * ApplyCatalogNames and ApplyCatalogNamesNumbered rename the numbered entries of a combo box from
 * catalogue values or gather those names into a list. CollectCatalogValues gathers one key's
 * values, and CollectInstalledOptionValues gathers the values of keys tied to a device option.
 * FormatCatalogName decides per option key which keys count and rewords each one; every test
 * writes and loads its file first.
 */
#include "optionvalues/ServerCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optionvalues/ChoiceLists.h"
#include "tests/support/Text.h"
#include "tests/support/TempFolder.h"

namespace {

using hv::testing::Sjis;
using hv::testing::Utf8;

// Walks the list from head to tail and converts each entry to UTF-8.
std::vector<std::string> Texts(const CStringList& list) {
    std::vector<std::string> texts;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        texts.push_back(Utf8(list.GetNext(pos)));
    return texts;
}

// A combo box as the name fills see it: entries, a selection, and the case-blind exact search.
class FakeCombo : public CatalogCombo {
public:
    std::vector<CString> items;
    int selection = -1;

    int GetCurSel() const override { return selection; }
    int SetCurSel(int index) override { return selection = index; }
    // The search starts after startAfter, so -1 searches from the first entry; matching ignores
    // case, and -1 means no match.
    int FindStringExact(int startAfter, LPCTSTR text) const override {
        for (int i = startAfter + 1; i < static_cast<int>(items.size()); ++i)
            if (items[static_cast<std::size_t>(i)].CompareNoCase(text) == 0)
                return i;
        return -1;
    }
    int DeleteString(UINT index) override {
        items.erase(items.begin() + index);
        selection = -1; // as a combo box does when the selected entry goes
        return static_cast<int>(items.size());
    }
    // An entry is replaced in place by a delete followed by an insert at the same index.
    int InsertString(int index, LPCTSTR text) override {
        items.insert(items.begin() + index, CString(text));
        return index;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const CString& item : items)
            texts.push_back(Utf8(item));
        return texts;
    }
};

// The combo of CL_SIMLT's numbered profiles 1..5 as its choice list words them.
FakeCombo ProfileCombo() {
    FakeCombo combo;
    for (int n = 1; n <= 5; ++n)
        combo.items.push_back(Sjis("プロファイル" + std::to_string(n)));
    // The third entry starts selected, so the tests can check that a rename puts the selection
    // back.
    combo.selection = 2;
    return combo;
}

class Catalog : public ::testing::Test {
protected:
    hv::testing::TempFolder folder;

    // Writes the bytes to profiles.cps and counts only a return of 1 as a successful load.
    bool Load(CServerCatalog& catalog, const std::string& bytes) {
        return catalog.LoadCatalogFile(folder.Write("profiles.cps", bytes).c_str()) == 1;
    }
};

TEST_F(Catalog, LoadsWholeFilesAndRefusesMissingOnes) {
    CServerCatalog catalog;
    EXPECT_EQ(catalog.LoadCatalogFile(""), 0);
    EXPECT_EQ(catalog.LoadCatalogFile((folder / "missing.cps").c_str()), 0);
    // The sizes sit on and around 2048 and 4096, and every file large enough ends with a Profile1
    // line, so the key is found only when the whole file was read. An empty file still loads but
    // holds no key.
    for (std::size_t size : {0u, 2047u, 2048u, 4096u, 5000u}) {
        std::string bytes(size, 'x');
        if (size >= 14)
            bytes.replace(size - 14, 14, "\nProfile1=abc\n");
        ASSERT_TRUE(Load(catalog, bytes)) << size;
        CStringList values;
        EXPECT_EQ(CollectCatalogValues(&catalog, "Profile1", &values), size >= 14) << size;
    }
}

TEST_F(Catalog, RefusesFilesBeyondTheSizeLimit) {
    CServerCatalog catalog;
    // 4093 newlines plus "K=v" make 4096 bytes, which is exactly the limit.
    catalog.m_maxFileSize = 4096;
    EXPECT_TRUE(Load(catalog, std::string(4093, '\n') + "K=v")); // exactly the limit
    EXPECT_FALSE(Load(catalog, std::string(4094, '\n') + "K=v"));
    CStringList values;
    EXPECT_FALSE(CollectCatalogValues(&catalog, "K", &values)); // nothing of the refused file is kept
}

TEST_F(Catalog, NamesProfilesFromTheirKeys) {
    const std::string text = "Profile3=Coated 1\nProfile9=Nowhere\nProfile1=Gloss\n";
    CServerCatalog catalog;
    ASSERT_TRUE(Load(catalog, text));

    FakeCombo plain = ProfileCombo();
    CStringList names;
    // Profile1 renames entry 0 and Profile3 renames entry 2, while Profile9 has no entry. The name
    // list holds only the names that replaced an entry, in file order.
    EXPECT_EQ(ApplyCatalogNames(&catalog, &plain, "CL_SIMLT", &names), 1);
    EXPECT_EQ(plain.Texts(),
              (std::vector<std::string>{"Gloss", "プロファイル2", "Coated 1", "プロファイル4", "プロファイル5"}));
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"Coated 1", "Gloss"}));
    // Replacing entries clears the combo's selection, so this shows that ApplyCatalogNames
    // restores the selection it found.
    EXPECT_EQ(plain.selection, 2);

    // Numbering counts accepted keys, found or not: Profile9 takes number 2.
    FakeCombo prefix = ProfileCombo();
    ApplyCatalogNamesNumbered(&catalog, &prefix, "CL_SIMLT", nullptr, 1);
    EXPECT_EQ(prefix.items[2], "1-Coated 1");
    EXPECT_EQ(prefix.items[0], "3-Gloss");
    FakeCombo suffix = ProfileCombo();
    ApplyCatalogNamesNumbered(&catalog, &suffix, "CL_SIMLT", nullptr, 0);
    EXPECT_EQ(suffix.items[2], "Coated 1 (1)");

    CStringList all;
    // With no combo, every accepted key is named, Profile9 included.
    ApplyCatalogNamesNumbered(&catalog, nullptr, "CL_SIMLT", &all, 0);
    EXPECT_EQ(Texts(all), (std::vector<std::string>{"Coated 1 (1)", "Nowhere (2)", "Gloss (3)"}));
    EXPECT_EQ(ApplyCatalogNames(&catalog, nullptr, "CL_SIMLT", nullptr), 0);
    EXPECT_EQ(ApplyCatalogNames(nullptr, &plain, "CL_SIMLT", &names), 0);
}

TEST_F(Catalog, KeysParseAsNumberedNames) {
    CServerCatalog catalog;
    // For CL_SIMLT a key must begin with "Profile" in exactly that case. A space, a sign and
    // trailing text around the number are allowed, but a missing number or one too large is
    // refused. Other option keys take their own prefixes, and CL_PMODE takes none.
    const struct {
        const char* optionKey;
        const char* key;
        bool accepted;
        const char* name;
    } cases[] = {
        {"CL_SIMLT", "Profile3", true, "プロファイル3"},
        {"CL_SIMLT", "Profile 3", true, "プロファイル3"},
        {"CL_SIMLT", "Profile3abc", true, "プロファイル3"},
        {"CL_SIMLT", "Profile-1", true, "プロファイル-1"},
        {"CL_SIMLT", "Profile", false, ""},
        {"CL_SIMLT", "profile3", false, ""},
        {"CL_SIMLT", "Profile99999999999", false, ""},
        {"CL_SIMLT", "Watermark1", false, ""},
        {"OUT_WTNO", "Watermark12", true, "登録済みウォーターマーク12"},
        {"PA_PBCMT", "PerfectBind_Comment7", true, "くるみ製本するための標準設定ファイル"},
        {"PG_PTYPE", "CustomPaperName4", true, "custom4"},
        {"CL_PMODE", "Profile3", false, ""},
    };
    for (const auto& c : cases) {
        CString name = c.key;
        EXPECT_EQ(catalog.FormatCatalogName(c.optionKey, name), c.accepted) << c.key;
        if (c.accepted)
            EXPECT_EQ(Utf8(name), c.name) << c.key;
        else
            EXPECT_EQ(name, c.key) << c.key;
    }
}

TEST_F(Catalog, SpotColourNamesFollowTheColourMode) {
    CServerCatalog catalog;
    ASSERT_TRUE(Load(catalog, "SpotColor1=Spot A\nQMPrinterProfile1=Printer A\n"));
    // The colour mode picks the key prefix: 1 reads SpotColor keys, 3 reads QMPrinterProfile keys,
    // and 2 or -1 read neither.
    const auto first = [&](int mode) {
        catalog.m_colourMode = mode;
        CStringList names;
        ApplyCatalogNames(&catalog, nullptr, "CL_SCCPRF", &names);
        return Texts(names);
    };
    EXPECT_EQ(first(1), std::vector<std::string>{"Spot A"});
    EXPECT_EQ(first(3), std::vector<std::string>{"Printer A"});
    EXPECT_TRUE(first(2).empty());
    EXPECT_TRUE(first(-1).empty());
}

// Values split at the first "=", so Profile3 keeps "x=y". The CR before an LF is dropped, a last
// line without LF still counts, and the long key does not begin with Profile, so it is refused.
TEST_F(Catalog, MalformedLinesAreSkippedAndGoodOnesKept) {
    const std::string longValue(2000, 'v');
    const std::string text = std::string("Watermark1=a=b\n") +                // refused key: its value is not a key
                             "=Profile2=hidden\n" +                           // no key
                             "garbage\xff\x81\n" +                            // no "="
                             "\n" +                                           //
                             std::string(1100, 'K') + "Profile4=long key\n" + //
                             "Profile1=" + longValue + "\r\n" +               //
                             "Profile3=x=y\r\n" +                             //
                             "Profile5=last";                                 // no end of line
    CServerCatalog catalog;
    ASSERT_TRUE(Load(catalog, text));
    CStringList names;
    ApplyCatalogNames(&catalog, nullptr, "CL_SIMLT", &names);
    const auto texts = Texts(names);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], std::string(1034, 'v')); // values keep their first 1,034 bytes
    EXPECT_EQ(texts[1], "x=y");
    EXPECT_EQ(texts[2], "last");

    CStringList values;
    EXPECT_TRUE(CollectCatalogValues(&catalog, "Profile1", &values));
    // CollectCatalogValues keeps a shorter cut of the same value than the names get.
    EXPECT_EQ(Texts(values).at(0).size(), 269u);
    CStringList none;
    // Keys come only from the text before the first "=": "a" never becomes a key, and the line
    // starting with "=" yields no Profile2.
    EXPECT_FALSE(CollectCatalogValues(&catalog, "a", &none));
    EXPECT_FALSE(CollectCatalogValues(&catalog, "Profile2", &none));
    EXPECT_FALSE(CollectCatalogValues(&catalog, "garbage\xff\x81", &none));
}

TEST_F(Catalog, LongNumberedNamesStayWithinTheirBuffer) {
    CServerCatalog catalog;
    ASSERT_TRUE(Load(catalog, "Profile1=" + std::string(1500, '\x82') + "\n"));
    FakeCombo combo = ProfileCombo();
    // The name is built from 1500 copies of one byte; the two-byte "1-" prefix plus whole byte
    // pairs must give an even length.
    ApplyCatalogNamesNumbered(&catalog, &combo, "CL_SIMLT", nullptr, 1);
    const CString& named = combo.items[0];
    EXPECT_LE(named.GetLength(), 1034);
    EXPECT_EQ(named.Left(2), "1-");
    // The cut never splits a double-byte character.
    EXPECT_EQ(named.GetLength() % 2, 0);
}

TEST_F(Catalog, InstalledDevicesByOptionAndKind) {
    const std::string text =
        "HasOption_InputSlot3=true\nHasOption_HVStaple=true\nHasOption_OutputTray_StackerTray=true\n"
        "HasOption_OutputTray_StackerTopTray=false\nHasOption_CHFinisher=true\nServer=srv\n";
    CServerCatalog catalog;
    ASSERT_TRUE(Load(catalog, text));
    const auto collect = [&](const char* option, const char* kind) {
        CStringList values;
        EXPECT_EQ(CollectInstalledOptionValues(&catalog, option, kind, &values), 1);
        return Texts(values);
    };
    using V = std::vector<std::string>;
    // The option key selects the device keys: PG_PTRAY reads the input slot key, OUT_STPL the
    // staple key, and OUT_PNCH finds none here. For OUT_TRAY, the kind picks the stacker keys for
    // HCS, the CHFinisher key for CHFinisher, and every line, Server included, for any other kind.
    EXPECT_EQ(collect("PG_PTRAY", ""), V{"true"});
    EXPECT_EQ(collect("OUT_STPL", ""), V{"true"});
    EXPECT_EQ(collect("OUT_PNCH", ""), V{});
    EXPECT_EQ(collect("OUT_TRAY", "HCS"), (V{"true", "false"}));
    EXPECT_EQ(collect("OUT_TRAY", "CHFinisher"), V{"true"});
    EXPECT_EQ(collect("CHFinisher", ""), V{"true"});
    EXPECT_EQ(collect("OUT_TRAY", "Other").size(), 6u);
    // An option that names no device used to accept every key and collect the whole catalogue.
    EXPECT_EQ(collect("CL_SIMLT", ""), V{});
    CStringList values;
    // A missing output list or a missing catalogue returns 0.
    EXPECT_EQ(CollectInstalledOptionValues(&catalog, "OUT_STPL", "", nullptr), 0);
    EXPECT_EQ(CollectInstalledOptionValues(nullptr, "OUT_STPL", "", &values), 0);
}

TEST_F(Catalog, ChoiceListEntriesAreTheNamesTheCatalogueBuilds) {
    // Every placeholder of the CL_SIMLT list reads as the name its catalogue key gives.
    CServerCatalog catalog;
    CStringList choices;
    BuildChoiceList_CL_SIMLT(&choices, 13);
    std::vector<std::string> texts = Texts(choices);
    for (int n = 1; n <= 100; ++n) {
        CString name = ("Profile" + std::to_string(n)).c_str();
        ASSERT_TRUE(catalog.FormatCatalogName("CL_SIMLT", name));
        EXPECT_NE(std::find(texts.begin(), texts.end(), Utf8(name)), texts.end()) << n;
    }
}

} // namespace
