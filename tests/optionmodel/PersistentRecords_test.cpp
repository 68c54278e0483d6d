/*
 * Checks the fixed binary images of the persistent option and job records. The tests cover the
 * byte count each class stores, the rejection of short buffers with nothing changed, the order of
 * parts in a composite image, construction defaults, and how a job summary is filled from a job.
 * Store takes a buffer and an in/out size and writes the image size back. Load takes a buffer and
 * a length and throws DdbErrT when the length is short. CPrintOption reads the ANSI code page when
 * it is built.
 */
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "optionmodel/OptionKeyCodec.h"
#include "optionmodel/PersistentJob.h"
#include "optionmodel/PersistentOption.h"
#include "platform/base/cp932.h"

using namespace ddb;

namespace {

// For any record class and its image size: a new object reports that size and Query is false.
// Store into imageSize-1 bytes throws kDdbErrBufferTooSmall, leaves the size argument alone and
// writes nothing, so every byte stays 0xAB. Store into a larger buffer sets the size to imageSize
// and leaves the next byte untouched.
template <typename T> void ExpectStoreAndLoadBounds(std::size_t imageSize) {
    SCOPED_TRACE(imageSize);
    T object;
    EXPECT_EQ(object.GetSize(), imageSize);
    EXPECT_FALSE(object.Query());

    std::vector<unsigned char> buf(imageSize + 100, 0xAB);
    std::size_t size = imageSize - 1;
    try {
        object.Store(buf.data(), size);
        ADD_FAILURE() << "Store into a short buffer did not throw";
    } catch (DdbErrT e) {
        EXPECT_EQ(e, kDdbErrBufferTooSmall);
    }
    EXPECT_EQ(size, imageSize - 1);
    for (unsigned char c : buf)
        ASSERT_EQ(c, 0xAB) << "Store wrote into a short buffer";

    size = buf.size();
    object.Store(buf.data(), size);
    EXPECT_EQ(size, imageSize);
    EXPECT_EQ(buf[imageSize], 0xAB);

    // A short Load throws and keeps the object; a full Load reads back what Store wrote.
    T other;
    std::vector<unsigned char> junk(imageSize, 0x5A);
    std::vector<unsigned char> before(imageSize);
    std::size_t beforeSize = imageSize;
    // The image taken before and after the failed Load would show any partial write as a
    // difference.
    other.Store(before.data(), beforeSize);
    EXPECT_THROW(other.Load(junk.data(), imageSize - 1), DdbErrT);
    std::vector<unsigned char> after(imageSize);
    std::size_t afterSize = imageSize;
    other.Store(after.data(), afterSize);
    EXPECT_EQ(before, after);

    // Loading 0x5A bytes and storing again gives back exactly those bytes, so every byte of the
    // image round-trips.
    other.Load(junk.data(), imageSize);
    other.Store(after.data(), afterSize);
    EXPECT_EQ(after, junk);
}

} // namespace

TEST(PersistentRecords, ImageSizesAndBoundsOfEveryClass) {
    ExpectStoreAndLoadBounds<CPrintOptionBase>(16520);
    ExpectStoreAndLoadBounds<CPrintOption>(19084);
    ExpectStoreAndLoadBounds<CPrintOptionTemplate>(16828);
    ExpectStoreAndLoadBounds<CJobStatus>(472);
    ExpectStoreAndLoadBounds<CJobTimes>(80);
    ExpectStoreAndLoadBounds<CJobInfo>(21628);
    ExpectStoreAndLoadBounds<CJobShortInfo>(1248);
}

// The option image starts with the job extension, where USR_NAME sits at offset 0 with its
// terminator. The option block follows kPrintOptionJobExtensionSize bytes in, with PG_NUMBR as a
// 4-byte int at its offsetof position. A CJobInfo image holds kHeaderSize header bytes, then the
// option image byte for byte.
TEST(PersistentRecords, OptionImageHoldsTheJobExtensionFirst) {
    CPrintOption rec;
    SetPrintOptionValue(rec, "USR_NAME", "alice", false);
    SetPrintOptionValue(rec, "PG_NUMBR", "3", false);
    std::vector<unsigned char> buf(20000);
    std::size_t size = buf.size();
    rec.Store(buf.data(), size);
    EXPECT_EQ(size, 19084u);
    EXPECT_EQ(std::memcmp(buf.data(), "alice", 6), 0);
    std::int32_t numbr;
    std::memcpy(&numbr, buf.data() + kPrintOptionJobExtensionSize + offsetof(PrintOptionBlock, PG_NUMBR), 4);
    EXPECT_EQ(numbr, 3);

    // A composite image holds the parts in order, each as its own Store writes it.
    CJobInfo job;
    job.m_option = rec;
    std::vector<unsigned char> jobBuf(CJobInfo::kImageSize);
    size = jobBuf.size();
    job.Store(jobBuf.data(), size);
    EXPECT_EQ(std::memcmp(jobBuf.data() + CJobInfo::kHeaderSize, buf.data(), 19084), 0);
}

TEST(PersistentRecords, CodePageFlagIsTakenAtConstructionAndCopied) {
    // The process-wide code page is saved and restored so that later tests see the original.
    const UINT saved = hv::GetAnsiCodePage();
    hv::SetAnsiCodePage(1252);
    CPrintOption western;
    hv::SetAnsiCodePage(932);
    CPrintOption japanese;
    hv::SetAnsiCodePage(saved);

    // Building under 1252 and under 932 gives flags 0 and 1 even after the page is restored.
    // Assignment and copy construction carry the flag, and ResetToDefaults keeps it.
    EXPECT_EQ(western.m_codePage932, 0);
    EXPECT_EQ(japanese.m_codePage932, 1);
    japanese = western;
    EXPECT_EQ(japanese.m_codePage932, 0);
    CPrintOption copy(western);
    EXPECT_EQ(copy.m_codePage932, 0);

    SetPrintOptionValue(copy, "PG_NUMBR", "7", false);
    SetPrintOptionValue(copy, "USR_ACNT", "acct", false);
    copy.m_job.limitValue = 0;
    copy.ResetToDefaults();
    EXPECT_EQ(copy.m_codePage932, 0);
    EXPECT_EQ(copy.m_block.PG_NUMBR, -1);
    EXPECT_STREQ(copy.m_job.USR_ACNT, "");
    EXPECT_EQ(copy.m_job.limitValue, 2147483647);
}

// Many fields start at -1 rather than 0. Each CJobStatus entry holds its own index in its first
// int, and CJobInfo's header has -1 and 127 at a few fixed offsets.
TEST(PersistentRecords, ConstructedDefaults) {
    CPrintOption rec;
    EXPECT_EQ(rec.m_job.summaryValue, -1);
    for (std::int32_t v : rec.m_job.unnamedValues)
        EXPECT_EQ(v, -1);
    CPrintOptionTemplate tpl;
    EXPECT_EQ(tpl.m_template.first, -1);
    EXPECT_EQ(tpl.m_template.second, -1);

    CJobStatus status;
    EXPECT_EQ(status.m_first, 1);
    EXPECT_EQ(status.StateCode(), 0);
    for (std::size_t i = 0; i < CJobStatus::kEntryCount; ++i)
        EXPECT_EQ(status.m_entries[i].Int(0), static_cast<std::int32_t>(i));

    CJobTimes times;
    for (std::int64_t t : times.m_times)
        EXPECT_EQ(t, -1);

    CJobInfo job;
    EXPECT_EQ(job.m_header.Int(8), -1);
    EXPECT_EQ(job.m_header.Short(270), -1);
    EXPECT_EQ(job.m_header.Int(1724), -1);
    EXPECT_EQ(job.m_header.Byte(976), 127);
    EXPECT_EQ(job.m_header.Int(0), 0);
    EXPECT_EQ(job.m_lastShorts[1], -1);

    CJobShortInfo summary;
    EXPECT_EQ(summary.m_header.Int(4), -1);
    EXPECT_EQ(summary.m_header.Int(424), -1);
    EXPECT_EQ(summary.m_header.Int(316), 0);
    EXPECT_EQ(summary.m_header.Short(690), -1);
}

// Load resets m_values to 0 and m_lastShorts to -1 but leaves m_ints holding the 5 set before the
// call.
TEST(PersistentRecords, JobLoadResetsTheMembersOutsideTheImage) {
    CJobInfo job;
    std::vector<unsigned char> image(CJobInfo::kImageSize);
    std::size_t size = image.size();
    job.Store(image.data(), size);
    job.m_values[2] = 9;
    job.m_lastShorts[0] = 4;
    job.m_ints[0] = 5;
    job.Load(image.data(), size);
    EXPECT_EQ(job.m_values[2], 0);
    EXPECT_EQ(job.m_lastShorts[0], -1);
    EXPECT_EQ(job.m_ints[0], 5);
}

// The name comes from the header, then the two name candidates. The owner comes from USR_NAME,
// then the three owner candidates, and the first non-empty one wins. With only the first owner
// candidate set, the owner is "o1" and the name stays empty.
TEST(PersistentRecords, SummaryTakesJobNameAndOwnerFromTheFirstCandidateThatIsSet) {
    struct Case {
        const char* headerName;
        const char* secondName;
        const char* thirdName;
        const char* user;
        const char* owners[3];
        const char* expectName;
        const char* expectOwner;
    };
    const Case cases[] = {
        {"", "", "", "", {"", "", ""}, "", ""},
        {"job", "second", "third", "user", {"o1", "o2", "o3"}, "job", "user"},
        {"", "second", "third", "", {"", "o2", "o3"}, "second", "o2"},
        {"", "", "third", "", {"", "", "o3"}, "third", "o3"},
        {"", "", "", "", {"o1", "", ""}, "", "o1"},
    };
    for (const Case& c : cases) {
        CJobInfo job;
        std::strcpy(job.m_header.Text(CJobInfo::kJobNameOffset), c.headerName);
        std::strcpy(job.m_option.m_job.jobNameCandidates[0], c.secondName);
        std::strcpy(job.m_option.m_job.jobNameCandidates[1], c.thirdName);
        std::strcpy(job.m_option.m_job.USR_NAME, c.user);
        for (int i = 0; i < 3; ++i)
            std::strcpy(job.m_option.m_job.ownerCandidates[i], c.owners[i]);
        CJobShortInfo summary;
        summary.SetFromJobInfo(job);
        EXPECT_STREQ(summary.m_header.Text(CJobShortInfo::kJobNameOffset), c.expectName);
        EXPECT_STREQ(summary.m_header.Text(CJobShortInfo::kOwnerOffset), c.expectOwner);
    }
}

// Fields land at fixed summary offsets: PG_NUMBR at 308 and header int 308 at 472. m_pairs[12][1]
// sits at 552 + 8*12 + 4, in 8-byte pairs starting at 552. OT_USEICUC is cut to 32 characters. The
// job name holds 256 unterminated 'n's, yet its summary copy ends after 255 characters.
TEST(PersistentRecords, SummaryCopiesOptionsAndHeaderFields) {
    CJobInfo job;
    CPrintOption& o = job.m_option;
    SetPrintOptionValue(o, "PG_NUMBR", "4", false);
    SetPrintOptionValue(o, "CL_PMODE", "2", false);
    SetPrintOptionValue(o, "BS_RIPMODE", "1", false);
    SetPrintOptionValue(o, "OT_USEICUC", std::string(40, 'c'), false);
    job.m_header.SetInt(308, 6);
    job.m_header.SetInt(376, 77);
    job.m_header.SetByte(1368, 9);
    job.m_values[1] = 12;
    job.m_pairs[12][1] = 34;
    job.m_shorts[12] = 56;
    std::memset(job.m_header.Text(CJobInfo::kJobNameOffset), 'n', 256); // not terminated
    CJobShortInfo summary;
    summary.SetFromJobInfo(job);
    const auto& s = summary.m_header;
    EXPECT_EQ(s.Int(4), -1);
    EXPECT_EQ(s.Int(308), 4);
    EXPECT_EQ(s.Int(328), 2);
    EXPECT_EQ(s.Int(344), 1);
    EXPECT_EQ(s.Int(304), -1);
    EXPECT_EQ(std::string(s.Text(352)), std::string(32, 'c'));
    EXPECT_EQ(s.Int(472), 6);
    EXPECT_EQ(s.Byte(494), 1);
    EXPECT_EQ(s.Int(684), 77);
    EXPECT_EQ(s.Byte(682), 9);
    EXPECT_EQ(s.Int(444), 12);
    EXPECT_EQ(s.Int(552 + 8 * 12 + 4), 34);
    EXPECT_EQ(s.Short(656 + 2 * 12), 56);
    EXPECT_EQ(s.Short(688), -1);
    EXPECT_EQ(std::strlen(s.Text(CJobShortInfo::kJobNameOffset)), 255u);
}
