/*
 * Checks the log lines that the parameter dialogs write at the default level. SetUp points
 * HVSVR_LOG_FOLDER at a folder inside the test's temporary directory, resets the rotation
 * settings, and recreates the CHvLog singleton as "HV_Varnex". It also turns off console output so
 * that lines go only to the file. TearDown undoes these steps and clears the window table. Lines
 * reads HV_Varnex.log back and returns its lines without their stamps, so tests compare message
 * text only.
 */
#include "ColorSubstTestSupport.h"
#include "FakeSpotColors.h"

#include "ColorSubstitution/HV_SpotColorSubstUI/ParameterDialog.h"
#include "ColorSubstitution/common/HvLog.h"
#include "platform/ui/window.h"
#include "tests/support/Files.h"

#include <filesystem>

using namespace colorsubsttest;
using colorsubst::LogFileWriter;

namespace {

// The dialog's log lines at the default level (errors and warnings), in a log folder of the test.
class SpotDialogLogTest : public ColorSubstTest {
protected:
    void SetUp() override {
        ColorSubstTest::SetUp();
        std::filesystem::create_directories(tmp / "home/.local/share");
        logFolder = tmp / "server/log";
        setenv("HVSVR_LOG_FOLDER", logFolder.c_str(), 1);
        colorsubst::ResetLogRotationSettings();
        // Deleting the singleton first makes GetInstance build a new logger after the folder
        // variable and rotation settings have changed.
        CHvLog::DeleteInstance();
        CHvLog::GetInstance()->Initialize("HV_Varnex");
        LogFileWriter::Instance().SetConsoleOutput(false);
    }
    void TearDown() override {
        hv::ui::ResetWindowTableForTesting();
        CHvLog::DeleteInstance();
        LogFileWriter::Instance().CloseLogFile();
        LogFileWriter::Instance().SetConsoleOutput(true);
        unsetenv("HVSVR_LOG_FOLDER");
    }
    // The log's lines without their time stamps.
    std::vector<std::string> Lines() const {
        const std::string path = logFolder + "/HV_Varnex.log";
        // If no log file was written, there are no lines, so an empty vector means nothing was
        // logged.
        const std::string bytes = std::filesystem::exists(path) ? hv::testing::ReadBytes(path) : std::string();
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Each "\r\n" closes a line; any text after the last one is not returned.
        for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(bytes.substr(start + 15, end - start - 15));
        return lines;
    }

    std::string logFolder;
    FakeSpotColors colors{{{"RED", 0, 100, 100, 0}}};
};

TEST_F(SpotDialogLogTest, ARefusedAddIsLoggedAsAWarning) {
    spotsubst::CCreateParameterDialog dialog;
    // The dialog starts empty, so both Add attempts are judged only on the typed source name.
    ASSERT_TRUE(dialog.SetParameter(kJapanese, "", &colors));
    // The first Add has an empty source name and the second has "A<B"; Cancel then closes the
    // dialog without a change, so no discard question is asked.
    ui.OnDialog(spotsubst::IDD_PARAMETER, [](hv::ui::ScriptedWindow& w) {
        w.SetText(spotsubst::IDC_SOURCE_SPOT, "");
        w.Click(spotsubst::IDC_ADD);
        w.SetText(spotsubst::IDC_SOURCE_SPOT, "A<B");
        w.Click(spotsubst::IDC_ADD);
        w.Click(IDCANCEL);
    });
    dialog.DoModal();
    std::vector<std::string> addLines; // the spot-colour look-ups of the typed names log too
    // Only lines from the Add handler are kept, because the colour look-ups triggered by the typed
    // names also write to the log.
    for (const std::string& line : Lines())
        if (line.find("OnBnClickedButtonListAdd") != std::string::npos)
            addLines.push_back(line);
    const std::vector<std::string> expected = {
        "WARN   << CCreateParameterDialog::OnBnClickedButtonListAdd() Permission ComboBoxSourceSpotColor  is out "
        "range.",
        "WARN   << CCreateParameterDialog::OnBnClickedButtonListAdd() SourceSpotColorName validate error.",
    };
    EXPECT_EQ(addLines, expected);
}

class BrokenListDialog : public spotsubst::CReferenceParameterDialog {
protected:
    // Returning FALSE makes the list set-up fail during dialog initialisation.
    BOOL InitializeSubstitutionList() override { return FALSE; }
};

TEST_F(SpotDialogLogTest, AListThatCannotBeSetUpIsLoggedAsAnError) {
    BrokenListDialog dialog;
    ASSERT_TRUE(dialog.SetParameter(kJapanese, "A=B", &colors));
    // DoModal returns -1 because the dialog never opens.
    EXPECT_EQ(dialog.DoModal(), -1);
    const std::vector<std::string> expected = {"ERROR  CReferenceParameterDialog::Initialize() ListCrtl Init Error."};
    // The whole log is compared, so this single error must be the only line written at the default
    // level.
    EXPECT_EQ(Lines(), expected);
}

} // namespace
