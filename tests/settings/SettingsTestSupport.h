#pragma once
// Shared helpers of the settings tests: a fresh folder per test, whole-file bytes, the settings texts
// registered, and the message boxes caught.

#include "platform/base/report.h"
#include "platform/ui/scripted.h"
#include "platform/base/resources.h"
#include "resources/VarnexStrings.h"
#include "resources/VarnexStrings_Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace settings_test {

inline std::filesystem::path MakeTestFolder() {
    const char* base = std::getenv("HV_TEST_TMP");
    std::filesystem::path root = base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    std::filesystem::path folder = root / "settings" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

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

// UTF-8 source text as the CP932 bytes the program holds.
inline std::string Sjis(const char* utf8) {
    return cp932::FromUtf8(utf8);
}

} // namespace settings_test
