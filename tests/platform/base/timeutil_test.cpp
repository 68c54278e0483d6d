#include "platform/base/cp932.h"
#include "platform/base/timeutil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Dates in a locale the environment names. The build compiles a Japanese locale into the build tree,
// so the tests do not depend on the machine having one.
class TimeFormat : public ::testing::Test {
protected:
    void SetUp() override {
        Set("TZ", "UTC");
        Set("LOCPATH", HV_BINARY_DIR "/testlocales");
        Set("LC_ALL", "C.UTF-8");
        tzset();
    }
    void TearDown() override {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
        tzset();
    }
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }
    static std::string Format(std::time_t time, const char* utf8Format) {
        return cp932::ToUtf8(CTime(time).Format(cp932::FromUtf8(utf8Format).c_str()).view());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

constexpr std::time_t kMonday = 1797254700; // 2026-12-14 13:25:00 UTC
constexpr std::time_t kEpoch = 0;           // 1970-01-01, a Thursday

TEST_F(TimeFormat, LongDateAndNamesFollowTheUsersLocale) {
    const struct {
        const char* locale;
        std::time_t time;
        const char* format;
        const char* expected;
    } cases[] = {
        {"C.UTF-8", kMonday, "%#x", "Monday, December 14, 2026"},
        {"C.UTF-8", kEpoch, "%#x %X", "Thursday, January 1, 1970 00:00:00"},
        {"C.UTF-8", kMonday, "%x %X", "12/14/26 13:25:00"},
        {"C.UTF-8", kMonday, "%%#x is %#x.", "%#x is Monday, December 14, 2026."},
        {"POSIX", kMonday, "%#x", "Monday, December 14, 2026"},
        // A locale that is not installed counts as "C".
        {"xx_XX.UTF-8", kMonday, "%#x", "Monday, December 14, 2026"},
        {"ja_JP.UTF-8", kMonday, "%#x", "2026年12月14日"},
        {"ja_JP.UTF-8", kEpoch, "%#x %X", "1970年1月1日 00時00分00秒"},
        {"ja_JP.UTF-8", kMonday, "%A", "月曜日"},
        // Text of the format passes through in code page 932.
        {"ja_JP.UTF-8", kMonday, "作成 %Y/%m/%d", "作成 2026/12/14"},
        {"C.UTF-8", kMonday, "作成 %Y", "作成 2026"},
        {"POSIX", kMonday, "作成 %Y", "作成 2026"},
    };
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(Format(c.time, c.format), c.expected) << c.locale << " " << c.format;
    }
}

TEST_F(TimeFormat, LocalTimeOfTheTimeZoneAndNoTextWithoutOne) {
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(Format(kMonday, "%#x %H:%M"), "Monday, December 14, 2026 22:25");
    EXPECT_EQ(cp932::ToUtf8(CTime(kMonday).FormatGmt("%#x %H:%M").view()), "Monday, December 14, 2026 13:25");
    // A time whose year does not fit the calendar has no local form.
    EXPECT_EQ(Format(std::numeric_limits<std::time_t>::max(), "%#x %Y"), "");
    EXPECT_TRUE(CTime(kMonday).Format(nullptr).IsEmpty());
}

} // namespace
