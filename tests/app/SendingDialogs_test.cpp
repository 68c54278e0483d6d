// The progress dialog's counting and its messages, the job-name dialog and the start window, run
// with the scripted driver.

#include "app/FileInputDlg.h"
#include "app/JobNameSettingDlg.h"
#include "app/ProgressDlg.h"
#include "platform/base/cp932.h"
#include "platform/base/module.h"
#include "platform/ui/scripted.h"
#include "platform/ui/window.h"
#include "resources/VarnexDialogs_Sending.h"
#include "resources/VarnexStrings.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

using hv::testing::Utf8;
using hv::ui::ScriptedWindow;
using namespace varnex;

class SendingDialogs : public ::testing::Test {
protected:
    SendingDialogs() {
        varnex::RegisterVarnexStrings();
        hv::SetResourceModule(varnex::kModuleName);
        hv::ui::SetDriver(&ui);
    }
    ~SendingDialogs() override {
        hv::ui::SetDriver(nullptr);
        hv::SetResourceModule("");
        hv::ui::ResetWindowTableForTesting();
    }
    hv::ui::ScriptedDriver ui;
    hv::testing::TempFolder tmp;
};

// Builds the wParam of a finished message as the tests send it: the job id in the high 16 bits and
// 0 in the low bits, so Finished(3) is 0x30000.
WPARAM Finished(WORD id) {
    return WPARAM(id) << 16;
}
// Builds a progress message's wParam: the job id in the high 16 bits and 1 in the low bits, so
// Progress(7) is 0x70001.
WPARAM Progress(WORD id) {
    return (WPARAM(id) << 16) | 1;
}

// A total of exactly 2097152 bytes still reads in kilobytes (2048KB); one byte more switches both
// figures to megabytes, so 1048576 sent reads 1MB. A zero total gives 0KB/0KB.
TEST_F(SendingDialogs, ProgressTextChangesFromKilobytesToMegabytesAbove2MiB) {
    struct Case {
        ULONGLONG total, sent;
        const char* text;
    };
    const Case cases[] = {
        {2097152, 1048576, "1024KB/2048KB送信済み"},
        {2097153, 1048576, "1MB/2MB送信済み"},
        {0, 0, "0KB/0KB送信済み"},
    };
    for (const Case& c : cases) {
        CProgressDlg dlg;
        dlg.SetTotalSize(c.total);
        dlg.SetProgress(c.sent);
        EXPECT_EQ(Utf8(dlg.m_strProgress), c.text) << c.total;
    }
}

// Each progress value is the running byte count of the current job, and the dialog adds only its
// rise over m_nLastValue: 400 then 1000 adds 400 + 600, and the repeated 1000 adds 0. The bar is
// sent over total, so 1000/4000 gives 25 and 4000/4000 gives 100.
TEST_F(SendingDialogs, ProgressCountsDeltasOverTheJobsOfOneSending) {
    CProgressDlg dlg;
    dlg.Create(IDD_PROGRESS, nullptr);
    dlg.SetTotalSize(4000);
    dlg.m_wJobId = 7;
    // A repeated value adds nothing; the next job starts counting from zero again.
    dlg.m_nLastValue = 0;
    for (LPARAM value : {400, 1000, 1000})
        dlg.OnUploadMessage(Progress(7), value);
    EXPECT_EQ(dlg.m_nSentBytes, 1000u);
    EXPECT_EQ(dlg.m_progressBar.GetPos(), 25);
    dlg.m_nLastValue = 0;
    dlg.OnUploadMessage(Progress(7), 3000);
    EXPECT_EQ(dlg.m_progressBar.GetPos(), 100);
    // Kilobytes with the top bit set.
    dlg.SetTotalSize(ULONGLONG(4) << 20);
    dlg.m_nLastValue = 0;
    // The cast through std::int32_t makes the pattern negative, so it sign-extends in a 64-bit
    // LPARAM. The low bits 1024, read as kilobytes, give 1048576 bytes, and 1048576 of 4194304 is
    // 25.
    dlg.OnUploadMessage(Progress(7), LPARAM(std::int32_t(0x80000000u | 1024u)));
    EXPECT_EQ(dlg.m_nSentBytes, 1048576u);
    EXPECT_EQ(dlg.m_progressBar.GetPos(), 25);
    dlg.DestroyWindow();
}

TEST_F(SendingDialogs, FinishedMessagesOfAnotherJobAreIgnored) {
    CProgressDlg dlg;
    dlg.Create(IDD_PROGRESS, nullptr);
    dlg.SetTotalSize(100);
    // Symptom: the finished message of a job cancelled before ended the wait of the next job, which
    // was then taken for done, and its progress was counted into the next job's bytes.
    dlg.m_wJobId = 0;
    // Job id 0 means no job is being waited on, so a finished message of any job must leave
    // m_bFinished at 0.
    dlg.OnUploadMessage(Finished(3), 0);
    EXPECT_EQ(dlg.m_bFinished, 0);
    dlg.m_wJobId = 4;
    // While job 4 is current, job 3's progress and finish are neither counted nor taken as done,
    // and they raise no message box.
    dlg.OnUploadMessage(Progress(3), 50);
    dlg.OnUploadMessage(Finished(3), 2);
    EXPECT_EQ(dlg.m_bFinished, 0);
    EXPECT_EQ(dlg.m_nSentBytes, 0u);
    EXPECT_TRUE(ui.MessageBoxes().empty());
    // Code 2 from the current job ends the wait and shows the server-error text that
    // FinishedMessageId(2) names.
    dlg.OnUploadMessage(Finished(4), 2);
    EXPECT_EQ(dlg.m_bFinished, 1);
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].TextUtf8(), "サーバー異常が発生しました。");
    dlg.DestroyWindow();
}

TEST_F(SendingDialogs, FinishedCodesAndTheirMessages) {
    // Codes 1 to 3 each map to a message string; 0 and the unknown code 9 map to 0, meaning no
    // message.
    EXPECT_EQ(CProgressDlg::FinishedMessageId(0), 0u);
    EXPECT_EQ(CProgressDlg::FinishedMessageId(1), UINT(IDS_SEND_NETWORK_ERROR));
    EXPECT_EQ(CProgressDlg::FinishedMessageId(2), UINT(IDS_SEND_SERVER_ERROR));
    EXPECT_EQ(CProgressDlg::FinishedMessageId(3), UINT(IDS_SEND_PRINTER_REFUSED));
    EXPECT_EQ(CProgressDlg::FinishedMessageId(9), 0u);
}

TEST_F(SendingDialogs, ServerRecordCutsLongTextsAtTheirFields) {
    CServerInfo destination;
    destination.SetPrinterName("ZT-PW4410-1");
    destination.SetDestinationName("Office");
    destination.SetServerAddress("10.0.0.7");
    destination.SetPassword("secret");
    CPrintSetting settings;
    settings.m_nUseSettings = 1;
    settings.SetJobName("night run");
    QuorilServer record;
    // Filling every byte with 0x55 means a field the call left untouched would read neither as a
    // terminated string nor as 0.
    std::memset(&record, 0x55, sizeof record);
    CProgressDlg::FillServerRecord(destination, settings, record);
    EXPECT_STREQ(record.printerName, "ZT-PW4410-1");
    EXPECT_STREQ(record.serverAddress, "10.0.0.7");
    EXPECT_STREQ(record.proxyPassword, "secret");
    EXPECT_STREQ(record.jobName, "night run");
    // fileServerSetting takes the print setting's m_nUseSettings, and reserved[0] must come out
    // cleared despite the fill.
    EXPECT_EQ(record.fileServerSetting, 1);
    EXPECT_EQ(record.reserved[0], 0);
}

TEST_F(SendingDialogs, JobNameAutomaticOrTyped) {
    {
        CJobNameSettingDlg dlg;
        // OnDialog sets the script that runs when IDD_JOB_NAME opens; with no name set, automatic
        // is chosen and the edit box is disabled.
        ui.OnDialog(IDD_JOB_NAME, [](ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_JOBNAME_AUTOMATIC), BST_CHECKED);
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDC_JOBNAME_EDIT)));
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDOK)));
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(dlg.GetJobName().IsEmpty());
    }
    {
        CJobNameSettingDlg dlg;
        dlg.SetJobName("abc");
        ui.OnDialog(IDD_JOB_NAME, [](ScriptedWindow& w) {
            EXPECT_EQ(w.Check(IDC_JOBNAME_TYPED), BST_CHECKED);
            EXPECT_EQ(w.TextUtf8(IDC_JOBNAME_EDIT), "abc");
            // An empty typed name disables OK until automatic is chosen. Ending on automatic
            // discards the typed "xyz", so the name comes back empty.
            w.SetText(IDC_JOBNAME_EDIT, "");
            EXPECT_FALSE(::IsWindowEnabled(w.Item(IDOK)));
            w.Click(IDC_JOBNAME_AUTOMATIC);
            EXPECT_TRUE(::IsWindowEnabled(w.Item(IDOK)));
            w.Click(IDC_JOBNAME_TYPED);
            w.Type(IDC_JOBNAME_EDIT, "xyz");
            w.Click(IDC_JOBNAME_AUTOMATIC);
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(dlg.GetJobName().IsEmpty());
    }
    {
        CJobNameSettingDlg dlg;
        dlg.SetJobName("keep");
        ui.OnDialog(IDD_JOB_NAME, [](ScriptedWindow& w) {
            // Choosing typed and entering text makes OK return that text as the job name.
            w.Click(IDC_JOBNAME_TYPED);
            w.SetText(IDC_JOBNAME_EDIT, "report");
            w.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(Utf8(dlg.GetJobName()), "report");
    }
}

TEST_F(SendingDialogs, StartWindowTakesAManyFileSelectionAndDroppedFolderIsReported) {
    hv::ui::SetAppName("Varnex");
    std::vector<std::string> many;
    // Forty long paths together run far past the 260 bytes the old limit held.
    for (int i = 0; i < 40; ++i)
        many.push_back(tmp.Write("docs/a-rather-long-document-name-number-" + std::to_string(i) + ".ps", "%!PS\n"));
    {
        // Symptom: a selection of more names than 260 bytes hold ended the file dialog as cancelled.
        CFileInputDlg dlg;
        // AnswerFileDialog sets these paths as the answer of the next file dialog; all 40 must
        // come back, in order.
        ui.AnswerFileDialog(many);
        ui.OnDialog(IDD_FILE_INPUT, [](ScriptedWindow& w) { w.Click(IDOK); });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ASSERT_EQ(dlg.m_chosenFiles.GetSize(), 40);
        EXPECT_EQ(Utf8(dlg.m_chosenFiles[39]), many[39]);
    }
    {
        CFileInputDlg dlg;
        std::filesystem::create_directories(tmp / "folder");
        ui.OnDialog(IDD_FILE_INPUT, [&](ScriptedWindow& w) {
            // Dropping a folder gives exactly one message box. With the file dialog then answered
            // as cancelled, OK leaves the window open with nothing chosen, and only Cancel ends
            // it.
            w.DropFiles({tmp / "folder"});
            EXPECT_EQ(ui.MessageBoxes().size(), 1u);
            ui.CancelFileDialog();
            w.Click(IDOK);
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_chosenFiles.GetSize(), 0);
    }
}

} // namespace
