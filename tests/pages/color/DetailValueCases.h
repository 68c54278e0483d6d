#pragma once
// One value of a colour detail page, from the record to its control and back: the record holds the
// value in a colour mode, the page shows it (a list by its selection, a box by its state), and OK
// stores what the control shows.

#include "tests/pages/job/ShippedItems.h"
#include "tests/sheet/PageTestKit.h"

#include <string>

namespace pagetest {

struct DetailValueCase {
    const char* what;
    int colorMode;
    const char* key;
    const char* recordValue;
    int control; // a list (shown = its selection) or a box (its state)
    int shown;
    const char* stored;
    bool isList = true;
};

// A page's fixture with the cases as parameter; switchKey = switchValue turns the page's options on.
template <class PageFixture>
class DetailValueTest : public PageFixture, public ::testing::WithParamInterface<DetailValueCase> {
protected:
    void CheckRecordToControlToRecord(const char* switchKey, const char* switchValue) {
        const DetailValueCase c = this->GetParam();
        this->SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
        this->SetValue(switchKey, switchValue);
        this->SetValue(c.key, c.recordValue);
        auto sheet = this->MakeSheet();
        this->ui.OnPropertySheet([&](hv::ui::ScriptedWindow& w) {
            EXPECT_EQ(c.isList ? ComboSelection(w.Item(c.control)) : w.Check(c.control), c.shown);
            w.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ(this->Value(c.key), c.stored);
    }
};

} // namespace pagetest
