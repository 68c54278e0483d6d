/*
 * Runs one whole upload against a scripted raw HTTP server and checks the exact bytes of every
 * request it sent and the exact sequence of progress values logged for the job. The server answers
 * its scripts in order: web path, start check, session start, one reply per chunk, then end. The
 * expected traffic is rebuilt independently from the document bytes, 1024000-byte chunks and
 * session 7. The expected progress is rebuilt in 4096-byte steps within each chunk. Each case gets
 * its own server address, so the cases do not share a listener.
 */
#include "comm/QuorilForm.h"
#include "tests/comm/CommFixture.h"
#include "tests/platform/net/RawServer.h"

namespace hv::test {
namespace {

using UploadWire = CommTest;

// Content-Length is the body's byte count, so a 12-byte body "Y_RESULT=0\r\n" gives
// "Content-Length: 12".
std::string Reply(const std::string& body) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Every byte of every request of a whole upload, and every progress value the window gets, written out
// here in full: however the library reads, holds and sends the document, none of it may change.
TEST_F(UploadWire, EveryByteAndEveryProgressValueOfAnUpload) {
    struct Case {
        std::size_t size;
        bool kilobytes;
    } cases[] = {
        {1024000 + 5000, false},     // a full chunk, then one of a block and a part
        {2 * 1024000 + 49152, true}, // from 2 MiB on, kilobytes with the top bit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Ceiling division by the chunk size: 1029000 bytes gives (1029000 + 1023999) / 1024000 =
        // 2 chunks, and 2097152 bytes gives 3.
        const std::size_t chunks = (c.size + 1023999) / 1024000;
        // Consumed in request order; the session start reply carries Y_SESSION=7, which every
        // later expected request must echo as X_SESSION=7.
        std::vector<RawServer::Script> scripts = {{Reply("CGI_PATH=/cgi-bin/\r\n")},
                                                  {Reply("Y_RESULT=0\r\nY_ISSTART=1\r\n")},
                                                  {Reply("Y_RESULT=0\r\nY_SESSION=7\r\n")}};
        for (std::size_t i = 0; i < chunks; ++i)
            scripts.push_back({Reply("Y_RESULT=0\r\nY_STATUS=0\r\n")});
        scripts.push_back({Reply("Y_RESULT=0\r\n")});
        // The seed is offset by the document size, so the two cases ask AddressFor with different
        // values.
        const std::string address = AddressFor(NameSeed() + std::uint32_t(c.size));
        RawServer server(scripts, address.c_str(), 80);
        ASSERT_TRUE(server.Listening()) << address;

        const fs::path document = Document(c.size);
        // Filled by Upload with the id whose logged progress is read back at the end.
        WORD id = 0;
        QuorilServer record = MakeServer(address);
        ASSERT_EQ(Upload(document, {"OUT_FACE=0", "JOB_NAME=t"}, &record, &id), 0);

        const std::string bytes = ReadBytes(document);
        auto post = [&](const std::string& body) {
            return "POST /cgi-bin/quoril.dll HTTP/1.0\r\nHost: " + address +
                   "\r\nUser-Agent: KOPA-QUORIL(Ver4.0)\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                   "Pragma: no-chace\r\nX-KOPA-Language: Japanese\r\nContent-Length: " +
                   std::to_string(body.size()) + "\r\n\r\n" + body;
        };
        std::vector<std::string> expected = {
            "GET HV_WebPath.txt HTTP/1.0\r\nHost: " + address + "\r\nUser-Agent: KOPA-QUORIL(Ver4.0)\r\n\r\n",
            post("X_PROTOCOL=100&X_COMMAND=QR_ISSTART&X_PRINTER=ZT-PW4410-1"),
            post("X_PROTOCOL=100&X_COMMAND=QR_START&X_CLIENT=" +
                 hv::comm::UrlEncodeForm(hv::comm::MakeClientText(hv::comm::SystemVersion())) +
                 "&X_FILE_SERVER_SETTING=0&STR_CODE=932&OUT_DEVC=ZT-PW4410-1&OUT_FACE=0&JOB_NAME=t&NOUI_USR=" +
                 hv::comm::UrlEncodeForm(hv::comm::LogonUserName()) + "&DOC_NAME=doc.ps")};
        // One QR_IMAGE request per chunk, with the raw document bytes unencoded; the first case
        // gives offsets 0 and 1024000 with sizes 1024000 and 5000.
        for (std::size_t at = 0; at < c.size; at += 1024000) {
            const std::size_t size = std::min<std::size_t>(1024000, c.size - at);
            expected.push_back(post("X_PROTOCOL=100&X_COMMAND=QR_IMAGE&X_SESSION=7&X_FILEPOS=" + std::to_string(at) +
                                    "&X_FILESIZE=" + std::to_string(size) + "&X_FILEDATA=" + bytes.substr(at, size)));
        }
        expected.push_back(post("X_PROTOCOL=100&X_COMMAND=QR_END&X_SESSION=7"));
        // The count is asserted first so the index loop below never reads past either vector.
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(requests[i] == expected[i]) << "request " << i << " begins " << requests[i].substr(0, 300);

        // Progress rises in 4096-byte steps, but a step never crosses a chunk end. In the first
        // case, 250 steps reach exactly 1024000, then 1028096 and 1029000 follow. In the kilobyte
        // case, values are done >> 10 with the top bit set, so the last value is 2048 |
        // 0x80000000.
        std::vector<std::uint32_t> progress;
        for (std::size_t done = 0; done < c.size;) {
            // End of the chunk holding done, capped at the size: done 1024000 gives 2048000,
            // capped to 1029000 in the first case.
            const std::size_t chunkEnd = std::min<std::size_t>(done / 1024000 * 1024000 + 1024000, c.size);
            done = std::min<std::size_t>(done + 4096, chunkEnd);
            progress.push_back(c.kilobytes ? std::uint32_t(done >> 10) | 0x80000000u : std::uint32_t(done));
        }
        EXPECT_EQ(MessageLog::Instance().Progress(id), progress);
    }
}

} // namespace
} // namespace hv::test
