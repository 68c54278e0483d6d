/*
 * Checks the texts shown for a job's details: output times, input channels, document formats, the
 * input line and the paper-size line. The JobTime fixture pins the time zone and locale, so time
 * formatting does not depend on the machine. The other tests need no such setup.
 */
#include "optionvalues/JobDetails.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/support/Text.h"

namespace {

using hv::testing::Utf8;

// Job times are local times in the user's locale: pin both.
class JobTime : public ::testing::Test {
protected:
    void SetUp() override {
        // tzset makes the C library re-read TZ, and setenv alone would not. TearDown unsets both
        // variables and calls tzset again.
        setenv("TZ", "UTC", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("LC_ALL");
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(JobTime, FormatsLocalDateAndTime) {
    // Time -1 gives a placeholder rather than a date. Form 0 is short and numeric, and form 1
    // writes out the weekday and month.
    EXPECT_EQ(Utf8(FormatJobTime(-1, 1)), "<未出力>");
    EXPECT_EQ(Utf8(FormatJobTime(0, 0)), "01/01/70 00:00:00");
    EXPECT_EQ(Utf8(FormatJobTime(0, 1)), "Thursday, January 1, 1970 00:00:00");
    EXPECT_EQ(Utf8(FormatJobTime(1797254700, 1)), "Monday, December 14, 2026 13:25:00");

    // POSIX TZ "JST-9" is nine hours ahead of UTC, so epoch 0 prints as 09:00.
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(Utf8(FormatJobTime(0, 0)), "01/01/70 09:00:00");
}

TEST(JobDetails, ChannelsAndFormats) {
    // Channels 1 and 5 have names, while channel 3 and the out-of-range 14 both print "-".
    EXPECT_EQ(Utf8(GetInputChannelLabel(1)), "LPD");
    EXPECT_EQ(Utf8(GetInputChannelLabel(5)), "Quoril");
    EXPECT_EQ(Utf8(GetInputChannelLabel(3)), "-");
    EXPECT_EQ(Utf8(GetInputChannelLabel(14)), "-");
    EXPECT_EQ(Utf8(GetDocumentFormatLabel(1, 0)), "PostScript");
    // A second argument of 1 selects the short format name. Format 5 and -1 both fall back to the
    // same unknown text.
    EXPECT_EQ(Utf8(GetDocumentFormatLabel(1, 1)), "PS");
    EXPECT_EQ(Utf8(GetDocumentFormatLabel(11, 0)), "PPML");
    EXPECT_EQ(Utf8(GetDocumentFormatLabel(5, 0)), "不明");
    EXPECT_EQ(Utf8(GetDocumentFormatLabel(-1, 0)), "不明");
}

TEST(JobDetails, InputTexts) {
    // A null job gives an empty text. Otherwise channel and queue are joined with "/".
    EXPECT_EQ(Utf8(FormatJobInputText(nullptr)), "");
    JobDetailFields job;
    job.inputChannel = 1;
    job.queueName = "q1";
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "LPD/q1");
    job.relayFlag = 1;
    // A set relay flag or a non-empty relay text each wraps the whole line in parentheses.
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "(LPD/q1)");
    job.relayFlag = 0;
    job.relayText = "x";
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "(LPD/q1)");
    job.relayText = "";
    job.queueName = "";
    // An empty queue drops the slash, except on channel 11, which supplies its own default queue
    // text.
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "LPD");
    job.inputChannel = 11;
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "JDF受信サーバー/デフォルト");
    job.inputChannel = 3;
    job.queueName = "q1";
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "-/q1");
    // Job kind 1 reduces the line to "-", even with a queue name set.
    job.jobKind = 1;
    EXPECT_EQ(Utf8(FormatJobInputText(&job)), "-");
}

TEST(JobDetails, PaperSizeLines) {
    JobDetailFields pdf;
    pdf.documentFormat = 2;
    pdf.documentSize = 3;
    pdf.outputSize = 1;
    // Form 0 shows document size → output size, form 1 only the document size, form 2 only the
    // output size, and form 3 nothing. Here document size 3 prints A4 and output size 1 prints A3.
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 0, 1, 0)), "A4 → A3");
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 1, 1, 0)), "A4");
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 2, 1, 0)), "A3");
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 3, 1, 0)), "");
    pdf.outputSize = 3;
    // When the output size equals the document size the arrow is dropped. Output size -1 falls
    // back to the document size, in the output-only form too.
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 0, 1, 0)), "A4");
    pdf.outputSize = -1;
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 0, 1, 0)), "A4");
    EXPECT_EQ(Utf8(GetPaperSizeLine(pdf, 1, 2, 1, 0)), "A4");

    JobDetailFields custom;
    custom.documentFormat = 1;
    custom.documentSize = 20;
    custom.documentWidth = 10000;
    custom.documentLength = 20000;
    custom.outputSize = 20;
    custom.outputWidth = 1000;
    custom.outputLength = 2000;
    // Size 20 prints the stored dimensions. Document values are divided by 100 and output values
    // by 10, so 10000 and 1000 both give 100mm and the sizes match.
    EXPECT_EQ(Utf8(GetPaperSizeLine(custom, 1, 0, 1, 1)), "100x200mm");
    // A length of 2100 gives 210mm, which differs from 200mm, so both sizes are shown.
    custom.outputLength = 2100;
    EXPECT_EQ(Utf8(GetPaperSizeLine(custom, 1, 0, 1, 1)), "100x200mm → 100x210mm");

    JobDetailFields tiff;
    tiff.documentFormat = 4;
    tiff.documentSize = 3;
    tiff.outputSize = 1;
    // Formats 4 and 7 print the unknown text for the document size, even though a document size is
    // stored.
    EXPECT_EQ(Utf8(GetPaperSizeLine(tiff, 1, 1, 1, 0)), "<不明> → A3");
    tiff.documentFormat = 7;
    tiff.outputSize = -1;
    EXPECT_EQ(Utf8(GetPaperSizeLine(tiff, 1, 0, 1, 0)), "<不明>");
}

} // namespace
