/*
 * Tests the helpers that fill drop-down lists with choices and keep a parallel CodeList holding
 * the code behind each entry. ComboHost builds a popup window with one combo box under the
 * scripted window layer and resets that layer's window table when destroyed, so every test starts
 * from fresh windows. The code-list test pins how positions and codes map, including out-of-range
 * positions and empty lists. The paper tests check that size lists stay parallel to the box and
 * that weight choices fall back to the general list. The tray tests run with no device, with an
 * empty device list and with a device built in memory.
 */
#include "helpers/ChoiceListHelpers.h"
#include "optionmodel/PaperSizes.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "platform/ui/scripted.h"
#include "resources/VarnexStrings.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The host class's window procedure; it only defers to the default handling.
LRESULT PlainWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProc(h, m, w, l);
}

// A window with one drop-down list, in the window layer's model.
class ComboHost {
public:
    explicit ComboHost(DWORD extraStyle = 0) {
        WNDCLASS wc;
        wc.lpfnWndProc = &PlainWindowProc;
        wc.lpszClassName = "ChoiceListTestHost";
        RegisterClass(&wc);
        m_parent = CreateWindowEx(0, "ChoiceListTestHost", "host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                                  nullptr);
        // The combo is a child of the host popup with control id 1000; extraStyle lets a test add
        // styles such as CBS_SORT.
        HWND combo = CreateWindowEx(0, WC_COMBOBOX, "", WS_CHILD | CBS_DROPDOWNLIST | extraStyle, 10, 10, 100, 200,
                                    m_parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(1000)), nullptr, nullptr);
        // The helpers under test are handed this CComboBox view of the combo's handle.
        box = static_cast<CComboBox*>(CWnd::FromHandle(combo));
    }
    // Clears the window layer's table, so windows made by one test cannot be found by the next.
    ~ComboHost() { hv::ui::ResetWindowTableForTesting(); }
    // Answers the text of every entry in list order, for comparison with the parallel code list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> entries;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetLBText(i, text);
            entries.push_back(text.str());
        }
        return entries;
    }
    void Fill(std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            box->AddString(text);
    }

    CComboBox* box = nullptr;

private:
    hv::ui::ScriptedDriver m_ui;
    HWND m_parent = nullptr;
};

// With codes {3, 7, 9}, ValueFromIndex answers the code at a position, and a position outside
// 0..2, such as 3, 5 or -1, gives the first code, 3; an empty list gives 0.
TEST(CodeLists, PositionsAndCodes) {
    const CodeList codes{3, 7, 9};
    struct {
        int index, code;
    } fromIndex[] = {{0, 3}, {1, 7}, {2, 9}, {3, 3}, {5, 3}, {-1, 3}};
    for (const auto& c : fromIndex)
        EXPECT_EQ(ValueFromIndex(codes, c.index), c.code) << c.index;
    EXPECT_EQ(ValueFromIndex({}, 0), 0);
    EXPECT_EQ(ValueFromIndex({}, -1), 0);

    // FindValueIndex answers the position of a code, or 0 when it is absent, and sets the flag it
    // is given to 1 or 0; a null flag pointer is accepted.
    int found = -1;
    EXPECT_EQ(FindValueIndex(codes, 9, &found), 2);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(FindValueIndex(codes, 4, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(FindValueIndex(codes, 7, nullptr), 1);
    EXPECT_EQ(FindValueIndex({}, 7, &found), 0);
    EXPECT_EQ(found, 0);

    // IndexFromValue is the same search without the flag: a missing code gives 0, and among equal
    // codes the first wins.
    EXPECT_EQ(IndexFromValue(codes, 4), 0);
    EXPECT_EQ(IndexFromValue(codes, 9), 2);
    EXPECT_EQ(IndexFromValue({}, 9), 0);
    EXPECT_EQ(IndexFromValue({5, 5}, 5), 0) << "the first equal entry";
}

class PaperChoicesTest : public ::testing::Test {
protected:
    // Registers the string resources and makes their module the current one, so paper names and
    // tray labels can be looked up.
    void SetUp() override {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
    }
};

TEST_F(PaperChoicesTest, PaperSizeListsStayParallel) {
    // For model types 1 to 20, with and without dropping aliases, a box already holding "stale"
    // and a code list holding 99 must both be replaced: equal counts, each entry the name of its
    // code, no oversize code.
    for (int modelType = 1; modelType <= 20; ++modelType) {
        for (BOOL dropAlias : {FALSE, TRUE}) {
            ComboHost host;
            host.Fill({"stale"});
            CodeList codes{99};
            FillPaperSizeCombo(host.box, codes, modelType, TRUE, TRUE, TRUE, 0, dropAlias, TRUE);
            const auto entries = host.Entries();
            ASSERT_EQ(entries.size(), codes.size()) << modelType;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                EXPECT_EQ(entries[i], GetPaperSizeName(codes[i], 0).str());
                EXPECT_FALSE(IsOversizePaperSizeCode(codes[i]));
                if (dropAlias) {
                    EXPECT_FALSE(IsAliasPaperSizeCode(codes[i])) << modelType << " code " << codes[i];
                }
            }
        }
    }
    // Without drop switches every allowed size is listed, aliases included somewhere.
    bool sawAlias = false;
    // A null box still fills the code list; with the drop switches off, this pass must meet at
    // least one alias.
    for (int modelType = 1; modelType <= 20; ++modelType) {
        CodeList codes;
        FillPaperSizeCombo(nullptr, codes, modelType, FALSE, TRUE, TRUE, 0, FALSE, FALSE);
        for (int code : codes)
            sawAlias = sawAlias || IsAliasPaperSizeCode(code);
    }
    EXPECT_TRUE(sawAlias) << "the alias test above would prove nothing";
}

TEST_F(PaperChoicesTest, WeightChoicesFallBackToTheGeneralList) {
    CodeList general;
    // Weight choices of model type 13 for paper type -1 form the general list.
    BuildAllowedValues_PG_MTWT(&general, 13, -1);
    ASSERT_FALSE(general.empty());
    int withoutOwnList = -1;
    // Finds the first paper type in 0..399 that has no weight list of its own.
    for (int paperType = 0; paperType < 400 && withoutOwnList < 0; ++paperType) {
        CodeList own;
        BuildAllowedValues_PG_MTWT(&own, 13, paperType);
        if (own.empty())
            withoutOwnList = paperType;
    }
    ASSERT_GE(withoutOwnList, 0);
    // Starts from {42} to show that GetPaperWeightChoices replaces the list rather than appending
    // to it.
    CodeList codes{42};
    GetPaperWeightChoices(codes, 13, withoutOwnList);
    EXPECT_EQ(codes, general);

    // Model types without weight lists: nothing, and no default.
    for (int modelType : {1, 15}) {
        GetPaperWeightChoices(codes, modelType, 0);
        EXPECT_TRUE(codes.empty()) << modelType;
        EXPECT_EQ(GetDefaultPaperWeight(0, modelType), -1) << modelType;
    }
    CodeList general13;
    GetPaperWeightChoices(general13, 13, -1);
    const int weight = GetDefaultPaperWeight(-1, 13);
    // The default weight of model type 13 must be one of its general choices.
    EXPECT_NE(std::find(general13.begin(), general13.end(), weight), general13.end());
}

TEST_F(PaperChoicesTest, TrayListWithoutDeviceStaysEmpty) {
    ComboHost host;
    host.Fill({"stale"});
    CodeList codes{1, 2};
    // A null device list empties both the box and the code list.
    FillTrayCombo(nullptr, 0, host.box, &codes, kTrayAutoSelect, TRUE, TRUE, 0, nullptr, nullptr, TRUE, TRUE, TRUE);
    EXPECT_TRUE(host.Entries().empty());
    EXPECT_TRUE(codes.empty());

    // The job window's list holds no device.
    CIOTList devices;
    host.Fill({"stale"});
    codes = {1};
    FillTrayCombo(&devices, 0, host.box, &codes, kTrayAutoSelect, TRUE, TRUE, 0, nullptr, nullptr, TRUE, TRUE, TRUE);
    EXPECT_TRUE(host.Entries().empty());
    EXPECT_TRUE(codes.empty());

    codes = {1};
    // Without a box the call returns early and leaves the code list as it was.
    FillTrayCombo(&devices, 0, nullptr, &codes, kTrayAutoSelect, TRUE, TRUE, 0, nullptr, nullptr, TRUE, TRUE, TRUE);
    EXPECT_EQ(codes, CodeList{1}) << "without a box nothing happens";
}

// A device of model type 1 with three trays and a bypass tray.
CIOTDevice* MakeDevice() {
    auto* device = new CIOTDevice;
    device->SetDeviceId(1);
    device->SetValid(true);
    DeviceIdentification identification;
    identification.modelType = 1;
    identification.trayCount = 3;
    device->SetIdentification(identification);
    DeviceStatusB status;
    status.innerFlag = 1;
    for (auto& tray : status.trays)
        tray.rawTrayCode = 0xFF;
    device->SetStatusB(&status);
    return device;
}

TEST_F(PaperChoicesTest, TrayListOfADevice) {
    CIOTList devices;
    ASSERT_TRUE(devices.AddDevice(MakeDevice()));
    // A sorted box keeps the filler's order: entries go to the end.
    ComboHost host(CBS_SORT);
    CodeList codes;
    // kTrayAutoLargest gives eight codes in this order; entries 0, 3 and 6 are checked against the
    // label of 20, the device's own text for tray 1, and the label of 5.
    FillTrayCombo(&devices, 0, host.box, &codes, kTrayAutoLargest, TRUE, TRUE, 0, nullptr, nullptr, TRUE, TRUE, TRUE);
    EXPECT_EQ(codes, (CodeList{20, 24, 21, 1, 2, 3, 5, 25}));
    const auto entries = host.Entries();
    ASSERT_EQ(entries.size(), codes.size());
    EXPECT_EQ(entries[0], GetTrayLabel(20, 0, 0).str());
    EXPECT_EQ(entries[3], devices.GetDevice(0)->GetTrayText(1, 0).str());
    EXPECT_EQ(entries[6], GetTrayLabel(5, 0, 0).str());

    // A filter that keeps tray 2 only: one tray, so no automatic entry.
    auto onlyTray2 = [](const CIOTDevice*, const TrayEntry& entry, void*) -> int { return entry.trayCode == 2; };
    // The filter keeps tray 2 only, so the list is replaced by that one code and no automatic
    // entry is added.
    FillTrayCombo(&devices, 0, host.box, &codes, kTrayAutoSelect, FALSE, FALSE, 0, onlyTray2, nullptr, FALSE, FALSE,
                  FALSE);
    EXPECT_EQ(codes, (CodeList{2}));
}

} // namespace
