/*
 * Tests how CResourceManager settles on a language's string set, how LoadSubstString and
 * CString::LoadString read from it, and how context help reaches the help hook.
 * GetResourceInstance takes the requested LANGID by pointer and writes back the language it used.
 * That is the requested one if the library has it, otherwise English, otherwise the library's
 * Japanese. With no texts at all it returns null and leaves the language unchanged. Tests swap the
 * active library with SetSubstLibrary and register their own tables. TearDown deletes both
 * singletons and restores the spot library so each test starts from the same state.
 */
#include "ColorSubstTestSupport.h"

#include "ColorSubstitution/common/ContextHelp.h"
#include "ColorSubstitution/common/HvLog.h"
#include "ColorSubstitution/common/ResourceManager.h"

#include <set>

using namespace colorsubsttest;

namespace {

// Id 1030 is in the full Japanese table but not in the partial English one. This lets a test show
// that a missing id is not filled from another language.
const hv::StringResource kOnlyJapanese[] = {{1035, "警告"}};
const hv::StringResource kPartlyEnglish[] = {{1035, "Warning"}};
const hv::StringResource kFullJapanese[] = {{1035, "警告"}, {1030, "0"}};

class LanguageResources : public ColorSubstTest {
protected:
    // Both singletons are deleted before the spot library is restored, so no instance outlives the
    // library it was built for.
    void TearDown() override {
        CResourceManager::DeleteInstance();
        CContextHelpManager::DeleteInstance();
        colorsubst::SetSubstLibrary(spotsubst::kLibrary);
    }

    // What one entry-point call settles on for language.
    static std::pair<bool, LANGID> Settle(LANGID language) {
        // Settle creates the singleton, asks once and deletes it, so every call settles afresh
        // rather than reusing an earlier choice.
        const SubstLanguageResources* resources = CResourceManager::CreateInstance()->GetResourceInstance(&language);
        const bool found = resources != nullptr;
        CResourceManager::DeleteInstance();
        return {found, language};
    }
};

} // namespace

TEST_F(LanguageResources, TheCallersLanguageThenEnglishThenTheLibrarysOwnJapanese) {
    const struct {
        LANGID requested;
        LANGID used;
        const char* title;
    } cases[] = {
        {kJapanese, kJapanese, "警告"}, {kEnglish, kEnglish, "Warning"},
        {0x040C, kEnglish, "Warning"}, // French: no set of its own
        {0x0809, kEnglish, "Warning"}, // English (United Kingdom): no set of its own either
        {0x7777, kEnglish, "Warning"}, // a language Windows does not know
    };
    for (const auto& c : cases) {
        LANGID language = c.requested;
        // Languages without a set of their own fall back to English, never to Japanese, while
        // English texts exist.
        const SubstLanguageResources* resources = CResourceManager::CreateInstance()->GetResourceInstance(&language);
        ASSERT_NE(resources, nullptr);
        EXPECT_EQ(language, c.used) << c.requested;
        EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1035, language)), c.title) << c.requested;
        // The window layer's loading by id serves the same set while the call lasts.
        CString title;
        // LoadString by id, while the instance is alive, reads the same language set that
        // GetResourceInstance chose.
        EXPECT_TRUE(title.LoadString(1035));
        EXPECT_EQ(Utf8(title), c.title);
        // Deleting the instance after each case makes the next case choose its language anew.
        CResourceManager::DeleteInstance();
    }
}

// With only a Japanese table, both English and French settle on Japanese and still find texts.
TEST_F(LanguageResources, WithoutEnglishTheLibrarysOwnTextsAndLanguage1041) {
    hv::RegisterStringTable("HV_TestJapaneseOnly", "JPN", kOnlyJapanese);
    colorsubst::SetSubstLibrary({"HV_TestJapaneseOnly", "HV_TEST"});
    EXPECT_EQ(Settle(kEnglish), std::make_pair(true, kJapanese));
    EXPECT_EQ(Settle(0x040C), std::make_pair(true, kJapanese));

    colorsubst::SetSubstLibrary({"HV_TestWithoutTexts", "HV_TEST"});
    EXPECT_EQ(Settle(kEnglish), std::make_pair(false, kEnglish)); // the entry point then returns 1
}

// Japanese has id 1030 and English lacks it, so the English lookup is empty. An id in neither
// table (4711) is also empty.
TEST_F(LanguageResources, MissingIdsGiveEmptyTexts) {
    hv::RegisterStringTable("HV_TestPartlyEnglish", "JPN", kFullJapanese);
    hv::RegisterStringTable("HV_TestPartlyEnglish", "ENU", kPartlyEnglish);
    colorsubst::SetSubstLibrary({"HV_TestPartlyEnglish", "HV_TEST"});
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1030, kJapanese)), "0");
    EXPECT_TRUE(colorsubst::LoadSubstString(1030, kEnglish).IsEmpty()); // not the Japanese text
    EXPECT_TRUE(colorsubst::LoadSubstString(4711, kJapanese).IsEmpty());
}

// GetResourceInstance switches the resource module to the library's own. FreeResourceInstance
// gives the previous module ("HV_Varnex") back.
TEST_F(LanguageResources, EachCallLoadsItsOwnLanguageAndGivesItBack) {
    hv::SetResourceModule("HV_Varnex");
    LANGID first = kEnglish;
    ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&first), nullptr);
    EXPECT_EQ(hv::GetResourceModule(), "HV_SpotColorSubstUI");
    CResourceManager::CreateInstance()->FreeResourceInstance();
    CResourceManager::DeleteInstance();
    EXPECT_EQ(hv::GetResourceModule(), "HV_Varnex");

    // A second call after the first was freed loads its own language, and LoadString then serves
    // Japanese.
    LANGID second = kJapanese;
    ASSERT_NE(CResourceManager::CreateInstance()->GetResourceInstance(&second), nullptr);
    EXPECT_EQ(second, kJapanese);
    CString title;
    EXPECT_TRUE(title.LoadString(1035));
    EXPECT_EQ(Utf8(title), "警告");
}

// For each library, Japanese ids must be unique and each Japanese text must encode in code page
// 932. Every English text must be non-empty, and both languages must hold the same set of ids.
TEST_F(LanguageResources, BothLibrariesHaveEveryTextInBothLanguages) {
    const struct {
        const hv::StringResource* japanese;
        std::size_t japaneseCount;
        const hv::StringResource* english;
        std::size_t englishCount;
    } libraries[] = {
        {spotsubst::kJapaneseStrings, spotsubst::kJapaneseStringCount, spotsubst::kEnglishStrings,
         spotsubst::kEnglishStringCount},
        {cmykplate::kJapaneseStrings, cmykplate::kJapaneseStringCount, cmykplate::kEnglishStrings,
         cmykplate::kEnglishStringCount},
    };
    for (const auto& library : libraries) {
        std::set<UINT> japanese, english;
        for (std::size_t i = 0; i < library.japaneseCount; ++i) {
            EXPECT_TRUE(japanese.insert(library.japanese[i].id).second) << library.japanese[i].id;
            bool ok = false;
            cp932::FromUtf8(library.japanese[i].utf8, &ok);
            EXPECT_TRUE(ok) << library.japanese[i].id; // every character has a code page 932 form
        }
        for (std::size_t i = 0; i < library.englishCount; ++i) {
            english.insert(library.english[i].id);
            EXPECT_STRNE(library.english[i].utf8, "") << library.english[i].id;
        }
        EXPECT_EQ(japanese, english);
    }
    // The texts the two libraries do not share.
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1054, kJapanese)), "特色には、\"/[](){}<>=,\"は使用できません。");
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1032, kJapanese)), "CMYKの値は0～100を設定してください。");
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1050, kJapanese)), "特色版・編集");
    // After the plate library is initialized, the same ids 1054 and 1050 give that library's
    // texts.
    cmykplate::InitializeLibrary();
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1054, kJapanese)), "特色名には、\"/[](){}<>=,\"は使用できません。");
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1050, kJapanese)), "CMYK版置換・編集");
    EXPECT_EQ(Utf8(colorsubst::LoadSubstString(1015, kEnglish)), "M Plate Substitution - Edit");
}

// ShowContextHelp returns TRUE in all four calls, but only two requests reach the hook. Control
// 1049 has no topic, and the menu-item context sends nothing. The file is the program folder, a
// library name ending in the language code, and ".HLP".
TEST_F(LanguageResources, ContextHelpReachesTheHelpHookWithTheTopic) {
    const std::string folder = std::string(hv::GetProgramFolder());
    HELPINFO info{};
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = 1025; // the source spot colour
    EXPECT_TRUE(colorsubst::ShowContextHelp(nullptr, &info, spotsubst::kHelpContexts, kJapanese));
    info.iCtrlId = 1049; // the arrow picture has no topic
    EXPECT_TRUE(colorsubst::ShowContextHelp(nullptr, &info, spotsubst::kHelpContexts, kJapanese));
    info.iCtrlId = IDCANCEL;
    info.iContextType = HELPINFO_MENUITEM;
    EXPECT_TRUE(colorsubst::ShowContextHelp(nullptr, &info, spotsubst::kHelpContexts, kJapanese));
    info.iContextType = HELPINFO_WINDOW;
    EXPECT_TRUE(colorsubst::ShowContextHelp(nullptr, &info, spotsubst::kHelpContexts, kJapanese));

    ASSERT_EQ(ui.HelpRequests().size(), 2u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 5201u);
    EXPECT_EQ(ui.HelpRequests()[0].command, UINT(HELP_CONTEXTPOPUP));
    EXPECT_EQ(ui.HelpRequests()[0].fileUtf8, folder + "HV_SpotCOLORSUBSTUIJPN.HLP");
    EXPECT_EQ(ui.HelpRequests()[1].topic, 5208u);

    // The name is built once per call, and anew in the next call.
    CContextHelpManager::DeleteInstance();
    // With the help manager deleted and the plate library active, an English call builds the file
    // name again and ends it in ENU.
    cmykplate::InitializeLibrary();
    info.iCtrlId = IDOK;
    colorsubst::ShowContextHelp(nullptr, &info, cmykplate::kHelpContexts, kEnglish);
    ASSERT_EQ(ui.HelpRequests().size(), 3u);
    EXPECT_EQ(ui.HelpRequests()[2].topic, 5202u);
    EXPECT_EQ(ui.HelpRequests()[2].fileUtf8, folder + "HV_CMYKPlateSubstUIENU.HLP");
}

// FindHelpContext returns 0 for a control missing from the table and for a null table.
TEST_F(LanguageResources, HelpTopicsOfBothDialogs) {
    const struct {
        const colorsubst::HelpContextPair* table;
        int control;
        DWORD topic;
    } cases[] = {
        {spotsubst::kHelpContexts, 1030, 5201}, {spotsubst::kHelpContexts, 1051, 5202},
        {spotsubst::kHelpContexts, 1012, 5203}, {spotsubst::kHelpContexts, 1023, 5204},
        {spotsubst::kHelpContexts, 1026, 5205}, {spotsubst::kHelpContexts, 1053, 5206},
        {spotsubst::kHelpContexts, IDOK, 5207}, {spotsubst::kHelpContexts, 1049, 0},
        {cmykplate::kHelpContexts, 1024, 5201}, {cmykplate::kHelpContexts, IDCANCEL, 5203},
        {cmykplate::kHelpContexts, 1025, 0},    {nullptr, 1025, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colorsubst::FindHelpContext(c.table, c.control), c.topic) << c.control;
}
