#pragma once
// One value of a colour detail page, from the record to its control and back: the record holds the
// value in a colour mode, the page shows it (a list by its selection, a box by its state), and OK
// stores what the control shows.

#include "sheet/SheetMessages.h"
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

// A printer of another model type behind the shown page, as a destination change in the job window
// makes it: the record holds the value in a colour mode, the list shows shownBeforeUtf8 on the first
// type; the user picks an entry (pick, -1 for none), the printer changes to the second type and the
// page is told (message); then the list shows shownUtf8 and OK stores stored.
struct PrinterChangeCase {
    const char* what;
    int colorMode;
    const char* key;
    const char* recordValue;
    int control;
    int fromType;
    int toType;
    int pick;
    const char* shownBeforeUtf8;
    const char* shownUtf8;
    const char* stored;
    UINT message = WM_OPTPAGE_PRINTERCHANGED;
};

// A page's fixture (with its Page(sheet)) with the printer changes of its cases.
template <class PageFixture> class PrinterChangeTest : public PageFixture {
protected:
    void CheckPrinterChanges(const std::vector<PrinterChangeCase>& cases) {
        this->CheckRoundTrips(cases,
                              {.load =
                                   [&](const PrinterChangeCase& c) {
                                       this->SetValue("CL_CMODE", std::to_string(c.colorMode).c_str());
                                       this->SetValue(c.key, c.recordValue);
                                   },
                               .sheet = [&](const PrinterChangeCase& c) { return this->MakeSheet(0, c.fromType); },
                               .shown =
                                   [&](hv::ui::ScriptedWindow& w, const PrinterChangeCase& c) {
                                       EXPECT_EQ(w.TextUtf8(c.control), c.shownBeforeUtf8) << "before the change";
                                       if (c.pick >= 0)
                                           w.Select(c.control, c.pick);
                                       this->ChangePrinterModelType(c.toType);
                                       this->Page(*g_pPrintOptionSheet)->SendMessage(c.message);
                                       return w.TextUtf8(c.control);
                                   }});
    }
};

} // namespace pagetest
