#include "platform/base/CString.h"
#include "platform/base/numtext.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

namespace {

// The whole process in a decimal-comma locale, numbers included, as a library or the environment might
// set it; the locale before is back afterwards. Mended: there, CString::Format wrote "1,50" and a typed
// "1.5" read as 1.
class DecimalCommaProcess : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "the locale de_DE.UTF-8 cannot be made here (scripts/deps.sh generates it)";
        ASSERT_EQ(Plain(1.5), "1,5") << "de_DE.UTF-8 is expected to write a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    // The C library's own formatting, which follows the locale.
    static std::string Plain(double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }

    std::string saved_;
};

TEST_F(DecimalCommaProcess, FormattedNumbersTakeAPoint) {
    const struct {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"%.2f", 1.5, "1.50"}, {"%.3fpt", 0.125, "0.125pt"}, {"%.1f GB", 1.3, "1.3 GB"},
        {"%g", 0.5, "0.5"},    {"%.15g", 2.25, "2.25"},      {"%e", -1.5, "-1.500000e+00"},
    };
    for (const auto& c : cases) {
        CString text;
        text.Format(c.format, c.value);
        EXPECT_STREQ(text, c.expected) << c.format;
    }
    CString mixed;
    mixed.Format("%d|%.1f|%s", 1234567, 0.5, "a,b");
    EXPECT_STREQ(mixed, "1234567|0.5|a,b");
    mixed.AppendFormat("|%.2f", 3.0);
    EXPECT_STREQ(mixed, "1234567|0.5|a,b|3.00");
    // A text longer than the first buffer takes the second path.
    CString longText;
    longText.Format("%s%.2f", std::string(300, 'x').c_str(), 9.75);
    EXPECT_EQ(longText.str().substr(300), "9.75");
    // Only the call is in the C locale: the thread's own locale is back afterwards.
    EXPECT_EQ(Plain(1.5), "1,5");
}

TEST_F(DecimalCommaProcess, ParsedNumbersReadAPoint) {
    const struct {
        const char* text;
        double value;
        int used; // bytes read
    } cases[] = {
        {"1.5", 1.5, 3}, {"  -2.25e1 ", -22.5, 9}, {"+.5", 0.5, 3},   {"1,5", 1.0, 1}, {"7.", 7.0, 2}, {"abc", 0.0, 0},
        {"", 0.0, 0},    {"0x1p3", 8.0, 5},        {"12mm", 12.0, 2},
    };
    for (const auto& c : cases) {
        char* end = nullptr;
        EXPECT_DOUBLE_EQ(hv::ParseDouble(c.text, &end), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
    }
    EXPECT_DOUBLE_EQ(hv::ParseDouble("3.25"), 3.25);
    errno = 0;
    hv::ParseDouble("1e999");
    EXPECT_EQ(errno, ERANGE);
}

TEST_F(DecimalCommaProcess, OtherThreadsFormatWithAPointToo) {
    CString text;
    std::thread worker([&] { text.Format("%.2f", 0.75); });
    worker.join();
    EXPECT_STREQ(text, "0.75");
}

TEST(NumericLocale, KeepNumericLocaleCLeavesTheOtherCategories) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the locale de_DE.UTF-8 cannot be made here (scripts/deps.sh generates it)";
    hv::KeepNumericLocaleC();
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_TIME, nullptr), "de_DE.UTF-8");
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
    EXPECT_STREQ(buffer, "1.5");
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
