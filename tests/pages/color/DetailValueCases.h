#pragma once
// One value of a colour detail page, from the record to its control and back: the record holds the
// value in a colour mode, the page shows it (a list by its selection, a box by its state), and OK
// stores what the control shows.

#include "tests/pages/job/ShippedItems.h"
#include "tests/sheet/PageTestKit.h"

#include <string>
#include <vector>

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

// A page's fixture with the round trip of its cases; switchKey = switchValue turns the page's options on.
template <class PageFixture> class DetailValueTest : public PageFixture {
protected:
    void CheckDetailValues(const std::vector<DetailValueCase>& cases, const char* switchKey, const char* switchValue) {
        this->CheckRoundTrips(cases,
                              {.load =
                                   [&](const DetailValueCase& c) {
                                       this->SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
                                       this->SetValue(switchKey, switchValue);
                                       this->SetValue(c.key, c.recordValue);
                                   },
                               .shown =
                                   [](hv::ui::ScriptedWindow& w, const DetailValueCase& c) {
                                       return std::to_string(c.isList ? w.Selection(c.control) : w.Check(c.control));
                                   }});
    }
};

} // namespace pagetest
