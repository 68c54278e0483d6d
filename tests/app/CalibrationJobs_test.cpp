#include "tests/support/Files.h"
#include "app/CalibrationJobs.h"

#include "app/ModelKind.h"
#include "platform/ui/scripted.h"
#include "tests/comm/CommFixture.h"

#include <cstdio>
#include <cstring>

namespace hv::test {
namespace {

struct SendCall {
    int sameSettings;
    std::string fileName;
    ULONGLONG size;
    std::size_t keys;
    int jobKind;
    std::vector<std::string> files;
};

// Sends the first file of the list to the destination the settings name, as the application's
// sending does for a job without option keys, and waits for the library's answer.
class CalibrationJobs : public CommTest {
protected:
    void SetUp() override {
        CommTest::SetUp();
        // The server's one printer has the name the destination uses, so its uploads are spooled.
        StartServer({}, [](hv::printserver::Options& o) { o.printers = {"ZT-A130-1"}; });
        CServerInfo press;
        press.SetDestinationName("Press");
        press.SetPrinterName("ZT-A130-1");
        press.SetServerAddress(address_.c_str());
        destinations.Add(press);
        settings.SetDestinationName("Press");
        settings.SetJobName("calib");
    }
    // The library posts to real windows again for the other tests of this program.
    void TearDown() override {
        CommTest::TearDown();
        hv::comm::SetPostFunction(nullptr);
    }

    SendFilesFunction Sender(BOOL answer = TRUE) {
        // With answer FALSE the call is recorded and refused, with no upload and no change to the
        // list.
        return [this, answer](int same, const CString& name, ULONGLONG size, const std::vector<std::string>& keys) {
            std::vector<std::string> files;
            for (INT_PTR i = 0; i < fileList.GetSize(); ++i)
                files.push_back(fileList[i].str());
            // The job kind is read from the settings at each call, so the record shows the kind
            // set for each image.
            calls.push_back({same, name.str(), size, keys.size(), settings.m_nJobKind, files});
            if (!answer)
                return FALSE;
            CServerInfo destination;
            FindDestination(destinations, settings.GetDestinationName(), destination);
            QuorilServer record{};
            // The record is zero-initialised and at most size - 1 bytes are copied, so both
            // strings stay terminated.
            std::strncpy(record.printerName, destination.GetPrinterName(), sizeof record.printerName - 1);
            std::strncpy(record.serverAddress, destination.GetServerAddress(), sizeof record.serverAddress - 1);
            record.calibrationJob = settings.m_nJobKind;
            std::snprintf(record.jobName, sizeof record.jobName, "%s", settings.m_szJobName);
            std::vector<std::string> options = {std::string("JOB_NAME=") + settings.m_szJobName};
            int count = int(options.size());
            // Only fileList[0] is uploaded, and it is removed only after the result arrives.
            WORD id = QuorilUpload(&record, options.data(), &count, fileList[0], kWindow);
            // WaitFinished blocks until the library reports a result for this upload's id.
            codes.push_back(MessageLog::Instance().WaitFinished(id));
            fileList.RemoveAt(0);
            return TRUE;
        };
    }

    static std::string Field(const fs::path& job, const std::string& key) {
        std::string text = hv::testing::ReadBytes(job / "options.txt");
        std::size_t at = text.find(key + "=");
        if (at == std::string::npos || (at > 0 && text[at - 1] != '\n'))
            return "<none>";
        std::size_t end = text.find('\n', at);
        return text.substr(at + key.size() + 1, end - at - key.size() - 1);
    }

    CServerInfoArray destinations;
    CPrintSetting settings;
    CStringArray fileList;
    std::vector<SendCall> calls;
    std::vector<int> codes;
    hv::ui::ScriptedDriver ui;
};

TEST_F(CalibrationJobs, EachImageGoesAloneAsAJobOfItsCalibrationKind) {
    fs::path target = Document(3000, "target.tif");
    fs::path sheet = Document(5000, "sheet.tif");
    CalibrationRecord record;
    record.sendTarget = 1;
    record.targetPath = target.c_str();
    record.sendSheet = 1;
    record.sheetPath = sheet.c_str();
    EXPECT_TRUE(SendCalibrationJobs(record, settings, fileList, Sender()));

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].sameSettings, 0);
    EXPECT_EQ(calls[0].fileName, "target.tif");
    EXPECT_EQ(calls[0].size, 3000u);
    // The calibration sending passes no option keys and does not send the list with the same
    // settings.
    EXPECT_EQ(calls[0].keys, 0u);
    EXPECT_EQ(calls[0].jobKind, 1);
    EXPECT_EQ(calls[0].files, std::vector<std::string>{target.string()});
    EXPECT_EQ(calls[1].fileName, "sheet.tif");
    EXPECT_EQ(calls[1].size, 5000u);
    EXPECT_EQ(calls[1].jobKind, 2);
    EXPECT_EQ(calls[1].files, std::vector<std::string>{sheet.string()});
    EXPECT_EQ(codes, (std::vector<int>{QUORIL_OK, QUORIL_OK}));
    EXPECT_EQ(fileList.GetSize(), 0);

    // The server got each document with the calibration item in place of the options.
    auto jobs = SpooledJobs(spool_);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(Field(jobs[0], "CALIB_JOB"), "1");
    EXPECT_EQ(Field(jobs[1], "CALIB_JOB"), "2");
    EXPECT_EQ(Field(jobs[0], "JOB_NAME"), "<none>");
    EXPECT_TRUE(hv::testing::ReadBytes(jobs[0] / "target.tif") == hv::testing::ReadBytes(target));
    EXPECT_TRUE(hv::testing::ReadBytes(jobs[1] / "sheet.tif") == hv::testing::ReadBytes(sheet));
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(CalibrationJobs, OnlyTheImagesTheRecordAsksForAreSent) {
    fs::path target = Document(100, "target.tif");
    fs::path sheet = Document(200, "sheet.tif");
    struct Case {
        int sendTarget, sendSheet;
        std::vector<int> kinds;
    } cases[] = {{0, 0, {}}, {1, 0, {1}}, {0, 1, {2}}, {2, 1, {2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sendTarget) + "/" + std::to_string(c.sendSheet));
        calls.clear();
        CalibrationRecord record;
        record.sendTarget = c.sendTarget;
        record.targetPath = target.c_str();
        record.sendSheet = c.sendSheet;
        record.sheetPath = sheet.c_str();
        EXPECT_TRUE(SendCalibrationJobs(record, settings, fileList, Sender()));
        std::vector<int> kinds;
        for (const auto& call : calls)
            kinds.push_back(call.jobKind);
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST_F(CalibrationJobs, ACancelledSendingEmptiesTheFileListAndTheNextImageStillGoes) {
    fs::path target = Document(100, "target.tif");
    fs::path sheet = Document(200, "sheet.tif");
    fileList.Add("/earlier/document.pdf");
    CalibrationRecord record;
    record.sendTarget = 1;
    record.targetPath = target.c_str();
    record.sendSheet = 1;
    record.sheetPath = sheet.c_str();
    EXPECT_TRUE(SendCalibrationJobs(record, settings, fileList, Sender(FALSE)));
    ASSERT_EQ(calls.size(), 2u);
    // The image is added after what the list already held; after the refusal the list is emptied,
    // so the second call sees only the sheet.
    EXPECT_EQ(calls[0].files, (std::vector<std::string>{"/earlier/document.pdf", target.string()}));
    EXPECT_EQ(calls[1].files, std::vector<std::string>{sheet.string()});
    EXPECT_EQ(fileList.GetSize(), 0);
    // Both sendings were refused, so nothing reached the server.
    EXPECT_TRUE(SpooledJobs(spool_).empty());
}

TEST_F(CalibrationJobs, AnImageThatCannotBeOpenedIsReportedAndTheOtherIsSent) {
    fs::path sheet = Document(200, "sheet.tif");
    CalibrationRecord record;
    record.sendTarget = 1;
    record.targetPath = (folder_ / "gone.tif").c_str();
    record.sendSheet = 1;
    record.sheetPath = sheet.c_str();
    EXPECT_TRUE(SendCalibrationJobs(record, settings, fileList, Sender()));
    // The missing target is reported in one message box that names it, and the sheet is still
    // sent.
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_NE(ui.MessageBoxes()[0].TextUtf8().find("gone.tif"), std::string::npos);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].jobKind, 2);
    EXPECT_EQ(SpooledJobs(spool_).size(), 1u);
}

} // namespace
} // namespace hv::test
