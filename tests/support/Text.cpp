#include "tests/support/Text.h"

#include "platform/base/cp932.h"

#include <gtest/gtest.h>

namespace hv::testing {

std::string Sjis(std::string_view utf8) {
    bool ok = true;
    std::string bytes = cp932::FromUtf8(utf8, &ok);
    // A character CP932 lacks would turn into "?" and compare equal to any other such character.
    if (!ok)
        ADD_FAILURE() << "the test's text \"" << utf8 << "\" has characters that CP932 cannot hold";
    return bytes;
}

std::string Utf8(std::string_view cp932) {
    return cp932::ToUtf8(cp932);
}

} // namespace hv::testing
