/*
 * Tests the download executors and the profile download dialog against a scripted test server,
 * checking file contents, request targets, status codes and report texts. The executors are
 * configured with SetParams before Execute, which answers 1 on success and sets a status.
 * GetReport and GetReportText turn a status into text. The Downloads fixture writes what the
 * server serves under data/ and reads what was stored under out/. ProfileDownload runs the dialog
 * with scripted windows, which chains the printer-list request, the progress window and the three
 * downloads. SetUp puts the static timeouts back for every test, so a test that raises or lowers
 * them does not affect the next one.
 */
#include "app/Execute.h"
#include "app/ProfileDownloadDialog.h"
#include "resources/VarnexDialogs_Destinations.h"
#include "tests/app/ServerTestSupport.h"
#include "tests/support/Files.h"

#include <list>

#include <sys/stat.h>

namespace app_test {
namespace {

using namespace varnex;
using hv::ui::ScriptedWindow;

// Reads the whole file as bytes; a missing file gives an empty string, because the stream fails at
// once.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Answers the sorted names directly inside folder. A missing folder gives an empty list through
// the error code instead of throwing, which the tests use to check that nothing was created.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Builds size bytes that cycle through 23 values starting at seed, so Pattern(3, 'a') is "abc".
// Contents differ by seed and by length, so a wrong or truncated file shows up in a comparison.
std::string Pattern(std::size_t size, char seed) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        s[i] = char(seed + i % 23);
    return s;
}

// Fixture shared by the executor tests and, through ProfileDownload, the dialog tests.
class Downloads : public ServerDialogTest {
protected:
    void SetUp() override {
        ServerDialogTest::SetUp();
        // Short idle and total deadlines keep a stuck request from holding a test; individual
        // tests raise or lower them.
        CExecute::s_idleTimeoutSeconds = 10;
        CExecute::s_totalTimeoutSeconds = 120;
    }
    // Places a file where the test server serves it, for example data/profile/7.cps for engine
    // "7".
    std::string Data(const std::string& name, const std::string& bytes) { return tmp_.Write("data/" + name, bytes); }
    std::string Out(const std::string& name = "") const { return tmp_ / ("out/" + name); }
    // Request targets in the order the server logged them, so back() is the latest request.
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const auto& e : server_->Log())
            out.push_back(e.target);
        return out;
    }
    // The two lines a stored profile begins with, ahead of the server's bytes, such as
    // "Server=<address>\r\nIotNumber=7\r\n".
    std::string ProfileHead(const std::string& iot) const {
        return "Server=" + address_ + "\r\nIotNumber=" + iot + "\r\n";
    }
    // A profile download named "abc", or a spot-colour download, into the folder out/folder.
    std::unique_ptr<CExecute> Executor(bool profile, const std::string& folder) const {
        std::unique_ptr<CExecute> executor;
        if (profile)
            executor = std::make_unique<CExecute>();
        else
            executor = std::make_unique<CSpotExecute>();
        // Spot-colour executors take an empty name; a profile executor stores under "abc" with
        // .cps added.
        executor->SetParams(profile ? "abc" : "", address_.c_str(), Out(folder).c_str());
        return executor;
    }
};

TEST_F(Downloads, AProfileIsStoredAfterTheReplyLinesAndItsFolderIsCreated) {
    StartServer();
    const std::string body = Pattern(1000, 'a');
    Data("profile/7.cps", body);
    struct Case {
        const char* name;
        const char* file;
    } cases[] = {{"abc", "abc.cps"}, {"abc.cps", "abc.cps"}, {"abc.txt", "abc.txt.cps"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh executor per case; the same data folder out/a/b/profile is reused, and its
        // missing parents are created.
        CExecute profile;
        profile.SetParams(c.name, address_.c_str(), Out("a/b/profile").c_str());
        int status = -1;
        EXPECT_EQ(profile.Execute(status, "7"), 1);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Read(Out("a/b/profile/") + c.file), ProfileHead("7") + body);
    }
    // The engine number follows "Profile?" in the request; this target is the last case's request.
    EXPECT_EQ(Targets().back(), "/cgi-bin/download.dll?Profile?7&0");
}

TEST_F(Downloads, TheSpotListIsReadWholeAndEveryFileFetched) {
    StartServer();
    // Symptom: only the names within the list's first 256 bytes were fetched.
    std::vector<std::string> names;
    // Thirty names of about 31 bytes each make a list well past 256 bytes, so a reader that stops
    // early misses the later names.
    for (int i = 0; i < 30; ++i) {
        names.push_back("spot-colour-data-" + std::to_string(100 + i) + ".dat");
        Data("SpotColor/" + names.back(), Pattern(300 + std::size_t(i), char('A' + i % 20)));
    }
    Data("SpotColorUser/mine.dat", "user data");
    CSpotExecute spot;
    spot.SetParams("", address_.c_str(), Out("SpotColor").c_str());
    int status = -1;
    EXPECT_EQ(spot.Execute(status, "1"), 1);
    EXPECT_EQ(FilesIn(Out("SpotColor")), names);
    // Item 29 has size 300 + 29 = 329 and seed 'A' + 29 % 20 = 'A' + 9.
    EXPECT_EQ(Read(Out("SpotColor/") + names[29]), Pattern(329, char('A' + 9)));

    // The user list is read from SpotColorUser on the server, and its files are stored with .dat
    // added, like the main list.
    CUserSpotExecute user;
    user.SetParams("", address_.c_str(), Out("SpotColor/User").c_str());
    EXPECT_EQ(user.Execute(status, "1"), 1);
    EXPECT_EQ(Read(Out("SpotColor/User/mine.dat")), "user data");
    EXPECT_EQ(Targets().back(), "/cgi-bin/download.dll?SpotColorDataUser?mine.dat");
}

TEST_F(Downloads, ListLinesWithoutALineEndAndEmptyListsFetchNothing) {
    // The list body ends in "C" without a line end, so C is skipped, and the empty line yields no
    // file. The fourth download answers an empty list.
    StartServer({"ZT-PW4410-1"}, {"DOWNLOAD#1:status=200,body=A\r\nB\r\n\r\nC", "DOWNLOAD#4:status=200,body="});
    Data("SpotColor/A", "a");
    Data("SpotColor/B", "b");
    Data("SpotColor/C", "c");
    CSpotExecute spot;
    spot.SetParams("", address_.c_str(), Out("s").c_str());
    int status = -1;
    EXPECT_EQ(spot.Execute(status, "1"), 1);
    // Only A and B are fetched, each stored with .dat appended.
    EXPECT_EQ(FilesIn(Out("s")), (std::vector<std::string>{"A.dat", "B.dat"}));
    CSpotExecute empty;
    empty.SetParams("", address_.c_str(), Out("t").c_str());
    EXPECT_EQ(empty.Execute(status, "1"), 1);
    // An empty list creates no folder at all.
    EXPECT_FALSE(fs::exists(Out("t")));
    // Four requests: the first list, A, B and the empty list.
    EXPECT_EQ(server_->Log().size(), 4u);
}

// Names from the server become files in the download folder and parts of a URL.
TEST_F(Downloads, UnsafeNamesFromTheServerNeverReachAPathOrAUrl) {
    // The last two are byte pairs that code page 932 does not hold: converted, they would hold "/".
    const char* names[] = {"../evil", "a/b", "a\\\\b", "..", ".", "x\x01y", "tab\there", "\x81/evil", "x\x81/"};
    // Each name runs against a fresh server whose list holds only that name.
    for (const char* name : names) {
        SCOPED_TRACE(name);
        StartServer({"ZT-PW4410-1"}, {std::string("DOWNLOAD#1:status=200,body=") + name + "\\r\\n"});
        CSpotExecute spot;
        spot.SetParams("", address_.c_str(), Out("s").c_str());
        int status = -1;
        // A refused name fails the whole run with kExecuteUnsafeName before any item request, so
        // only the list request is logged.
        EXPECT_EQ(spot.Execute(status, "1"), 0);
        EXPECT_EQ(status, kExecuteUnsafeName);
        EXPECT_EQ(server_->Log().size(), 1u) << "no request for the refused name";
        EXPECT_TRUE(FilesIn(Out()).empty());
        // Stops the server so the next case starts with its own fault script and empty log.
        server_.reset();
    }
    StartServer();
    CSpotExecute longName(CString(std::string(300, 'n').c_str()));
    // A 300-byte name is refused as well.
    longName.SetParams(std::string(300, 'n').c_str(), address_.c_str(), Out("s").c_str());
    int status = -1;
    EXPECT_EQ(longName.Execute(status, "1"), 0);
    EXPECT_EQ(status, kExecuteUnsafeName);

    CExecute profile;
    profile.SetParams("p", address_.c_str(), Out("p").c_str());
    // An engine number with a path in it is refused before any request, so the fresh server's log
    // stays empty.
    EXPECT_EQ(profile.Execute(status, "../1"), 0);
    EXPECT_EQ(status, kExecuteUnsafeName);
    EXPECT_TRUE(server_->Log().empty());

    // An engine number that is a plain name goes into the URL escaped.
    Data("profile/a b&c.cps", "x");
    CExecute escaped;
    escaped.SetParams("q", address_.c_str(), Out("p").c_str());
    EXPECT_EQ(escaped.Execute(status, "a b&c"), 1);
    // A space becomes %20 and "&" becomes %26, so the number cannot add a parameter of its own.
    EXPECT_EQ(Targets().back(), "/cgi-bin/download.dll?Profile?a%20b%26c&0");
}

// Symptom: a download cut half-way or answered with an error page replaced a good file with a part
// of it, or with the error page.
TEST_F(Downloads, AFailedDownloadLeavesTheOldFileAndNoPartialOne) {
    StartServer();
    // Each case serves these 2000-byte files, and the out folders hold older versions that must
    // survive.
    Data("SpotColor/A", Pattern(2000, 'a'));
    Data("profile/1.cps", Pattern(2000, 'p'));
    tmp_.Write("out/s/A.dat", "old spot");
    tmp_.Write("out/p/abc.cps", "old profile");
    struct Case {
        const char* what;
        std::string fault;
        bool profile;
        int status; // -1: any failure (a cut may show while opening or while reading)
    } cases[] = {
        {"spot item 404", "DOWNLOAD#2:status=404", false, kExecuteOpenOther},
        {"spot item cut", "DOWNLOAD#2:partial=700", false, -1},
        {"profile 404", "DOWNLOAD#1:status=404", true, kExecuteOpenOther},
        {"profile cut", "DOWNLOAD#1:partial=700", true, -1},
        {"profile with two reply lines", "DOWNLOAD#1:status=200,body=Y_RESULT=0\r\nY_STATUS=0\r\nServer=x", true,
         kExecuteNoReplyLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_.reset();
        StartServer({"ZT-PW4410-1"}, {c.fault});
        std::unique_ptr<CExecute> executor = Executor(c.profile, c.profile ? "p" : "s");
        int status = -1;
        EXPECT_EQ(executor->Execute(status, "1"), 0);
        // Cases marked -1 only check the failure result, not which status it gave.
        if (c.status >= 0) {
            EXPECT_EQ(status, c.status);
        }
        EXPECT_EQ(Read(Out("s/A.dat")), "old spot");
        EXPECT_EQ(Read(Out("p/abc.cps")), "old profile");
        // Only the old files remain, so no partial or temporary file is left beside them.
        EXPECT_EQ(FilesIn(Out("s")), std::vector<std::string>{"A.dat"});
        EXPECT_EQ(FilesIn(Out("p")), std::vector<std::string>{"abc.cps"});
    }
}

// Symptom: a download followed a link planted at its file's name and overwrote the file the link named.
TEST_F(Downloads, ALinkAtTheFileNameIsReplacedAndWhatItNamesIsKept) {
    // No StartServer here: each case starts its own server with its fault script.
    Data("profile/1.cps", "profile body");
    Data("SpotColor/A", "spot body");
    const std::string kept = tmp_.Write("elsewhere/kept.txt", "kept");
    struct Case {
        const char* what;
        std::string fault;
        bool profile;
        std::string file;
        std::string stored; // a profile after its head lines; empty: the download fails and the link stays
    } cases[] = {
        {"profile", "", true, "p/abc.cps", "profile body"},
        {"spot item", "", false, "s/A.dat", "spot body"},
        {"failed profile", "DOWNLOAD#1:status=404", true, "p/abc.cps", ""},
        {"failed spot item", "DOWNLOAD#2:status=404", false, "s/A.dat", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server_.reset();
        // Each case starts from empty out folders, with a link at the file's name that points at
        // kept.
        fs::remove_all(Out());
        fs::create_directories(Out("p"));
        fs::create_directories(Out("s"));
        // The link replaces the would-be download target; a successful download must replace the
        // link itself.
        fs::create_symlink(kept, Out(c.file));
        StartServer({"ZT-PW4410-1"}, c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault});
        std::unique_ptr<CExecute> executor = Executor(c.profile, c.profile ? "p" : "s");
        int status = -1;
        // A failed download returns 0 and leaves the link; a good one returns 1 and puts a regular
        // file in its place.
        EXPECT_EQ(executor->Execute(status, "1"), c.stored.empty() ? 0 : 1);
        EXPECT_EQ(fs::is_symlink(Out(c.file)), c.stored.empty());
        if (!c.stored.empty()) {
            EXPECT_EQ(Read(Out(c.file)), (c.profile ? ProfileHead("1") : "") + c.stored);
        }
        // What the link named is never written, and nothing new appears next to it.
        EXPECT_EQ(Read(kept), "kept");
        EXPECT_EQ(FilesIn(tmp_ / "elsewhere"), std::vector<std::string>{"kept.txt"});
    }
}

// Symptoms: a download stored any size the server sent (the readers refuse more than 4 MiB), fetched
// any number of spot files, and a server that kept sending slowly held the window for ever.
TEST_F(Downloads, FilesPastTheReadersBoundsListsPastTheirCountAndSlowServersFail) {
    // 4 MiB, 4194304 bytes, the largest file the readers accept.
    constexpr std::size_t kBound = 4 * 1024 * 1024;
    std::string longList;
    // The loop runs kMaxListFiles + 1 times, one name past the allowed count.
    for (int i = 0; i <= CSpotExecute::kMaxListFiles; ++i)
        longList += "S" + std::to_string(i) + "\\r\\n";
    struct Case {
        const char* what;
        std::vector<std::string> faults;
        const char* profileIot; // nullptr: the spot-colour list
        int status;
        std::vector<std::string> stored;
    } cases[] = {
        {"profile at the bound", {}, "1", kExecuteOk, {"abc.cps"}},
        {"profile past the bound", {}, "2", kExecuteFileTooLarge, {}},
        {"spot file at the bound", {"DOWNLOAD#1:status=200,body=Big\\r\\n"}, nullptr, kExecuteOk, {"Big.dat"}},
        {"spot file past the bound", {"DOWNLOAD#1:status=200,body=Bigger\\r\\n"}, nullptr, kExecuteFileTooLarge, {}},
        {"a list of too many files", {"DOWNLOAD#1:status=200,body=" + longList}, nullptr, kExecuteListTooLong, {}},
        {"a profile that trickles", {"DOWNLOAD#1:trickle=20"}, "1", kExecuteFirstBlockFailed, {}},
        {"a spot file that trickles",
         {"DOWNLOAD#1:status=200,body=Big\\r\\n", "DOWNLOAD#2:trickle=20"},
         nullptr,
         kExecuteFirstBlockFailed,
         {}},
    };
    // Big is exactly at the bound and Bigger is one byte past it.
    Data("SpotColor/Big", Pattern(kBound, 'b'));
    Data("SpotColor/Bigger", Pattern(kBound + 1, 'c'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A trickling file meets a short deadline; the others have all the time a loaded machine needs.
        const bool trickles = std::any_of(c.faults.begin(), c.faults.end(),
                                          [](const std::string& f) { return f.find("trickle") != std::string::npos; });
        // The 5-second total deadline ends a trickling download quickly; the other cases get 120
        // seconds.
        CExecute::s_totalTimeoutSeconds = trickles ? 5 : 120;
        server_.reset();
        // Each case starts from an empty output folder, so FilesIn shows only what that case
        // stored.
        fs::remove_all(Out());
        StartServer({"ZT-PW4410-1"}, c.faults);
        // The stored profile is its two head lines, which name the server, and the server's file.
        Data("profile/1.cps", Pattern(kBound - ProfileHead("1").size(), 'p'));
        Data("profile/2.cps", Pattern(kBound - ProfileHead("2").size() + 1, 'q'));
        std::unique_ptr<CExecute> executor = Executor(c.profileIot != nullptr, "d");
        int status = -1;
        // The spot cases pass "1"; only the status and the stored files are checked, not the
        // result.
        executor->Execute(status, c.profileIot ? c.profileIot : "1");
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(FilesIn(Out("d")), c.stored);
        if (c.status == kExecuteListTooLong) {
            // Too long a list fails before any item is requested, so only the list request is
            // logged.
            EXPECT_EQ(server_->Log().size(), 1u) << "no file of the list was fetched";
        }
    }
    // Restores the deadline changed in the loop for the rest of this test.
    CExecute::s_totalTimeoutSeconds = 120;
}

TEST_F(Downloads, AFailingSecondItemKeepsTheFirstAndReportsTheItem) {
    // The list names A and B; the third download, for B, is cut after 300000 of its 1000000 bytes.
    StartServer({"ZT-PW4410-1"}, {"DOWNLOAD#1:status=200,body=A\r\nB\r\n", "DOWNLOAD#3:partial=300000"});
    Data("SpotColor/A", "first");
    Data("SpotColor/B", Pattern(1000000, 'b'));
    CSpotExecute spot;
    spot.SetParams("", address_.c_str(), Out("s").c_str());
    int status = -1;
    EXPECT_EQ(spot.Execute(status, "1"), 0);
    // A stays stored, and no part of B is left.
    EXPECT_EQ(FilesIn(Out("s")), std::vector<std::string>{"A.dat"});
    CString report;
    // The report names the failing item B, not the profile name passed in.
    spot.GetReport(report, "abc");
    EXPECT_EQ(Utf8(report), "特色データダウンロード: プロファイル設定”B”のダウンロードに失敗しました。");
}

TEST_F(Downloads, ReportTextsFollowTheStatus) {
    CExecute profile;
    // No server is contacted; these executors only supply the server name and the profile name to
    // the report texts.
    profile.SetParams("abc", "server.example", "/tmp");
    CSpotExecute spot;
    spot.SetParams("", "server.example", "/tmp");
    struct Case {
        CExecute* executor;
        int status;
        const char* text;
    } cases[] = {
        {&profile, 0, "server.exampleからプロファイル設定”prof”をダウンロードしました。"},
        {&profile, 1, "プロファイルダウンロード: プロファイル設定”abc”のダウンロードに失敗しました。"},
        {&profile, 15, "プロファイルダウンロード: ファイルの書き込みに失敗しました。"},
        {&profile, 18, "プロファイルダウンロード: 制限ユーザはプロファイル設定ファイルを保存できません。"},
        {&profile, 26, "プロファイルダウンロード: server.exampleに接続できませんでした。"},
        {&profile, 23, "プロファイルダウンロード: server.exampleに接続できませんでした。"},
        {&profile, 28, "プロファイルダウンロード: ダウンロードに失敗しました。（0）"},
        {&profile, 99, "プロファイルダウンロード: プロファイル設定”abc”のダウンロードに失敗しました。"},
        {&spot, 14, "特色データダウンロード: ファイルの書き込みに失敗しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        CString report;
        c.executor->GetReportText(report, c.status, "prof");
        EXPECT_EQ(Utf8(report), c.text);
    }
}

TEST_F(Downloads, AServerThatDoesNotAnswerNamesTheError) {
    StartServer();
    // The server is stopped, so the connection fails.
    server_->Stop();
    CExecute profile;
    profile.SetParams("abc", address_.c_str(), Out("p").c_str());
    int status = -1;
    EXPECT_EQ(profile.Execute(status, "1"), 0);
    EXPECT_EQ(status, kExecuteOpenOther);
    CString report;
    profile.GetReport(report, "abc");
    // The report carries the failure's error number in parentheses.
    EXPECT_EQ(Utf8(report), "プロファイルダウンロード: ダウンロードに失敗しました。（12029）");
    // A failure before any data arrives leaves the data folder uncreated.
    EXPECT_FALSE(fs::exists(Out("p")));
}

TEST_F(Downloads, AFileWhereAFolderMustBeIsAWriteFailure) {
    StartServer();
    Data("profile/1.cps", "x");
    // A plain file stands where a parent folder of the data folder must be created.
    tmp_.Write("out/blocker", "a file");
    CExecute profile;
    profile.SetParams("abc", address_.c_str(), Out("blocker/profile").c_str());
    int status = -1;
    EXPECT_EQ(profile.Execute(status, "1"), 0);
    // The failure is kExecuteFolderFailed, and its report is the write-failure text.
    EXPECT_EQ(status, kExecuteFolderFailed);
    CString report;
    profile.GetReport(report, "abc");
    EXPECT_EQ(Utf8(report), "プロファイルダウンロード: ファイルの書き込みに失敗しました。");
    // The blocking file is left as it was.
    EXPECT_EQ(Read(Out("blocker")), "a file");
}

TEST_F(Downloads, PathPrefixesCountSeparatorsOfWholeCharacters) {
    CExecute e;
    const std::string table = Sjis("/a/表/b"); // the second byte of 表 is a backslash
    // Answers the prefix up to and including the n-th separator, or empty when the path has fewer
    // than n: "/a/b/c" has three.
    EXPECT_EQ(e.GetPathPrefix("/a/b/c", 1), "/");
    EXPECT_EQ(e.GetPathPrefix("/a/b/c", 3), "/a/b/");
    EXPECT_EQ(e.GetPathPrefix("/a/b/c", 4), "");
    // The backslash inside 表 is not counted, so the third separator is the slash after it.
    EXPECT_EQ(e.GetPathPrefix(table.c_str(), 3), Sjis("/a/表/").c_str());
    EXPECT_EQ(e.GetPathPrefix(table.c_str(), 4), "");
}

class ProfileDownload : public Downloads {
protected:
    // Runs the dialog as the job panel does; answers its result.
    INT_PTR Run(const char* profile, std::list<CString> known = {}) {
        CProfileDownloadDialog dialog;
        dialog.m_strProfileName = Sjis(profile).c_str();
        dialog.m_strCurrentServer = currentServer_.c_str();
        dialog.m_strCurrentIotNumber = currentIot_.c_str();
        dialog.m_pProfileNames = &known;
        dialog.m_strProfileFolder = Out("profile").c_str();
        dialog.m_strSpotFolder = Out("SpotColor").c_str();
        dialog.m_strUserSpotFolder = Out("SpotColor/User").c_str();
        const INT_PTR result = dialog.DoModal();
        name_ = Utf8(dialog.GetProfileName());
        return result;
    }
    // Returns a script step that fills both fields and presses OK. name is kept as a pointer, so
    // it must outlive the step; the tests pass literals.
    std::function<void(ScriptedWindow&)> Enter(const char* name, std::string server) {
        return [name, server](ScriptedWindow& w) {
            w.SetText(IDC_PROFILEDL_NAME, name);
            w.SetText(IDC_PROFILEDL_SERVER, server);
            w.Click(IDOK);
        };
    }
    // Serves profiles for engines 1 and 4, one spot file and one user spot file.
    void ServerData() {
        Data("profile/1.cps", "one");
        Data("profile/4.cps", "four");
        Data("SpotColor/S1", "spot");
        Data("SpotColorUser/U1", "user");
    }
    std::string currentServer_;
    std::string currentIot_;
    std::string name_;
};

TEST_F(ProfileDownload, OnePrinterDownloadsTheProfileAndBothSpotLists) {
    StartServer({"ZT-PW4410-Engine/9"});
    ServerData();
    // The progress window appears once for the printer list and once for the downloads; Repeat
    // lets the same step answer both.
    ui.OnDialog(IDD_DOWNLOAD_PROGRESS).Repeat(); // the printer list, then the files
    ui.OnDialog(IDD_PROFILE_DOWNLOAD, [this](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_PROFILEDL_NAME), "名称未設定");
        EXPECT_EQ(w.TextUtf8(IDC_PROFILEDL_SERVER), "");
        // Entering "abc.cps" stores abc.cps and leaves the dialog's name as "abc", as name_ checks
        // below.
        Enter("abc.cps", address_)(w);
    });
    // A profile name converted to the dialog's code page; the name field then shows the default
    // name instead.
    EXPECT_EQ(Run("なし"), IDOK);
    EXPECT_EQ(name_, "abc");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{address_ + "からプロファイル設定”abc”をダウンロードしました。"});
    EXPECT_EQ(ui.MessageBoxes().at(0).CaptionUtf8(), "Profile Download");
    EXPECT_EQ(Read(Out("profile/abc.cps")), ProfileHead("1") + "one");
    EXPECT_EQ(Read(Out("SpotColor/S1.dat")), "spot");
    EXPECT_EQ(Read(Out("SpotColor/User/U1.dat")), "user");
    // After the web path and printer list come five downloads: the profile, the spot list and its
    // one file, then the user list and its one file.
    EXPECT_EQ(server_->CommandSequence(), "WEBPATH QR_GETPRINTERLIST DOWNLOAD DOWNLOAD DOWNLOAD DOWNLOAD DOWNLOAD");
}

// Symptom: the downloads ran on the window's thread; a trickling server held the program until the
// deadline of each file, with no way out and nothing shown.
TEST_F(ProfileDownload, CancelStopsATricklingDownloadAtOnceAndStoresNothingOfIt) {
    struct Case {
        const char* what;
        const char* fault;
        const char* stage; // what the window names while the server trickles
        bool profileStored;
    } cases[] = {
        {"the profile", "DOWNLOAD#1:trickle=1", "プロファイル設定", false},
        {"the spot list", "DOWNLOAD#2:trickle=1", "特色データ", true},
        {"a user spot file", "DOWNLOAD#5:trickle=1", "ユーザー特色データ", true},
    };
    CExecute::s_idleTimeoutSeconds = 600;
    // Both deadlines are 600 seconds; SetUp restores the short ones for the next test.
    CExecute::s_totalTimeoutSeconds = 600; // only the Cancel can end these downloads
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Out());
        StartServer({"ZT-PW4410-1"}, {c.fault});
        ServerData();
        hv::ui::ScriptedDriver driver;
        // After the cancelled download, the profile dialog returns and the second step cancels it.
        driver.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abc", address_)).Then([](ScriptedWindow& w) {
            w.Click(IDCANCEL);
        });
        std::string shown;
        // The first progress window, for the printer list, needs no action.
        driver.OnDialog(IDD_DOWNLOAD_PROGRESS); // the printer list
        driver.OnDialog(IDD_DOWNLOAD_PROGRESS)
            .WaitUntil(
                [&](ScriptedWindow& w) {
                    // Waits until the window names the stage, the received size has moved past
                    // zero, and the latest request is a download.
                    return w.TextUtf8(IDC_DLPROGRESS_FILE) == c.stage &&
                           w.TextUtf8(IDC_DLPROGRESS_SIZE) != "0KB受信済み" && server_->Log().size() > 0 &&
                           server_->Log().back().command == "DOWNLOAD";
                },
                "the trickle arrives")
            .Then([&](ScriptedWindow& w) {
                EXPECT_EQ(w.TextUtf8(IDCANCEL), "ｷｬﾝｾﾙ");
                shown = w.TextUtf8(IDC_DLPROGRESS_SIZE);
                w.Click(IDCANCEL);
            });
        // A cancelled download returns to the profile dialog, whose second step cancels it, hence
        // IDCANCEL.
        EXPECT_EQ(Run("abc"), IDCANCEL) << "the download window stays for another try";
        EXPECT_TRUE(driver.MessageBoxes().empty()) << "a cancel is no error";
        EXPECT_NE(shown.find("KB受信済み"), std::string::npos) << shown;
        // The profile is stored only when the cancel comes after its download, that is in the
        // spot-list and user-file cases.
        EXPECT_EQ(fs::exists(Out("profile/abc.cps")), c.profileStored);
        if (c.profileStored) {
            EXPECT_EQ(Read(Out("profile/abc.cps")), ProfileHead("1") + "one");
        }
        EXPECT_FALSE(fs::exists(Out("SpotColor/User/U1.dat")));
        // Apart from the finished profile, the finished spot file and the User folder, nothing may
        // remain, not even a partial file of the cancelled download.
        for (const std::string& folder : {Out("profile"), Out("SpotColor"), Out("SpotColor/User")})
            for (const std::string& name : FilesIn(folder))
                EXPECT_TRUE(name == "abc.cps" || name == "S1.dat" || name == "User") << "left behind: " << name;
        EXPECT_TRUE(driver.AllStepsUsed());
        server_.reset();
    }
}

// Symptom: the printer-list request ran on the window's thread without a Cancel; a server that trickled
// its answer froze the dialog for minutes.
TEST_F(ProfileDownload, ATricklingPrinterListEndsAtTheCancelOrTheDeadline) {
    struct Case {
        const char* what;
        long totalSeconds;   // the request's deadline
        bool userCancels;    // in the download window, while the list trickles
        const char* message; // after "プロファイルダウンロード: "; "@" the server; empty: no message
    } cases[] = {
        {"the user cancels", 600, true, ""},
        {"the deadline passes", 1, false, "@に接続できませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExecute::s_idleTimeoutSeconds = 600;
        CExecute::s_totalTimeoutSeconds = c.totalSeconds;
        // The printer-list request trickles its answer, and the two printers would otherwise lead
        // to a choice.
        StartServer({"ZT-PW4410-E/1", "ZT-PW4410-E/2"}, {"QR_GETPRINTERLIST:trickle=1"});
        ServerData();
        hv::ui::ScriptedDriver driver;
        driver.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abc", address_)).Then([](ScriptedWindow& w) {
            w.Click(IDCANCEL);
        });
        auto& progress = driver.OnDialog(IDD_DOWNLOAD_PROGRESS);
        if (c.userCancels) {
            progress
                .WaitUntil(
                    [&](ScriptedWindow& w) {
                        // More than one logged request means the web path request has passed and
                        // the list request is now running.
                        return w.TextUtf8(IDC_DLPROGRESS_FILE) == "プリンタ一覧" && server_->Log().size() > 1 &&
                               server_->Log().back().command == "QR_GETPRINTERLIST";
                    },
                    "the list trickles")
                .Then([](ScriptedWindow& w) { w.Click(IDCANCEL); });
        }
        EXPECT_EQ(Run("abc"), IDCANCEL) << "the profile dialog stays for another try";
        std::string expected = c.message;
        // Puts the server address where the message holds "@".
        if (auto at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, address_);
        if (expected.empty()) {
            EXPECT_TRUE(driver.MessageBoxes().empty()) << "a cancel is no error";
        } else {
            ASSERT_EQ(driver.MessageBoxes().size(), 1u);
            EXPECT_EQ(driver.MessageBoxes()[0].TextUtf8(), "プロファイルダウンロード: " + expected);
        }
        // Neither a cancel nor an expired deadline may lead to any download.
        for (const auto& entry : server_->Log())
            EXPECT_NE(entry.command, "DOWNLOAD");
        EXPECT_TRUE(driver.AllStepsUsed());
        server_.reset();
    }
}

TEST_F(ProfileDownload, SeveralPrintersAreChosenAmong) {
    StartServer({"ZT-PW4410-Engine/3", "ZT-PW4410-Engine/4"});
    ServerData();
    ui.OnDialog(IDD_DOWNLOAD_PROGRESS).Repeat();
    ui.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abc", address_));
    ui.OnDialog(IDD_PROFILE_SELECT_PRINTER, [](ScriptedWindow& w) {
        // Choosing the second row picks engine 4, so the stored profile begins with IotNumber=4.
        w.Select(IDC_PROFILESEL_LIST, 1);
        w.Click(IDOK);
    });
    EXPECT_EQ(Run(""), IDOK);
    EXPECT_EQ(Read(Out("profile/abc.cps")), ProfileHead("4") + "four");
}

// Symptom: a failed printer-list request was taken for engine "1", and a server without printers
// gave the profile of an engine it does not have.
TEST_F(ProfileDownload, AFailedPrinterListIsAFailureAndDownloadsNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> printers;
        std::vector<std::string> faults;
        const char* message; // after "プロファイルダウンロード: "; empty: no message
    } cases[] = {
        {"no web path", {"ZT-PW4410-1"}, {"WEBPATH:status=404"}, "プリンタ一覧の取得に失敗しました。"},
        {"other web path",
         {"ZT-PW4410-1"},
         {"WEBPATH:status=200,body=OTHER=1\r\n"},
         "プリンタ一覧の取得に失敗しました。"},
        {"server result", {"ZT-PW4410-1"}, {"QR_GETPRINTERLIST:result=2"}, "プリンタ一覧の取得に失敗しました。"},
        {"list refused", {"ZT-PW4410-1"}, {"QR_GETPRINTERLIST:status=500"}, "プリンタ一覧の取得に失敗しました。"},
        {"no printers", {}, {}, "サーバーに使用できるプリンタがありません。"},
        {"cut connection", {"ZT-PW4410-1"}, {"QR_GETPRINTERLIST:cut=0"}, "@に接続できませんでした。"},
        {"choice cancelled", {"ZT-PW4410-E/1", "ZT-PW4410-E/2"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartServer(c.printers, c.faults);
        ServerData();
        hv::ui::ScriptedDriver driver;
        driver.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abc", address_)).Then([](ScriptedWindow& w) {
            // The wait cursor must be released before the dialog is shown again.
            EXPECT_EQ(hv::ui::WaitCursorDepth(), 0) << "the normal cursor is back";
            w.Click(IDCANCEL);
        });
        // Only used by the last case, where two printers lead to a choice that is cancelled.
        driver.OnDialog(IDD_PROFILE_SELECT_PRINTER, [](ScriptedWindow& w) { w.Click(IDCANCEL); });
        driver.OnDialog(IDD_DOWNLOAD_PROGRESS);
        EXPECT_EQ(Run("abc"), IDCANCEL);
        std::string expected = c.message;
        if (auto at = expected.find('@'); at != std::string::npos)
            expected.replace(at, 1, address_);
        if (expected.empty()) {
            EXPECT_TRUE(driver.MessageBoxes().empty());
        } else {
            ASSERT_EQ(driver.MessageBoxes().size(), 1u);
            EXPECT_EQ(driver.MessageBoxes()[0].TextUtf8(), "プロファイルダウンロード: " + expected);
            EXPECT_EQ(driver.MessageBoxes()[0].CaptionUtf8(), "エラー");
        }
        for (const auto& entry : server_->Log())
            EXPECT_NE(entry.command, "DOWNLOAD");
        // A failure at the printer-list stage creates no profile folder.
        EXPECT_FALSE(fs::exists(Out("profile")));
        server_.reset();
    }
}

// Symptom: the download's printer query read the list with a parser of its own, without the bound
// and the control-byte filter of the communication library.
TEST_F(ProfileDownload, ThePrinterListIsReadAsTheCommunicationLibraryReadsIt) {
    // The name with a newline is dropped, leaving one usable printer, so no choice is offered.
    StartServer({"ZT-PW4410-Engine/3", "ZT-PW4410-Bad\nName/4"});
    ServerData();
    ui.OnDialog(IDD_DOWNLOAD_PROGRESS).Repeat();
    ui.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abc", address_));
    EXPECT_EQ(Run(""), IDOK) << "one usable printer: no choice";
    EXPECT_EQ(Read(Out("profile/abc.cps")), ProfileHead("1") + "one");
    EXPECT_TRUE(ui.AllStepsUsed());
    server_.reset();

    std::vector<std::string> many;
    // 3000 entries of about 100 bytes each make a list the library refuses, which shows as a
    // failed list.
    for (int i = 0; i < 3000; ++i)
        many.push_back("ZT-PW4410-" + std::string(90, 'x') + "/" + std::to_string(i));
    StartServer(many);
    hv::ui::ScriptedDriver driver;
    driver.OnDialog(IDD_PROFILE_DOWNLOAD, Enter("abd", address_)).Then([](ScriptedWindow& w) { w.Click(IDCANCEL); });
    driver.OnDialog(IDD_DOWNLOAD_PROGRESS);
    EXPECT_EQ(Run(""), IDCANCEL);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].TextUtf8(), "プロファイルダウンロード: プリンタ一覧の取得に失敗しました。");
    for (const auto& entry : server_->Log())
        EXPECT_NE(entry.command, "DOWNLOAD");
}

TEST_F(ProfileDownload, OverwritingAProfileOfTheSameServerReusesItsEngine) {
    StartServer({"ZT-PW4410-1"});
    ServerData();
    Data("profile/2.cps", "two");
    // An existing abc.cps names this server and engine 2, so overwriting it reuses engine 2
    // without asking for printers.
    tmp_.Write("out/profile/abc.cps", "Server=" + address_ + "\r\nIotNumber=2\r\nold");
    ui.OnDialog(IDD_DOWNLOAD_PROGRESS);
    // Confirms overwriting the known name.
    ui.OnMessageBox("は既に登録されています。", IDYES);
    ui.OnDialog(IDD_PROFILE_DOWNLOAD, [this](ScriptedWindow& w) {
        // The server field is filled from the existing profile's head.
        EXPECT_EQ(w.TextUtf8(IDC_PROFILEDL_SERVER), address_);
        w.Click(IDOK);
    });
    EXPECT_EQ(Run("abc", {CString("abc")}), IDOK);
    EXPECT_EQ(Read(Out("profile/abc.cps")), ProfileHead("2") + "two");
    // The first logged request is the download itself.
    EXPECT_EQ(server_->Log().at(0).command, "DOWNLOAD") << "no printer-list request";
}

// Symptom: a FIFO at the profile's name blocked the window for ever as the dialog read the profile's head.
TEST_F(ProfileDownload, SomethingOtherThanAFileAtTheProfilesNameIsReadAsNoProfile) {
    fs::create_directories(Out("profile"));
    // A FIFO at the profile's path; reading it as a file would block, and it must be treated as no
    // profile, leaving the server field empty.
    ASSERT_EQ(mkfifo(Out("profile/abc.cps").c_str(), 0600), 0);
    ui.OnDialog(IDD_PROFILE_DOWNLOAD, [](ScriptedWindow& w) {
        EXPECT_EQ(w.TextUtf8(IDC_PROFILEDL_SERVER), "");
        w.Click(IDCANCEL);
    });
    EXPECT_EQ(Run("abc", {CString("abc")}), IDCANCEL);
}

TEST_F(ProfileDownload, EntriesAreCheckedBeforeAnyRequest) {
    // Answers No to the overwrite question raised by the fourth step.
    ui.OnMessageBox("は既に登録されています。", IDNO);
    ui.OnDialog(IDD_PROFILE_DOWNLOAD,
                [](ScriptedWindow& w) {
                    // Each step triggers one check, in order: empty name, empty server, a
                    // forbidden character, then a known name. None of them sends a request.
                    w.SetText(IDC_PROFILEDL_NAME, "");
                    w.Click(IDOK);
                })
        .Then([](ScriptedWindow& w) {
            w.SetText(IDC_PROFILEDL_NAME, "x");
            w.Click(IDOK);
        })
        .Then([](ScriptedWindow& w) {
            w.SetText(IDC_PROFILEDL_NAME, "a/b");
            w.SetText(IDC_PROFILEDL_SERVER, "server");
            w.Click(IDOK);
        })
        .Then([](ScriptedWindow& w) {
            w.SetText(IDC_PROFILEDL_NAME, "known");
            w.Click(IDOK);
        })
        .Then([](ScriptedWindow& w) {
            // After the No, the focus returns to the name field.
            EXPECT_EQ(::GetFocus(), w.Item(IDC_PROFILEDL_NAME));
            w.Click(IDCANCEL);
        });
    EXPECT_EQ(Run("known", {CString("known")}), IDCANCEL);
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"プロファイル名が指定されていません。", "取得先サーバ名が指定されていません。",
                                        "プロファイル名には次の文字は使えません。\n\\/*?\"<>|",
                                        "プロファイル名\"known\"は既に登録されています。上書きしますか？"}));
    // The checks show an error caption, and the overwrite question shows a confirmation caption.
    EXPECT_EQ(ui.MessageBoxes().at(0).CaptionUtf8(), "エラー");
    EXPECT_EQ(ui.MessageBoxes().at(3).CaptionUtf8(), "確認");
}

} // namespace
} // namespace app_test
