#pragma once
// Duplex printing against the paper of one side, as the pages that choose duplex (spool, basic,
// output) ask it: first against the side's paper type, then against its weight. Accepting the offered
// paper type also gives the side the default weight; accepting the offered weight takes it.

#include "sheet/PrintOptionPropPage.h"

#include <functional>

namespace duplexpaper {

// Reads the page's controls and checks duplex against the front (backSide FALSE) or back paper on a
// copy of the page's record. An accepted change goes into the page's record. A refused one calls
// putDuplexBack (which puts the previous duplex entry back and makes the duplex box the pending focus)
// and answers FALSE; so does a control that refuses its text, without calling it.
BOOL ConfirmSide(CPrintOptionPropPage& page, BOOL backSide, const std::function<void()>& putDuplexBack);

// The front and then the back side; stops at the first refusal.
BOOL ConfirmBothSides(CPrintOptionPropPage& page, const std::function<void()>& putDuplexBack);

} // namespace duplexpaper
