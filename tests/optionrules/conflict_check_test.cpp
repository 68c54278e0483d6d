/*
 * Exercises CheckOptionConflict. When two options are both active, it shows a message box and may
 * change the second key to the template's value. It returns 0 when there is no conflict and 2 when
 * the change is cancelled or refused. It returns 1 when the change is taken or when no question is
 * asked. NamesTable gives labels through SetPageInfoLookupSource so the message can name the
 * options. FakeSheet is installed with SetConflictSheet; its mode, listing and bulk flags decide
 * which keys take part. The fixture registers strings before installing the lookup, and TearDown
 * removes both global hooks.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "optionmodel/ForceWriteFlags.h"
#include "optionmodel/OptionValueText.h"
#include "optionmodel/PersistentOption.h"
#include "optionrules/ConflictCheck.h"
#include "optionrules/OptionDisplayName.h"
#include "optionrules/OptionRules.h"
#include "optionvalues/OptionValueLabels.h"
#include "platform/base/cp932.h"
#include "platform/base/resources.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexStrings.h"

namespace {

// Turns UTF-8 literals into CP932, the encoding the labels are kept in.
std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}

// Gives labels only for the four keys the tests put in conflict; any other key gets an empty item,
// and no key has a page name.
class NamesTable : public optionrules::IPageInfoLookup {
public:
    optionrules::PageInfoItemNames FindListedItem(LPCTSTR key) const override {
        static const std::map<std::string, const char*> names = {
            {"OUT_BOTH", "両面"}, {"PG_PTYPE", "用紙種類"}, {"OUT_STPL", "ステープル"}, {"OUT_SMX", "サイズ混在"}};
        optionrules::PageInfoItemNames item;
        auto it = names.find(key);
        // The label is converted to CP932 so that the message text, read back through TextUtf8,
        // shows the same Japanese words the tests compare with.
        if (it != names.end())
            item.label = Sjis(it->second).c_str();
        return item;
    }
    CString FindPageNameOfKey(LPCTSTR) const override { return CString(); }
};

// A sheet whose answers the tests set directly; listed and bulk are only checked for whether a key
// is present, and their values are ignored.
class FakeSheet : public optionrules::IConflictSheet {
public:
    int GetSheetMode() const override { return mode; }
    int GetPageInfoListing(LPCTSTR key) const override { return listed.count(key) ? 1 : 0; }
    BOOL GetBulkEditEnabled(LPCTSTR key) const override { return bulk.count(key) ? TRUE : FALSE; }
    BOOL QueryInstalledOption(LPCTSTR) const override { return FALSE; }
    int mode = 0;
    std::map<std::string, int> listed;
    std::map<std::string, int> bulk;
};

// Kept at namespace scope so the pointer the lookup lambda returns stays valid for the whole run.
const NamesTable kNames;

class ConflictCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // The strings and the resource module must be in place before any check builds a message
        // from them.
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        optionrules::SetPageInfoLookupSource([]() -> const optionrules::IPageInfoLookup* { return &kNames; });
        // The record has duplex 1 and paper type 3, a pair the rule tests list as conflicting. The
        // template holds different values (paper type 1, duplex 0), so a change made by the check
        // can be seen.
        Set(record, "OUT_BOTH", "1");
        Set(record, "PG_PTYPE", "3");
        Set(templateRecord, "PG_PTYPE", "1");
        Set(templateRecord, "OUT_BOTH", "0");
    }
    void TearDown() override {
        // Clears both global hooks so a later test cannot reach a sheet or table that belonged to
        // this test.
        optionrules::SetPageInfoLookupSource(nullptr);
        optionrules::SetConflictSheet(nullptr);
    }
    static void Set(ddb::CPrintOptionBase& r, const char* key, const char* value) {
        SetOptionValueText(&r, value, key, 1);
    }
    static std::string Value(const ddb::CPrintOptionBase& r, const char* key) {
        return std::string(GetOptionValueText(&r, key).view());
    }
    std::string LastBoxUtf8() const { return ui.MessageBoxes().empty() ? "" : ui.MessageBoxes().back().TextUtf8(); }

    // AnswerMessageBox sets the button the next box returns; MessageBoxes and Beeps report what
    // was shown.
    hv::ui::ScriptedDriver ui;
    ddb::CPrintOption record;
    ddb::CPrintOptionTemplate templateRecord;
};

TEST_F(ConflictCheck, TheUserIsAskedToChangeTheOtherOption) {
    // Precondition: a conflict is only checked when both options are active for model type 13.
    ASSERT_TRUE(AreBothOptionsActive(&record, "OUT_BOTH", "PG_PTYPE", 13));
    struct Case {
        const char* what;
        const char* keyA;
        const char* keyB;
        int answer;
        int result;
        const char* changedKey;
        const char* changedTo;
    } cases[] = {
        {"OK: the paper type takes the template's", "OUT_BOTH", "PG_PTYPE", IDOK, 1, "PG_PTYPE", "1"},
        {"Cancel: nothing changes", "OUT_BOTH", "PG_PTYPE", IDCANCEL, 2, "PG_PTYPE", "3"},
        {"the pair is found in the other order as well", "PG_PTYPE", "OUT_BOTH", IDOK, 1, "OUT_BOTH", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so a change made by an earlier case cannot hide the
        // conflict.
        ddb::CPrintOption tested(record);
        ui.AnswerMessageBox(c.answer);
        // The arguments are the record, the template, the two keys, model type 13, sheet mode 0
        // and whether to report; the key given second is the one that changes.
        EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, c.keyA, c.keyB, 13, 0, TRUE), c.result);
        EXPECT_EQ(Value(tested, c.changedKey), c.changedTo);
        const hv::ui::MessageBoxRecord& box = ui.MessageBoxes().back();
        // OK/Cancel with the second button (Cancel) as the default, so pressing Enter leaves the
        // option unchanged.
        EXPECT_EQ(box.Buttons(), UINT(MB_OKCANCEL));
        EXPECT_EQ(box.Icon(), UINT(MB_ICONEXCLAMATION));
        EXPECT_EQ(box.type & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    }
    // The first box comes from the first case. It quotes each option as "label-value" and names
    // the paper type as the option to change.
    const std::string text = ui.MessageBoxes().front().TextUtf8();
    EXPECT_EQ(text.rfind("\"両面-", 0), 0u) << text;
    EXPECT_NE(text.find("\"と\"用紙種類-"), std::string::npos) << text;
    EXPECT_NE(text.find("は同時に指定できません。\"用紙種類\"を"), std::string::npos) << text;
    EXPECT_NE(text.find("に変更しますか？"), std::string::npos) << text;
}

TEST_F(ConflictCheck, WithoutReportingAConflictIsAnsweredWithoutAQuestion) {
    ddb::CPrintOption tested(record);
    // With reporting off, the conflict is answered 1 with no box and no change, whether or not a
    // template is given.
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, 0, FALSE), 1);
    EXPECT_EQ(CheckOptionConflict(&tested, nullptr, "OUT_BOTH", "PG_PTYPE", 13, 0, FALSE), 1);
    EXPECT_EQ(Value(tested, "PG_PTYPE"), "3");
    // Duplex 0 removes the conflict, so the answer is 0 even with reporting on.
    Set(tested, "OUT_BOTH", "0");
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, 0, TRUE), 0);
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

// Symptom: with reporting asked for but no template record, the check answered "accepted" without a
// question, and the caller copied back the unchanged conflicting value.
TEST_F(ConflictCheck, WithoutATemplateTheChangeIsRefusedWithABeep) {
    ddb::CPrintOption tested(record);
    // Without a template there is no value to offer, so the check answers 2 and beeps instead of
    // asking.
    EXPECT_EQ(CheckOptionConflict(&tested, nullptr, "OUT_BOTH", "PG_PTYPE", 13, 0, TRUE), 2);
    EXPECT_EQ(Value(tested, "PG_PTYPE"), "3");
    EXPECT_TRUE(ui.MessageBoxes().empty());
    EXPECT_EQ(ui.Beeps(), 1);
}

// For stapling against mixed size the box only explains the conflict: it has an OK button only,
// the answer is 2, and the record keeps its values.
TEST_F(ConflictCheck, TheMixedSizeConflictsAreOnlyExplained) {
    ddb::CPrintOption tested;
    Set(tested, "OUT_STPL", "1");
    Set(tested, "OUT_SMX", "1");
    ASSERT_TRUE(AreBothOptionsActive(&tested, "OUT_STPL", "OUT_SMX", 13));
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_STPL", "OUT_SMX", 13, 0, TRUE), 2);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Buttons(), UINT(MB_OK));
    EXPECT_EQ(ui.MessageBoxes()[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    const std::string text = ui.MessageBoxes()[0].TextUtf8();
    // The expected text is built with FormatOptionValueLabel for the same values, so it follows
    // any change in label wording; staple36 is the stapling value the message recommends.
    const std::string staple36 = cp932::ToUtf8(FormatOptionValueLabel("36", "OUT_STPL", 13, -1, nullptr, 1, 0).view());
    EXPECT_EQ(text, "\"ステープル-" +
                        cp932::ToUtf8(FormatOptionValueLabel("1", "OUT_STPL", 13, -1, nullptr, 1, 0).view()) +
                        "\"と\"サイズ混在-" +
                        cp932::ToUtf8(FormatOptionValueLabel("1", "OUT_SMX", 13, -1, nullptr, 1, 0).view()) +
                        "\"は同時に指定できません。サイズ混在原稿に対して\"ステープル\"を設定するときは" + staple36 +
                        "を設定してください。");
    EXPECT_EQ(Value(tested, "OUT_STPL"), "1");

    // The opposite case, stapling 36 with mixed size 0, gets its own explanation and is still
    // answered 2 without a change.
    Set(tested, "OUT_STPL", "36");
    Set(tested, "OUT_SMX", "0");
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_STPL", "OUT_SMX", 13, 0, TRUE), 2);
    EXPECT_EQ(ui.MessageBoxes().back().TextUtf8(),
              "選択した設定はサイズ混在原稿をプリントするが有効の場合のみ指定可能です。");
    EXPECT_EQ(Value(tested, "OUT_SMX"), "0");
}

TEST_F(ConflictCheck, TheSheetModeDecidesWhichOptionsTakePart) {
    FakeSheet sheet;
    optionrules::SetConflictSheet(&sheet);
    ddb::CPrintOption tested(record);
    // Bulk editing: both keys must be ticked.
    for (int mode : {7, 8, 10}) {
        sheet.mode = mode;
        sheet.bulk = {{"OUT_BOTH", 1}};
        EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, mode, FALSE), 0) << mode;
        sheet.bulk["PG_PTYPE"] = 1;
        EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, mode, FALSE), 1) << mode;
    }
    // Build options: a listed key whose force-write flag is off leaves the check.
    sheet.mode = 4;
    sheet.listed = {{"PG_PTYPE", 1}};
    ddb::SetForceWriteFlag(&tested, "PG_PTYPE", ddb::kForceWriteOff);
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, 4, FALSE), 0);
    ddb::SetForceWriteFlag(&tested, "PG_PTYPE", ddb::kForceWriteOn);
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, 4, FALSE), 1);
    sheet.listed.clear();
    ddb::SetForceWriteFlag(&tested, "PG_PTYPE", ddb::kForceWriteOff);
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "OUT_BOTH", "PG_PTYPE", 13, 4, FALSE), 1);
}

TEST_F(ConflictCheck, AnOptionThatIsNotAvailableTakesNoPart) {
    // The spot-colour mode and its name list conflict; the name list closes in the RIP mode.
    ddb::CPrintOption tested;
    Set(tested, "CL_SPOTM", "0");
    Set(tested, "CL_SCNU", "0");
    // Both values 0 conflict, as in the rule tests, so without reporting the answer is 1.
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "CL_SPOTM", "CL_SCNU", 13, 0, FALSE), 1);
    Set(tested, "BS_RIPMODE", "1");
    EXPECT_FALSE(AreBothOptionsActive(&tested, "CL_SPOTM", "CL_SCNU", 13));
    // Once the name list is unavailable the pair is not both active, so the answer is 0 and no box
    // is shown even with reporting on.
    EXPECT_EQ(CheckOptionConflict(&tested, &templateRecord, "CL_SPOTM", "CL_SCNU", 13, 0, TRUE), 0);
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

} // namespace
