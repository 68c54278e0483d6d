#include "comm/JobFile.h"
#include "comm/QuorilForm.h"
#include "tests/comm/CommFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace hv::test {
namespace {

// What the scripted user does in the Save As dialog.
std::optional<std::string> g_answer;
// The last request the library passed to the dialog, kept so that tests can check its folder,
// owner, extension, filter and flags.
hv::comm::SaveDialogRequest g_asked;

// Returns false, the user's cancel, while g_answer is empty; otherwise hands back the scripted
// path as the chosen file.
bool SaveDialog(const hv::comm::SaveDialogRequest& request, std::string& path) {
    g_asked = request;
    if (!g_answer)
        return false;
    path = *g_answer;
    return true;
}

class JobSave : public CommTest {
protected:
    // The answer is reset so that a path chosen in an earlier test never answers this one's
    // dialog.
    void SetUp() override {
        CommTest::SetUp();
        hv::comm::SetSaveDialogFunction(&SaveDialog);
        g_answer.reset();
    }
    // The base TearDown runs FinalizeWithinBound first, so running workers are waited for before
    // the dialog function is unbound.
    void TearDown() override {
        CommTest::TearDown();
        hv::comm::SetSaveDialogFunction(nullptr);
    }
    // Saves and waits; the finished code, or -1 when nothing was started.
    int Save(QuorilServer record, const std::vector<std::string>& options, const fs::path& document,
             const fs::path& target, WORD* idOut = nullptr) {
        // The scripted user picks target; directory starts with other text, so the check below
        // shows that the library rewrote it.
        g_answer = target.string();
        char directory[MAX_PATH] = "/start/folder/";
        int count = int(options.size());
        WORD id = QuorilJobSave(&record, options.data(), &count, document.c_str(), kWindow, directory);
        if (idOut)
            *idOut = id;
        if (id == 0)
            return -1;
        // A started save leaves the chosen file's folder, with a trailing "/", in directory for
        // the next dialog.
        EXPECT_EQ(std::string(directory), target.parent_path().string() + "/");
        return MessageLog::Instance().WaitFinished(id);
    }
};

TEST_F(JobSave, FileHoldsThreeTaggedRecords) {
    // Only the part of the printer name after its last "/" reaches OUT_DEVC, here "PrinterX".
    QuorilServer record = MakeServer("unused", "srv/queue/PrinterX");
    // The path as the program writes it, with "\\" separators.
    fs::create_directories(folder_ / "in");
    std::ofstream(folder_ / "in" / "put.ps", std::ios::binary) << "0123456789";
    fs::path target = folder_ / "out.jbf";
    ASSERT_EQ(Save(record, {"A=1", "B=%26"}, folder_ / "in\\put.ps", target), 0);

    const std::string user = hv::comm::LogonUserName();
    std::string expected;
    // Each record is a 12-byte header, with the body's length in bytes five to eight, followed by
    // the body: 53 bytes for this identification text and 10 for "0123456789" below.
    expected +=
        std::string("\x11\x27\0\0\x35\0\0\0\0\x01\0\0", 12) + "I am Quoril(win). SaveJob method (format version=3.0)";
    // Items are joined by two TABs: the caller's options unchanged (the "%26" is not decoded),
    // then OUT_DEVC, NOUI_USR and DOC_NAME, the document's base name.
    std::string options = "A=1\t\tB=%26\t\tOUT_DEVC=PrinterX\t\tNOUI_USR=" + user + "\t\tDOC_NAME=put.ps";
    expected += std::string("\x17\x27\0\0", 4) + char(options.size()) + std::string("\0\0\0\0\x01\0\0", 7) + options;
    expected += std::string("\x15\x27\0\0\x0A\0\0\0\0\x01\0\0", 12) + "0123456789";
    EXPECT_EQ(ReadBytes(target), expected);
}

TEST_F(JobSave, OptionTextVariants) {
    const std::string tail = "\t\tNOUI_USR=u\t\tDOC_NAME=r.pdf";
    struct Case {
        const char* what;
        int fileServer, calibration;
        const char* printer;
        std::vector<std::string> options;
        std::string text;
    } cases[] = {
        {"options", 0, 0, "P", {"A=1", "B=2"}, "A=1\t\tB=2\t\tOUT_DEVC=P" + tail},
        {"server settings", 1, 0, "a/b", {"A=1"}, "\t\tOUT_DEVC=b" + tail},
        {"calibration", 0, 1, "P", {"A=1"}, "CALIB_JOB=1\t\tOUT_DEVC=P" + tail},
        {"empty list: no empty item", 0, 0, "P", {}, "OUT_DEVC=P" + tail},
        {"a TAB cannot add an item", 0, 0, "P", {"M=x\t\tY=1"}, "M=x%09%09Y=1\t\tOUT_DEVC=P" + tail},
        // Mended: a TAB pair in the printer name added an option item ("X=1") to the job file.
        {"a TAB in the printer name", 0, 0, "P\t\tX=1", {}, "OUT_DEVC=P  X=1" + tail},
    };
    // fileServerSetting drops the caller's options but keeps their separator, calibrationJob puts
    // CALIB_JOB=1 in their place, and a TAB inside an option is written as %09.
    for (const auto& c : cases) {
        QuorilServer s = MakeServer("x", c.printer);
        s.fileServerSetting = c.fileServer;
        s.calibrationJob = c.calibration;
        EXPECT_EQ(hv::comm::JobFileOptionText(s, c.options, "C:\\docs\\r.pdf", "u"), c.text) << c.what;
    }
    // A TAB pair in the document's path or the user's name becomes two spaces, so neither can add
    // an item either.
    EXPECT_EQ(hv::comm::JobFileOptionText(MakeServer("x", "P"), {}, "/docs/r\t\tY=2.pdf", "u\t\tZ=3"),
              "OUT_DEVC=P\t\tNOUI_USR=u  Z=3\t\tDOC_NAME=r  Y=2.pdf");
}

TEST_F(JobSave, ProgressAndResults) {
    WORD id = 0;
    ASSERT_EQ(Save(MakeServer("x"), {"A=1"}, Document(10000), folder_ / "p.jbf", &id), 0);
    // Progress is posted each 4096 bytes and at the end: for 10000 bytes that is 4096, 8192, then
    // 10000.
    EXPECT_EQ(MessageLog::Instance().Progress(id), (std::vector<std::uint32_t>{4096, 8192, 10000}));
    ASSERT_EQ(Save(MakeServer("x"), {"A=1"}, Document(0, "empty.ps"), folder_ / "e.jbf", &id), 0);
    // An empty document posts no progress, and its record is a bare header whose length is zero.
    EXPECT_TRUE(MessageLog::Instance().Progress(id).empty());
    EXPECT_EQ(ReadBytes(folder_ / "e.jbf").substr(ReadBytes(folder_ / "e.jbf").size() - 12),
              std::string("\x15\x27\0\0\0\0\0\0\0\x01\0\0", 12));
    // 2 MiB and more is still reported in plain bytes.
    ASSERT_EQ(Save(MakeServer("x"), {"A=1"}, Document(2097152, "big.ps"), folder_ / "b.jbf", &id), 0);
    // The last progress value is the size itself, 2097152, not a value in larger units.
    EXPECT_EQ(MessageLog::Instance().Progress(id).back(), 2097152u);

    struct Case {
        const char* what;
        fs::path document, target;
        int code;
    } failures[] = {
        {"job file cannot be created", Document(5, "ok.ps"), folder_ / "no" / "such" / "f.jbf", 1},
        {"document missing", folder_ / "missing.ps", folder_ / "m.jbf", 2},
    };
    // Code 1 when the job file cannot be created, 2 when the document cannot be read; neither
    // leaves a file at the target.
    for (const auto& c : failures) {
        EXPECT_EQ(Save(MakeServer("x"), {"A=1"}, c.document, c.target), c.code) << c.what;
        EXPECT_FALSE(fs::exists(c.target)) << c.what;
    }
    // 2^31 bytes cannot be described by the record's length and the progress values.
    fs::path huge = folder_ / "huge.ps";
    { std::ofstream(huge, std::ios::binary); }
    // truncate sets the size to 2^31 bytes without writing them, so the test needs no such amount
    // of data.
    ASSERT_EQ(::truncate(huge.c_str(), 0x80000000LL), 0);
    EXPECT_EQ(Save(MakeServer("x"), {"A=1"}, huge, folder_ / "h.jbf"), 2);
    EXPECT_FALSE(fs::exists(folder_ / "h.jbf"));
}

// Cancels or changes the document from within the progress of the running save.
std::function<void(WORD)> g_onFirstProgress;
// Lets the action run only at the first progress message of a save; each case sets it back to
// false.
std::atomic<bool> g_once{false};
// Logs the message as MessageLog::Post does, then, on the posting thread, runs the action at the
// first progress (kind 1) with the job id from the upper 16 bits of wParam.
BOOL PostAndAct(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    BOOL posted = MessageLog::Post(window, message, wParam, lParam);
    if ((wParam & 0xFFFF) == 1 && g_onFirstProgress && !g_once.exchange(true))
        g_onFirstProgress(WORD(wParam >> 16));
    return posted;
}

TEST_F(JobSave, CancelOrChangingDocumentLeavesNoFile) {
    hv::comm::SetPostFunction(&PostAndAct);
    struct Case {
        const char* what;
        std::function<void(WORD, const fs::path&)> act;
        int code;
    } cases[] = {
        {"cancelled during the copy", [](WORD id, const fs::path&) { QuorilCancel(id); }, 1},
        // Mended: a shrinking or growing document left a record whose length field did not match.
        {"document shrinks", [](WORD, const fs::path& p) { ASSERT_EQ(::truncate(p.c_str(), 100), 0); }, 2},
        {"document grows", [](WORD, const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "x"; },
         2},
    };
    for (const auto& c : cases) {
        fs::path document = Document(100000, std::string(c.what) + ".ps");
        fs::path target = folder_ / (std::string(c.what) + ".jbf");
        g_once = false;
        // Capturing c and document by reference holds because Save waits for the job to finish
        // before the loop moves on.
        g_onFirstProgress = [&](WORD id) { c.act(id, document); };
        EXPECT_EQ(Save(MakeServer("x"), {"A=1"}, document, target), c.code) << c.what;
        EXPECT_FALSE(fs::exists(target)) << c.what;
    }
    g_onFirstProgress = nullptr;
}

// Symptom: a FIFO given as the document held the worker for ever in its open.
TEST_F(JobSave, ADocumentThatIsNotARegularFileIsRefusedAndLeavesNoFile) {
    // Both a FIFO and a folder are refused with code 2, the code of an unreadable document.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.ps").c_str(), 0600), 0);
    fs::create_directory(folder_ / "folder.ps");
    for (const char* name : {"fifo.ps", "folder.ps"}) {
        const fs::path target = folder_ / (std::string(name) + ".jbf");
        EXPECT_EQ(Save(MakeServer("x"), {"A=1"}, folder_ / name, target), 2) << name;
        EXPECT_FALSE(fs::exists(target)) << name;
    }
}

TEST_F(JobSave, AFailedSaveLeavesTheFileTheUserChoseToOverwrite) {
    // Symptom: the chosen file was truncated at once and deleted on any failure, so a failed or
    // cancelled save lost the earlier job file.
    hv::comm::SetPostFunction(&PostAndAct);
    const struct {
        const char* what;
        fs::path document;
        bool cancel;
        int code;
    } cases[] = {
        {"document missing", folder_ / "missing.ps", false, 2},
        {"cancelled", Document(100000, "long.ps"), true, 1},
    };
    // Each case rewrites "earlier job" first, and the folder must then hold that one file alone,
    // so the save left no file of its own beside it.
    for (const auto& c : cases) {
        fs::create_directories(folder_ / "kept");
        const fs::path target = folder_ / "kept" / "earlier.jbf";
        std::ofstream(target, std::ios::binary) << "earlier job";
        g_once = false;
        g_onFirstProgress = c.cancel ? std::function<void(WORD)>([](WORD id) { QuorilCancel(id); }) : nullptr;
        EXPECT_EQ(Save(MakeServer("x"), {"A=1"}, c.document, target), c.code) << c.what;
        EXPECT_EQ(ReadBytes(target), "earlier job") << c.what;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "kept"), fs::directory_iterator()), 1)
            << c.what << ": no temporary file is left";
    }
    g_onFirstProgress = nullptr;
    // A save that succeeds does replace the earlier file's content.
    ASSERT_EQ(Save(MakeServer("x"), {"A=1"}, Document(10, "short.ps"), folder_ / "kept" / "earlier.jbf"), 0);
    EXPECT_NE(ReadBytes(folder_ / "kept" / "earlier.jbf"), "earlier job");
}

TEST_F(JobSave, DialogAndDefaultName) {
    const CTime when(2016, 9, 27, 9, 40, 46);
    // Computer name, the document's base name without extension, then the time as yymmddhhmmss; a
    // 17-character computer name keeps its first 15.
    EXPECT_EQ(hv::comm::DefaultJobFileName("PC1", "C:\\docs\\report.pdf", when), "PC1_report_160927094046.jbf");
    EXPECT_EQ(hv::comm::DefaultJobFileName("ABCDEFGHIJKLMNOPQ", "x", when), "ABCDEFGHIJKLMNO_x_160927094046.jbf");

    // The user cancels: no id, the folder keeps its text.
    g_answer.reset();
    char directory[MAX_PATH] = "/kept/";
    QuorilServer record = MakeServer("x");
    int count = 0;
    // With the dialog cancelled, QuorilJobSave returns 0 and leaves directory as it was; the
    // request still asked for extension "job" while proposing a ".jbf" name.
    EXPECT_EQ(QuorilJobSave(&record, nullptr, &count, Document(1).c_str(), kWindow, directory), 0);
    EXPECT_STREQ(directory, "/kept/");
    EXPECT_EQ(g_asked.defaultExtension, "job");
    EXPECT_EQ(g_asked.initialFolder, "/kept/");
    EXPECT_EQ(g_asked.owner, kWindow);
    EXPECT_EQ(g_asked.fileName.substr(g_asked.fileName.size() - 4), ".jbf");
    EXPECT_EQ(g_asked.filter.substr(0, 23), "JOB File (*.jbf)|*.jbf|");
    EXPECT_TRUE(g_asked.hideReadOnly && g_asked.confirmOverwrite);
}

TEST_F(JobSave, FolderOfANameWhoseDoubleByteCharacterEndsInABackslash) {
    // Symptom: "表" is 0x95 0x5C in code page 932, and the folder kept for the next dialog was cut after
    // its trail byte: "<folder>/\x95\x5C" instead of "<folder>/".
    const std::string chosen = folder_.string() + "/\x95\x5C.jbf";
    g_answer = chosen;
    char directory[MAX_PATH] = "/start/";
    QuorilServer record = MakeServer("x");
    int count = 0;
    const WORD id = QuorilJobSave(&record, nullptr, &count, Document(10).c_str(), kWindow, directory);
    ASSERT_NE(id, 0);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    EXPECT_EQ(std::string(directory), folder_.string() + "/");
    // The chosen name, in code page 932, is stored on disk under its UTF-8 form.
    EXPECT_TRUE(fs::exists(folder_.string() + "/\xE8\xA1\xA8.jbf")); // on disk in UTF-8
}

} // namespace
} // namespace hv::test

#include "platform/ui/scripted.h"

namespace hv::test {
namespace {

// With no dialog function bound, the library asks through the window layer's file dialog; the
// scripted driver answers the first with target and cancels the second.
TEST_F(JobSave, AsksThroughTheWindowLayerWhenNoDialogIsBound) {
    hv::comm::SetSaveDialogFunction(nullptr);
    hv::ui::ScriptedDriver ui;
    fs::path target = folder_ / "chosen.jbf";
    ui.AnswerFileDialog({target.string()});
    ui.CancelFileDialog();
    char directory[MAX_PATH] = "/start/";
    QuorilServer record = MakeServer("x", "P");
    std::vector<std::string> options = {"A=1"};
    int count = 1;
    WORD id = QuorilJobSave(&record, options.data(), &count, Document(10).c_str(), kWindow, directory);
    ASSERT_NE(id, 0);
    EXPECT_EQ(MessageLog::Instance().WaitFinished(id), 0);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(std::string(directory), folder_.string() + "/");
    const auto& asked = ui.FileDialogs().at(0);
    EXPECT_FALSE(asked.open);
    EXPECT_EQ(std::string(asked.defaultExt), "job");
    EXPECT_EQ(std::string(asked.initialDir), "/start/");
    ASSERT_EQ(asked.filters.size(), 2u);
    EXPECT_EQ(std::string(asked.filters[0].first), "JOB File (*.jbf)");
    EXPECT_EQ(std::string(asked.filters[0].second), "*.jbf");
    EXPECT_EQ(asked.flags & 0x6u, 0x6u) << "read-only box hidden, overwrite confirmed";
    // The second dialog is cancelled: nothing starts, the folder keeps its text.
    EXPECT_EQ(QuorilJobSave(&record, options.data(), &count, Document(10).c_str(), kWindow, directory), 0);
    EXPECT_EQ(std::string(directory), folder_.string() + "/");
}

} // namespace
} // namespace hv::test
