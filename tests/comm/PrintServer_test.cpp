// The stand-in server's own behaviour: fault texts, the control file, the log file, the download
// program and the file names it accepts.

#include "platform/net/Http.h"
#include "tests/comm/CommFixture.h"

namespace hv::test {
namespace {

using hv::printserver::Fault;
using hv::printserver::ParseFault;

// A fault text is a command, an optional #n, a colon, then comma-separated settings. The first
// case maps each setting to its field: QR_IMAGE#2 gives command QR_IMAGE and nth 2, then status
// 500, result 7, delayMs 10 and cutAfter 100.
TEST(PrintServerFaults, TextsAreReadOrRefused) {
    Fault f;
    std::string error;
    ASSERT_TRUE(ParseFault("QR_IMAGE#2:status=500,result=7,delay=10,cut=100", f, error)) << error;
    EXPECT_EQ(f.command, "QR_IMAGE");
    EXPECT_EQ(f.nth, 2);
    EXPECT_EQ(f.status, 500);
    EXPECT_EQ(f.result, 7);
    EXPECT_EQ(f.delayMs, 10);
    EXPECT_EQ(f.cutAfter, 100);
    // Commas and '=' inside the body stay part of it, and its backslash escapes \r, \n and \t
    // become the control bytes CR, LF and TAB.
    ASSERT_TRUE(ParseFault("WEBPATH:status=200,body=A=1,B\\r\\n\\tC", f, error));
    EXPECT_EQ(f.body, "A=1,B\r\n\tC") << "the body takes the rest of the text";
    // A command of '*' is accepted, and malformed is a bare flag that takes no value.
    ASSERT_TRUE(ParseFault("*:malformed", f, error));
    EXPECT_TRUE(f.malformed);
    // hold is also a bare flag and can sit beside settings that take values.
    ASSERT_TRUE(ParseFault("QR_IMAGE:delay=5,hold", f, error));
    EXPECT_TRUE(f.hold);
    EXPECT_EQ(f.delayMs, 5);
    // Each refused text must also leave an error message. The texts are: an unknown command, no
    // colon part, a status that is not a number, a count of 0, status 42, an unknown key, a
    // negative cut, and hold given a value.
    for (const char* bad : {"QR_NONE:status=500", "QR_END", "QR_END:status=abc", "QR_END#0:status=500",
                            "QR_END:status=42", "QR_END:colour=red", "QR_END:cut=-1", "QR_END:hold=1"}) {
        EXPECT_FALSE(ParseFault(bad, f, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::vector<Fault> list;
    // ParseFaultList skips '#' lines and blank lines and accepts CRLF line ends, so this text
    // yields two faults. The next call shows that one bad line fails the whole list.
    EXPECT_TRUE(hv::printserver::ParseFaultList("# comment\n\nQR_END:status=500\r\nQR_START:result=1\n", list, error));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(hv::printserver::ParseFaultList("QR_END:status=500\nnonsense\n", list, error));
}

using PrintServerRun = CommTest;

// The control file is rewritten between two uploads while the server keeps running. The first
// upload returns the 3 set as QR_ISSTART's result, and the second returns 0 once the fault is
// gone.
TEST_F(PrintServerRun, ControlFileIsReadAtEveryRequestAndEveryRequestIsLogged) {
    fs::path control = folder_ / "control.txt";
    fs::path logFile = folder_ / "requests.log";
    std::ofstream(control) << "QR_ISSTART:result=3\n";
    StartServer({}, [&](hv::printserver::Options& o) {
        o.control = control.string();
        o.logFile = logFile.string();
    });
    // A 10-byte document, so the log shows X_FILESIZE=10 and data=10.
    fs::path document = Document(10);
    EXPECT_EQ(Upload(document), 3);
    std::ofstream(control, std::ios::trunc) << "# no faults now\n";
    EXPECT_EQ(Upload(document), 0);
    std::string log = ReadBytes(logFile);
    // The web path is logged as a GET; the posted commands are logged with their X_ fields in the
    // order they were sent.
    EXPECT_NE(log.find("GET HV_WebPath.txt WEBPATH status=200\n"), std::string::npos) << log;
    EXPECT_NE(log.find("QR_ISSTART status=200 X_PROTOCOL=100 X_COMMAND=QR_ISSTART X_PRINTER=ZT-PW4410-1\n"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(
            "QR_IMAGE status=200 X_PROTOCOL=100 X_COMMAND=QR_IMAGE X_SESSION=1 X_FILEPOS=0 X_FILESIZE=10 data=10\n"),
        std::string::npos)
        << log;
    // The first upload stops at QR_ISSTART's result and gives two lines, WEBPATH and QR_ISSTART.
    // The clean second upload gives five lines.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2 + 5);
}

// The data folder holds a profile and two spot-colour files written out of name order. It also
// holds a file that lies in none of the served subfolders, which the traversal cases try to reach.
TEST_F(PrintServerRun, DownloadProgram) {
    fs::create_directories(folder_ / "data" / "profile");
    fs::create_directories(folder_ / "data" / "SpotColor");
    fs::create_directories(folder_ / "data" / "SpotColorUser");
    std::ofstream(folder_ / "data" / "profile" / "2.cps", std::ios::binary) << "[Catalog]\r\nA=1\r\n";
    std::ofstream(folder_ / "data" / "SpotColor" / "b.dat", std::ios::binary) << "BBB";
    std::ofstream(folder_ / "data" / "SpotColor" / "a.dat", std::ios::binary) << "AAA";
    std::ofstream(folder_ / "data" / "secret.txt", std::ios::binary) << "not for download";
    StartServer();
    hv::net::InternetSession session("");
    // get reads the body in 256-byte blocks until Read returns 0, and passes the HTTP status back
    // through its out parameter.
    auto get = [&](const std::string& path, int& status) {
        auto request = session.OpenUrl("http://" + address_ + path);
        status = request->QueryStatusCode();
        std::string body;
        char block[256];
        while (std::size_t n = request->Read(block, sizeof block))
            body.append(block, n);
        return body;
    };
    // Profile?2 serves profile/2.cps after a header block naming the server and IotNumber=2. A '-'
    // lists a folder's files in name order (a.dat before b.dat, though b.dat was written first),
    // and the empty SpotColorUser folder lists as an empty body.
    struct Case {
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"/cgi-bin/download.dll?Profile?2&0", 200,
         "Y_RESULT=0\r\nY_STATUS=0\r\nY_DATA=Profile\r\nServer=" + address_ +
             "\r\nIotNumber=2\r\n[Catalog]\r\nA=1\r\n"},
        {"/cgi-bin/download.dll?Profile?9&0", 404, ""},
        {"/cgi-bin/download.dll?ColorProfile?-", 200, "a.dat\r\nb.dat\r\n"},
        {"/cgi-bin/download.dll?ColorProfile?b.dat", 200, "BBB"},
        {"/cgi-bin/download.dll?SpotColorDataUser?-", 200, ""},
        // Names from the request never leave the data folder.
        {"/cgi-bin/download.dll?ColorProfile?..%2Fsecret.txt", 404, ""},
        {"/cgi-bin/download.dll?ColorProfile?../secret.txt", 404, ""},
        {"/cgi-bin/download.dll?Profile?..%2Fprofile%2F2&0", 404, ""},
        {"/cgi-bin/download.dll?Other?x", 404, ""},
        {"/nothing/here", 404, ""},
    };
    for (const auto& c : cases) {
        int status = 0;
        EXPECT_EQ(get(c.path, status), c.body) << c.path;
        EXPECT_EQ(status, c.status) << c.path;
    }
    // Every request is one log entry, refused ones included. Download requests are logged as
    // DOWNLOAD, and the unknown path with an empty command.
    auto log = server_->Log();
    ASSERT_EQ(log.size(), std::size(cases));
    EXPECT_EQ(log[0].command, "DOWNLOAD");
    EXPECT_EQ(log.back().command, "");
}

// The fixture's server already holds address_. A second server given the same address must fail
// Start with an error that names that address.
TEST_F(PrintServerRun, ASecondServerOnATakenAddressIsRefusedAndTheFixtureTakesTheNext) {
    // Symptom: a second server bound the same address and port without error and the kernel split the
    // connections between the two, so only 8 of 10 requests reached the first.
    StartServer();
    hv::printserver::Options options;
    options.address = address_;
    options.spool = (folder_ / "second").string();
    hv::printserver::PrintServer second(options);
    std::string error;
    EXPECT_FALSE(second.Start(error));
    EXPECT_NE(error.find(address_), std::string::npos) << error;

    // StartStandIn with the same options must start on another address instead of failing.
    auto next = StartStandIn(options);
    ASSERT_TRUE(next);
    EXPECT_NE(next->GetOptions().address, address_);

    hv::net::InternetSession session("");
    // All ten requests must land in the first server's log and none in the other two.
    for (int i = 0; i < 10; ++i) {
        auto request = session.OpenUrl("http://" + address_ + "/nothing/here");
        ASSERT_TRUE(request);
        EXPECT_EQ(request->QueryStatusCode(), 404);
    }
    EXPECT_EQ(server_->Log().size(), 10u);
    EXPECT_TRUE(second.Log().empty());
    EXPECT_TRUE(next->Log().empty());
}

// The stored document name keeps only its last part after %-decoding, so both the %2F and the %5C
// separators are dropped. A name of ".." or an empty name falls back to "document".
TEST_F(PrintServerRun, DocumentNamesStayInsideTheJobFolder) {
    StartServer();
    hv::net::InternetSession session("");
    auto connection = session.GetHttpConnection(address_);
    // post sends a raw form body and joins the reply lines with '\n', so fields can be cut out by
    // searching.
    auto post = [&](const std::string& body) {
        auto request = connection->OpenRequest("POST", "/cgi-bin/quoril.dll");
        request->SendRequestEx(body.size());
        request->Write(body.data(), body.size());
        request->EndRequest();
        std::string reply, line;
        while (request->ReadString(line))
            reply += line + "\n";
        return reply;
    };
    struct Case {
        std::string docName, stored;
    } cases[] = {
        {"..%2F..%2Fescape.ps", "escape.ps"},
        {"..%5C..%5Cescape2.ps", "escape2.ps"},
        {"..", "document"},
        {"", "document"},
    };
    int job = 0;
    for (const auto& c : cases) {
        std::string reply = post("X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=t&X_FILE_SERVER_SETTING=1&OUT_DEVC=P"
                                 "&NOUI_USR=u&DOC_NAME=" +
                                 c.docName);
        // The session number runs from after "Y_SESSION=" (10 characters) to the end of that line.
        std::string session = reply.substr(reply.find("Y_SESSION=") + 10);
        session = session.substr(0, session.find('\n'));
        post("X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=" + session + "&X_FILEPOS=0&X_FILESIZE=2&X_FILEDATA=ab");
        EXPECT_NE(post("X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=" + session).find("Y_RESULT=0"), std::string::npos);
        char folder[16];
        // Job folders are numbered from 1 in upload order and padded to four digits, so the first
        // case lands in job-0001.
        std::snprintf(folder, sizeof folder, "job-%04d", ++job);
        EXPECT_EQ(ReadBytes(spool_ / folder / c.stored), "ab") << c.docName;
    }
    // Afterwards, any file whose name starts with "escape" may sit only directly inside a job-NNNN
    // folder.
    for (const auto& e : fs::recursive_directory_iterator(folder_))
        EXPECT_TRUE(e.path().filename().string().find("escape") != 0 ||
                    e.path().parent_path().filename().string().rfind("job-", 0) == 0)
            << e.path();
}

} // namespace
} // namespace hv::test
