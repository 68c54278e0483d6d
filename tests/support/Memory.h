#pragma once
// How much memory a piece of work takes at its peak, for tests of the bounds on outside input.

#include <functional>

namespace hv::testing {

// The growth of resident memory, in bytes, from the start of work to its peak. The work runs in a
// forked child, so that what it holds or frees stays out of the test process; -1 when it cannot be
// measured (the kernel gives no peak, or the child did not report).
long long PeakMemoryGrowth(const std::function<void()>& work);

} // namespace hv::testing
