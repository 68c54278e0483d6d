#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/SubstEntryPoint.h"
#include "platform/ui/scripted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A dialog that ends as the case says, without windows.
class FakeDialog : public colorsubst::SubstDialog {
public:
    FakeDialog(BOOL accept, INT_PTR end, BOOL changed, std::string result)
        : accept_(accept), end_(end), changed_(changed), result_(std::move(result)) {}
    BOOL SetParameter(LANGID, const CString&, CSpotColor*) override { return accept_; }
    INT_PTR DoModal() override { return end_; }
    BOOL IsChanged() const override { return changed_; }
    CString GetResultText() override { return result_.c_str(); }

private:
    BOOL accept_;
    INT_PTR end_;
    BOOL changed_;
    std::string result_;
};

TEST(SubstEntryPoint, HandsBackTheResultOnlyAfterAChangeAndOnlyWhenItFitsTheCallersBuffer) {
    spotsubst::InitializeLibrary();
    const std::string tooLong(colorsubst::kResultBufferCapacity, 'A');
    const struct {
        BOOL accept;
        INT_PTR end;
        BOOL changed;
        std::string result;
        int expectedResult;
        unsigned char expectedUpdate;
        std::string expectedText;
    } kCases[] = {
        {TRUE, IDOK, TRUE, "A=B%,C==C10M0Y0K0", 0, 1, "A=B%,C==C10M0Y0K0"},
        {TRUE, IDOK, FALSE, "A=B", 0, 0, "before"},
        {TRUE, IDCANCEL, TRUE, "A=B", 0, 0, "before"},
        // A result longer than the main program's buffer once ran past its end.
        {TRUE, IDOK, TRUE, tooLong, 1, 0, "before"},
        {FALSE, IDOK, TRUE, "A=B", 1, 9, "before"},
        // A dialog that could not be set up and never showed was reported as a run without change.
        {TRUE, -1, TRUE, "A=B", 1, 0, "before"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.result.substr(0, 20));
        hv::ui::ScriptedDriver ui; // answers the warning of the missing spot-colour data
        unsigned char update = 9;
        char buffer[colorsubst::kResultBufferCapacity + 16] = "before";
        colorsubst::EntryPointCall call{
            "HVSpotColorSubstUIDisplayDialog()",
            "0x0001",
            0,
            0x0411,
            "/nonexistent-spot-folder",
            "",
            &update,
            buffer,
            [&](colorsubst::DialogUse) { return std::make_unique<FakeDialog>(c.accept, c.end, c.changed, c.result); }};
        EXPECT_EQ(colorsubst::DisplaySubstDialog(call), c.expectedResult);
        EXPECT_EQ(update, c.expectedUpdate);
        EXPECT_EQ(std::string(buffer), c.expectedText);
        EXPECT_EQ(buffer[colorsubst::kResultBufferCapacity], '\0');
        if (c.accept)
            ASSERT_EQ(ui.MessageBoxes().size(), 1u); // the spot colours could not be loaded
    }
}

} // namespace
