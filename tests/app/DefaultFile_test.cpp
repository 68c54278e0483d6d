// The default settings file that comes with the program (data/default.vxC).

#include "optionmodel/OptionDefaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValueText.h"
#include "optionvalues/ValueDomains.h"
#include "settings/DropKwdFileManager.h"
#include "settings/ProfileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// The file holds the defaults of the program's printer model type, except where such a default is no
// value that the model offers: there its page would show and store the value it offers first, and a job
// nobody changed would differ from the common settings after a mere visit. The file holds that value.
TEST(DefaultFile, HoldsTheDefaultsOfTheProgramsPrinterModelTypeThatTheModelOffers) {
    constexpr int kModelType = 20;
    const struct {
        const char* key;
        void (*offered)(ValueList&, int, int);
    } firstOffered[] = {
        {"PG_PTYPE", BuildAllowedValues_PG_PTYPE}, {"PG_PTYPEB", BuildAllowedValues_TrayPaperType},
        {"CL_PMODE", BuildAllowedValues_CL_PMODE}, {"CL_SIMLT", BuildAllowedValues_CL_SIMLT},
        {"OUT_TRAY", BuildAllowedValues_OUT_TRAY},
    };
    CDropKwdFileManager manager(nullptr);
    CDropKwdSetting setting;
    ASSERT_EQ(manager.Load(&setting, kDefaultFile.c_str()), 1);
    CPrintSetting expected;
    SetOptionRecordDefaults(expected.m_option, kModelType);
    for (const auto& c : firstOffered) {
        ValueList values;
        c.offered(values, kModelType, 0);
        ASSERT_FALSE(values.empty()) << c.key;
        const int modelDefault = std::atoi(GetOptionValueText(&expected.m_option, c.key));
        EXPECT_EQ(std::find(values.begin(), values.end(), modelDefault), values.end()) << c.key;
        SetOptionValueText(&expected.m_option, std::to_string(values.front()).c_str(), c.key, 1);
    }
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
