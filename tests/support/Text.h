#pragma once
// Tests write their texts in UTF-8; the system holds CP932 bytes.

#include "platform/base/CString.h"

#include <string>
#include <string_view>

namespace hv::testing {

// UTF-8 text of a test as the CP932 bytes the system holds; text that CP932 cannot hold fails the test.
std::string Sjis(std::string_view utf8);

// CP932 bytes as UTF-8, to compare with the test's own literals.
std::string Utf8(std::string_view cp932);
inline std::string Utf8(const char* cp932) {
    return Utf8(std::string_view(cp932 ? cp932 : ""));
}
inline std::string Utf8(const std::string& cp932) {
    return Utf8(std::string_view(cp932));
}
inline std::string Utf8(const CString& cp932) {
    return Utf8(cp932.view());
}

} // namespace hv::testing
