#pragma once
// Shared helpers of the settings tests: the settings texts registered and the message boxes caught;
// folders, files and texts come from tests/support.

#include "platform/base/report.h"
#include "platform/ui/scripted.h"
#include "platform/base/resources.h"
#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_Settings.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace settings_test {

using hv::testing::ReadBytes;
using hv::testing::Sjis;
using hv::testing::TempFolder;
using hv::testing::WriteBytes;

// Registers the settings texts and answers every message box through the scripted driver.
class MessageCatcher {
public:
    MessageCatcher() { varnex::RegisterVarnexStrings(); }

    // CP932 texts of the boxes shown since the last Clear().
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        const auto& boxes = m_ui.MessageBoxes();
        for (std::size_t i = m_seen; i < boxes.size(); ++i)
            texts.push_back(boxes[i].text.str());
        return texts;
    }
    std::vector<UINT> Icons() const {
        std::vector<UINT> icons;
        const auto& boxes = m_ui.MessageBoxes();
        for (std::size_t i = m_seen; i < boxes.size(); ++i)
            icons.push_back(boxes[i].Icon());
        return icons;
    }
    void Clear() { m_seen = m_ui.MessageBoxes().size(); }

private:
    hv::ui::ScriptedDriver m_ui;
    std::size_t m_seen = 0;
};

} // namespace settings_test
