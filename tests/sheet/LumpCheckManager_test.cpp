/*
 * Tests a process-wide key registry, reached through GetLumpCheckManager and filled from the
 * kLumpCheckRegistrations table by RegisterAllKeys. The tests check the counts against the table
 * itself, that the first row for a key sets its master, that the master of OT_COMPO follows the
 * sheet-mode source, that unknown keys are never added, and that ticks and control ids last until
 * the next registration. The singleton and the mode source are global, so each test clears both in
 * TearDown.
 */
#include "sheet/LumpCheckManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class LumpCheckManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Clearing the mode source first means no later registration reads a lambda from a
        // finished test.
        SetLumpCheckSheetModeSource(nullptr);
        ReleaseLumpCheckManager();
    }
};

TEST_F(LumpCheckManagerTest, RegistrationTableCounts) {
    // 521 rows hold 508 distinct keys, so 521 - 508 = 13 rows repeat an earlier key and are
    // ignored.
    ASSERT_EQ(kLumpCheckRegistrationCount, 521u);
    CLumpCheckManager* registry = GetLumpCheckManager();
    registry->RegisterAllKeys();
    EXPECT_EQ(registry->GetKeyCount(), 508);

    std::set<std::string> keys, withMaster, questionMasters;
    for (std::size_t i = 0; i < kLumpCheckRegistrationCount; ++i) {
        const LumpCheckRegistration& r = kLumpCheckRegistrations[i];
        // Only the first row for a key is counted, just as the registry keeps only the first
        // registration.
        if (!keys.insert(r.key).second)
            continue;
        if (*r.master)
            withMaster.insert(r.key);
        // Masters beginning with '?' are not keys themselves, and the checks below show the
        // registry neither holds nor ticks them.
        if (r.master[0] == '?')
            questionMasters.insert(r.master);
    }
    EXPECT_EQ(keys.size(), 508u);
    EXPECT_EQ(kLumpCheckRegistrationCount - keys.size(), 13u) << "ignored repeats";
    EXPECT_EQ(withMaster.size(), 248u);
    int mastersInRegistry = 0;
    // The registry must report a master for exactly the 248 keys whose first row names one.
    for (const std::string& key : keys)
        mastersInRegistry += registry->GetMaster(key.c_str()).IsEmpty() ? 0 : 1;
    EXPECT_EQ(mastersInRegistry, 248);
    EXPECT_EQ(questionMasters, (std::set<std::string>{"?OUT_OFST", "?SP_SPOPT", "?OUT_STPL", "?SP_SPTIF"}));
    for (const std::string& master : questionMasters) {
        EXPECT_EQ(registry->Contains(master.c_str()), 0);
        EXPECT_EQ(registry->IsTicked(master.c_str()), 0);
    }
}

TEST_F(LumpCheckManagerTest, FirstRegistrationWins) {
    CLumpCheckManager* registry = GetLumpCheckManager();
    registry->RegisterAllKeys();
    const struct {
        const char* key;
        const char* master;
    } cases[] = {
        {"OUT_SPRT", ""},           {"OUT_DFAS", "OUT_TRAY"},  {"OUT_IMPO", "BS_RIPMODE"},
        {"OUT_IMOR", "OUT_IMPO"},   {"CL_RMUP", ""},           {"OUT_OFSTUT", "?OUT_OFST"},
        {"OT_COMPO", "BS_RIPMODE"}, {"OUT_SMXROT", "OUT_SMX"}, {"BS_RIPMODE", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(registry->Contains(c.key), 1) << c.key;
        EXPECT_EQ(registry->GetMaster(c.key), c.master) << c.key;
    }
    // Adding a key that is already held keeps the first master, so OUT_DFAS stays under OUT_TRAY.
    registry->AddKey("OUT_DFAS", "OUT_PBSTF");
    EXPECT_EQ(registry->GetMaster("OUT_DFAS"), "OUT_TRAY");
}

TEST_F(LumpCheckManagerTest, CompositeMasterDependsOnTheSheetMode) {
    for (int mode : {0, 7, 8, 10, 11}) {
        // A lambda with no captures can only read a static, which keeps the source a plain
        // function.
        static int s_mode;
        s_mode = mode;
        SetLumpCheckSheetModeSource([] { return s_mode; });
        // Registration runs again for each mode because the master of OT_COMPO is set from the
        // mode when the key is registered; only mode 10 leaves it without a master.
        GetLumpCheckManager()->RegisterAllKeys();
        EXPECT_EQ(GetLumpCheckManager()->GetMaster("OT_COMPO"), mode == 10 ? "" : "BS_RIPMODE") << mode;
        EXPECT_EQ(GetLumpCheckManager()->Contains("OT_COMPO"), 1);
    }
}

TEST_F(LumpCheckManagerTest, UnknownKeysAreNeverAdded) {
    CLumpCheckManager* registry = GetLumpCheckManager();
    registry->RegisterAllKeys();
    // Setters on an unknown key must not create an entry, so the key count stays 508.
    registry->SetTicked("NO_SUCH_KEY", 1);
    registry->SetControlId("NO_SUCH_KEY", 17000);
    EXPECT_EQ(registry->IsTicked("NO_SUCH_KEY"), 0);
    EXPECT_EQ(registry->GetControlId("NO_SUCH_KEY"), 0);
    EXPECT_EQ(registry->Contains("NO_SUCH_KEY"), 0);
    EXPECT_EQ(registry->GetMaster("NO_SUCH_KEY"), "");
    EXPECT_EQ(registry->Contains("out_sprt"), 0) << "keys compare case-sensitively";
    EXPECT_EQ(registry->GetKeyCount(), 508);
}

TEST_F(LumpCheckManagerTest, TicksAndControlIdsLiveUntilTheNextRegistration) {
    CLumpCheckManager* registry = GetLumpCheckManager();
    registry->RegisterAllKeys();
    registry->SetControlId("PG_NUMBR", 16581);
    registry->SetTicked("PG_NUMBR", 1);
    EXPECT_EQ(registry->GetControlId("PG_NUMBR"), 16581);
    EXPECT_EQ(registry->IsTicked("PG_NUMBR"), 1);
    // TickAll ticks every key, including keys that have a master, such as OUT_SMXROT.
    registry->TickAll();
    EXPECT_EQ(registry->IsTicked("OUT_SMXROT"), 1);
    // Registering again resets every tick and control id to 0.
    registry->RegisterAllKeys();
    EXPECT_EQ(registry->IsTicked("PG_NUMBR"), 0);
    EXPECT_EQ(registry->IsTicked("OUT_SMXROT"), 0);
    EXPECT_EQ(registry->GetControlId("PG_NUMBR"), 0);

    ReleaseLumpCheckManager();
    // After release, the next GetLumpCheckManager gives an empty registry, and repeated calls
    // return the same pointer.
    EXPECT_EQ(GetLumpCheckManager()->GetKeyCount(), 0);
    EXPECT_EQ(GetLumpCheckManager()->Contains("PG_NUMBR"), 0);
    EXPECT_EQ(GetLumpCheckManager(), GetLumpCheckManager());
}

} // namespace
