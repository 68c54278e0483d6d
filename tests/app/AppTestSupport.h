#pragma once
// The whole program run inside a test: a fresh home and temporary folder, the program taken to live
// in bin/ of the test's folder (with the default settings file beside it), the scripted driver as
// the user, and an application object whose sending is recorded instead of done.

#include "app/VarnexApp.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/base/resources.h"
#include "platform/base/system.h"
#include "tests/support/TempFolder.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexStrings.h"
#include "settings/ProfileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

inline std::string Sjis(const std::string& utf8) {
    return cp932::FromUtf8(utf8);
}
inline std::string Utf8(const CString& text) {
    return cp932::ToUtf8(text.view());
}

// The application with its sending recorded: by default every file it takes on is "sent" (it leaves
// the list) and the sending succeeds; onSend may answer otherwise.
class RecordingApp : public CVarnexApp {
public:
    struct Send {
        int sameSettings;
        std::vector<std::string> files; // UTF-8, the list when the sending began
        std::string jobName;            // of the current settings, UTF-8
    };

    BOOL SendFiles(int sameSettings, const CString&, ULONGLONG, const std::vector<std::string>&) override {
        Send send{sameSettings, {}, Utf8(m_currentSettings.m_szJobName)};
        for (INT_PTR i = 0; i < m_fileList.GetSize(); ++i)
            send.files.push_back(Utf8(m_fileList[i]));
        sends.push_back(send);
        if (onSend)
            return onSend(*this, sameSettings);
        const INT_PTR n = sameSettings ? m_fileList.GetSize() : 1;
        m_fileList.RemoveAt(0, n);
        return TRUE;
    }

    std::vector<Send> sends;
    std::function<BOOL(RecordingApp&, int)> onSend;
};

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        std::filesystem::create_directories(tmp / "bin");
        std::filesystem::create_directories(tmp / "temp");
        std::filesystem::create_directories(tmp / "docs");
        std::filesystem::copy_file(std::string(HV_SOURCE_DIR) + "/data/default.vxC", tmp / "bin/default.vxC");
        for (const char* name : {"POptUI_PageInfo_Drop", "POptUI_PageInfo_Drop_W8"})
            std::filesystem::copy_file(std::string(HV_SOURCE_DIR) + "/data/POptUI_PageInfo_Drop",
                                       tmp / ("bin/" + std::string(name)));
        hv::SetProgramPathForTesting(CString((tmp / "bin/HV_Varnex").c_str()));
        hv::SetProgramModuleName(varnex::kModuleName);
        if (const char* old = std::getenv("TMPDIR"))
            m_oldTempDir = old;
        setenv("TMPDIR", (tmp / "temp").c_str(), 1);
    }
    ~ProgramTest() override {
        CProfileManager::ReleaseInstance();
        hv::ui::ResetWindowTableForTesting();
        hv::SetProgramPathForTesting(CString());
        hv::SetModuleResourceLanguage(varnex::kModuleName, "");
        hv::SetResourceModule("");
        hv::SetAnsiCodePage(932);
        hv::SetUiLanguage(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
        hv::SetOsVersion(10, 0);
        if (m_oldTempDir)
            setenv("TMPDIR", m_oldTempDir->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    // Runs the program with these arguments (UTF-8); answers its exit code.
    int Run(const std::vector<std::string>& arguments) {
        std::vector<std::string> argv{(tmp / "bin/HV_Varnex")};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> pointers;
        for (std::string& a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        return AfxWinMain(int(argv.size()), pointers.data());
    }

    std::string Doc(const std::string& name, const std::string& bytes = "%!PS-Adobe-3.0\n") {
        return tmp.Write("docs/" + name, bytes);
    }
    // The settings folder of the user under code page 932.
    std::string SettingsFolder() const { return tmp / "home/.local/share/Halvern/Tarnet/ZT-PW4410/70"; }
    std::string UserFile() const { return SettingsFolder() + "/HV_Varnex.vxC"; }
    void WriteUserFile(const std::string& settingsLines) {
        std::filesystem::create_directories(SettingsFolder());
        std::ofstream(UserFile(), std::ios::binary) << "2\n20\n0\nComment=\nPG_NUMBR=1\t\t\n" << settingsLines;
    }

    // A user file whose one destination the job window chooses, so that its OK is enabled.
    // The user file names its one destination: a file without a name would leave the choice to the user.
    void WriteUserFileWithDestination(const std::string& settingsLines = "Settings\nSwitch\n") {
        WriteUserFile("Settings\nNAME=Office\n" +
                      settingsLines.substr(settingsLines.rfind("Settings\n", 0) == 0 ? 9 : 0) + kOfficeDestination);
    }
    static constexpr const char* kOfficeDestination = "Server0\nNAME=Office\nADDRESS=10.0.0.7\nIOTNUM=1\n";

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : ui.MessageBoxes())
            texts.push_back(box.TextUtf8());
        return texts;
    }

    hv::testing::TempFolder tmp;
    hv::ui::ScriptedDriver ui;
    RecordingApp app;

private:
    std::optional<std::string> m_oldTempDir;
};

} // namespace app_test
