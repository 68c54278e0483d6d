// The default settings file that comes with the program (data/default.vxC).

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "settings/DropKwdFileManager.h"
#include "settings/ProfileManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::string kDefaultFile = std::string(HV_SOURCE_DIR) + "/data/default.vxC";

} // namespace

TEST(DefaultFile, ReadsWithoutIssuesAndHoldsNoDestination) {
    CDropKwdFileManager manager(nullptr);
    CDropKwdSetting setting;
    ASSERT_EQ(manager.Load(&setting, kDefaultFile.c_str()), 1);
    EXPECT_FALSE(manager.GetReport().HasIssues());
    EXPECT_EQ(setting.m_destinations.GetSize(), 0);
    EXPECT_EQ(setting.m_favorite.m_nHeader1, 2);
    EXPECT_EQ(setting.m_favorite.m_nHeader2, 20);
    const CPrintSetting& print = setting.m_printSetting;
    EXPECT_EQ(print.m_nDirect, 0);
    EXPECT_EQ(print.m_nOrder, 0);
    EXPECT_EQ(print.m_nOutputToFile, 0);
    EXPECT_EQ(print.m_nUseSettings, 0);
    EXPECT_TRUE(print.GetDestinationName().IsEmpty());
}

TEST(DefaultFile, HoldsTheDefaultsOfTheProgramsPrinterModelType) {
    CDropKwdFileManager manager(nullptr);
    CDropKwdSetting setting;
    ASSERT_EQ(manager.Load(&setting, kDefaultFile.c_str()), 1);
    CPrintSetting expected;
    SetOptionRecordDefaults(expected.m_option, 20);
    for (std::size_t i = 0; i < ddb::kOptionKeyCount; ++i) {
        const ddb::OptionKeyInfo& info = ddb::kOptionKeys[i];
        if (!info.InCodec())
            continue;
        char loaded[CProfileManager::kOptionValueSize] = {};
        char wanted[CProfileManager::kOptionValueSize] = {};
        CProfileManager::GetOptionText(info.key, loaded, &setting.m_printSetting.m_option, 0);
        CProfileManager::GetOptionText(info.key, wanted, &expected.m_option, 0);
        EXPECT_STREQ(loaded, wanted) << info.key;
    }
}
