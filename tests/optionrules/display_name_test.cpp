/*
 * Tests GetOptionDisplayName, which names an option from the item a page-info lookup lists for it.
 * The name is the item's label alone, its page name, or its group path joined to the label,
 * depending on the key. FakePageInfo answers from two maps. The fixture clears string resources,
 * and TearDown resets the global lookup source that the one-argument overload reads through.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "optionrules/OptionDisplayName.h"
#include "optionrules/OptionRules.h"
#include "platform/base/resources.h"

using optionrules::GetOptionDisplayName;
using optionrules::IPageInfoLookup;
using optionrules::PageInfoItemNames;

namespace {

class FakePageInfo : public IPageInfoLookup {
public:
    // items maps a key to its label and group, and pages maps a key to its page name.
    std::map<std::string, PageInfoItemNames> items;
    std::map<std::string, std::string> pages;

    PageInfoItemNames FindListedItem(LPCTSTR key) const override {
        auto it = items.find(key);
        // An unknown key gets an empty item, which leads to an empty name.
        return it == items.end() ? PageInfoItemNames{} : it->second;
    }
    CString FindPageNameOfKey(LPCTSTR key) const override {
        auto it = pages.find(key);
        return it == pages.end() ? CString() : CString(it->second.c_str());
    }
};

// The separator and joiner come from the program's own string table.
// Symptom: the program's table lacked them, so a grouped name read "A::BC" instead of "A-B-C".
class OptionDisplayName : public ::testing::Test {
protected:
    // With no registered resources, the separator and joiner can only come from the program's own
    // table.
    void SetUp() override { hv::ClearResourcesForTesting(); }
    void TearDown() override {
        optionrules::SetPageInfoLookupSource(nullptr);
        hv::ClearResourcesForTesting();
    }
};

TEST_F(OptionDisplayName, NamesByLabelPageOrGroupAndLabel) {
    FakePageInfo table;
    // The code, not the item, decides whether a key uses its group. PG_PTYPE and OUT_IMOF carry
    // the same group, but only OUT_IMOF is prefixed.
    table.items["OUT_IMOF"] = {"C", "A::B"};
    table.items["OUT_BKLT"] = {"C", "::A:::B::"};
    table.items["OUT_IMSR"] = {"Sheets", ""};
    table.items["PG_PTYPE"] = {"Paper type", "A::B"};
    table.items["OUT_UCT"] = {"Clear toner", "A::B"};
    table.pages["OUT_UCT"] = "Special colour";
    // An empty label still gets a joiner after the group, which gives "A-B-".
    table.items["PG_MTWTB"] = {"", "A::B"};

    const std::map<std::string, std::string> expected = {
        {"OUT_IMOF", "A-B-C"},
        {"OUT_BKLT", "A-B-C"}, // empty pieces between colons are dropped
        {"OUT_IMSR", "Sheets"},
        {"PG_PTYPE", "Paper type"}, // groups prefix only the options that need them
        {"OUT_UCT", "Special colour"},
        {"PG_MTWTB", "A-B-"},
        {"OUT_IMFN", ""}, // no item lists it
        {"out_imof", ""},
    };
    for (const auto& [key, name] : expected)
        EXPECT_STREQ(GetOptionDisplayName(&table, key.c_str()), name.c_str()) << key;
}

TEST_F(OptionDisplayName, EmptyWithoutALiveSheetTable) {
    EXPECT_STREQ(GetOptionDisplayName(nullptr, "OUT_IMOF"), "");
    EXPECT_STREQ(::GetOptionDisplayName("OUT_IMOF"), "");

    // Static so the lambda, which has no captures, can return its address, and the table outlives
    // the test body.
    static FakePageInfo table;
    table.items["OUT_IMOF"] = {"C", "A::B"};
    optionrules::SetPageInfoLookupSource([]() -> const IPageInfoLookup* { return &table; });
    EXPECT_STREQ(::GetOptionDisplayName("OUT_IMOF"), "A-B-C");
    // A source that returns null gives an empty name, the same as having no source.
    optionrules::SetPageInfoLookupSource([]() -> const IPageInfoLookup* { return nullptr; });
    EXPECT_STREQ(::GetOptionDisplayName("OUT_IMOF"), "");
}

} // namespace
