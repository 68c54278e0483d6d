/*
 * Registers in-memory version records under module names with hv::RegisterVersionResource and
 * reads them back through CModuleVersion. The tests check the fixed block, the language and code
 * page, string lookup, how names resolve to a module, and failed loads. A record must be
 * registered before LoadVersionInfo looks it up, and registering under a name already used
 * replaces the earlier record.
 */
#include "platform/base/moduleversion.h"

#include "platform/base/cp932.h"

#include <gtest/gtest.h>

namespace {

hv::VersionResource Record(const char* fileVersion) {
    hv::VersionResource version;
    version.fileVersionMS = 0x00070000;
    version.fileVersionLS = 0x00000016;
    version.productVersionMS = 0x00070001;
    version.strings = {{"FileVersion", fileVersion}, {"ProductName", "印刷"}};
    return version;
}

TEST(ModuleVersion, ReadsTheFixedBlockAndTheStringsOfTheFirstTranslation) {
    hv::RegisterVersionResource("HV_VersionA", Record("7. 0. 0. 22"));
    CModuleVersion version;
    ASSERT_TRUE(version.LoadVersionInfo("HV_VersionA"));
    EXPECT_EQ(version.m_fixedInfo.dwSignature, VS_FFI_SIGNATURE);
    EXPECT_EQ(version.m_fixedInfo.dwFileVersionMS, 0x00070000u);
    EXPECT_EQ(version.m_fixedInfo.dwFileVersionLS, 0x00000016u);
    EXPECT_EQ(version.m_fixedInfo.dwProductVersionMS, 0x00070001u);
    // These values are not set by Record, so they come from the defaults of hv::VersionResource.
    EXPECT_EQ(version.m_wLanguage, 0x0411);
    EXPECT_EQ(version.m_wCodePage, 932);
    EXPECT_STREQ(version.GetStringValue("FileVersion"), "7. 0. 0. 22");
    // String lookup ignores case, and a missing key or a null name gives an empty string.
    EXPECT_STREQ(version.GetStringValue("fileversion"), "7. 0. 0. 22");
    EXPECT_EQ(cp932::ToUtf8(version.GetStringValue("ProductName").view()), "印刷");
    EXPECT_TRUE(version.GetStringValue("CompanyName").IsEmpty());
    EXPECT_TRUE(version.GetStringValue(nullptr).IsEmpty());
}

// ".dll", ".exe", a "lib" prefix with ".so", and full paths with either separator all resolve,
// ignoring case. Another extension, a shorter name or an empty name do not.
TEST(ModuleVersion, NamesTheModuleAsTheProgramOrALibraryFileOrAPath) {
    hv::RegisterVersionResource("HV_VersionB", Record("1.2.0.0"));
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"HV_VersionB", true},
        {"HV_VersionB.dll", true},
        {"hv_versionb.DLL", true},
        {"libHV_VersionB.so", true},
        {"HV_VersionB.exe", true},
        {"/opt/varnex/HV_VersionB", true},
        {"C:\\Program Files\\HV_VersionB.exe", true},
        {"HV_VersionB.txt", false},
        {"HV_Version", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CModuleVersion version;
        EXPECT_EQ(version.LoadVersionInfo(c.name), c.found ? TRUE : FALSE);
        EXPECT_EQ(version.GetStringValue("FileVersion") == "1.2.0.0", c.found);
    }

    // No name: the running program's own resource.
    hv::SetProgramModuleName("HV_VersionB");
    CModuleVersion program;
    EXPECT_TRUE(program.LoadVersionInfo(nullptr));
    EXPECT_STREQ(program.GetStringValue("FileVersion"), "1.2.0.0");
    hv::SetProgramModuleName("HV_NoVersion");
    EXPECT_FALSE(program.LoadVersionInfo(nullptr));
    EXPECT_TRUE(program.GetStringValue("FileVersion").IsEmpty()); // nothing of the earlier load is kept
    hv::SetProgramModuleName("");
}

TEST(ModuleVersion, ADamagedFixedBlockOrAMissingTranslationIsWhatTheReaderSees) {
    hv::VersionResource damaged = Record("3.0");
    // A wrong signature in the fixed block makes the load fail.
    damaged.signature = 0x12345678;
    hv::RegisterVersionResource("HV_Damaged", damaged);
    CModuleVersion version;
    EXPECT_FALSE(version.LoadVersionInfo("HV_Damaged"));

    // Without a translation the reader asks for code page 1252, which a Japanese string block is not.
    hv::VersionResource untranslated = Record("4.0");
    untranslated.hasTranslation = false;
    hv::RegisterVersionResource("HV_Untranslated", untranslated);
    ASSERT_TRUE(version.LoadVersionInfo("HV_Untranslated"));
    // Without a translation, language 0 and code page 1252 are reported, so strings stored under
    // the record's own language and code page are not found.
    EXPECT_EQ(version.m_wLanguage, 0);
    EXPECT_EQ(version.m_wCodePage, 1252);
    EXPECT_TRUE(version.GetStringValue("FileVersion").IsEmpty());

    untranslated.language = 0;
    untranslated.codePage = 1252;
    // Registering under the same name replaces the record. With its strings now stored under 0 and
    // 1252, the lookup succeeds.
    hv::RegisterVersionResource("HV_Untranslated", untranslated);
    ASSERT_TRUE(version.LoadVersionInfo("HV_Untranslated"));
    EXPECT_STREQ(version.GetStringValue("FileVersion"), "4.0");
}

} // namespace
