#pragma once
// Common fixture of the dialog libraries' tests: a clean home folder, a scripted user who answers
// the message boxes, and the spot-colour library as the one the shared code serves.

#include "ColorSubstitution/HV_CMYKPlateSubstUI/CMYKPlateSubstLibrary.h"
#include "ColorSubstitution/HV_SpotColorSubstUI/SpotColorSubstLibrary.h"
#include "ColorSubstitution/common/ResourceManager.h"
#include "platform/base/afx.h"
#include "tests/support/TempFolder.h"
#include "platform/ui/paint.h"
#include "platform/ui/scripted.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace colorsubsttest {

constexpr LANGID kJapanese = 1041;
constexpr LANGID kEnglish = 1033;

inline std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}
inline std::string Utf8(const CString& text) {
    return cp932::ToUtf8(text.view());
}
// The drawing operations of one kind, in order.
inline std::vector<hv::ui::DrawOp> OfKind(const std::vector<hv::ui::DrawOp>& ops, hv::ui::DrawOp::Kind kind) {
    std::vector<hv::ui::DrawOp> out;
    for (const hv::ui::DrawOp& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}
inline std::string Repeat(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

class ColorSubstTest : public ::testing::Test {
protected:
    void SetUp() override {
        spotsubst::InitializeLibrary();
        // Both libraries' dialogs are template 1000: the spot library's is the one found, as its
        // entry point makes it.
        hv::SetResourceModule(spotsubst::kLibrary.moduleName);
    }

    // Puts back the resource module the test found, whatever the test made current.
    struct ResourceModuleScope {
        std::string previous = hv::GetResourceModule();
        ~ResourceModuleScope() { hv::SetResourceModule(previous); }
    } resourceModule;
    hv::testing::TempFolder tmp;
    hv::ui::ScriptedDriver ui;
};

} // namespace colorsubsttest
