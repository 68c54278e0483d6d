#include "platform/base/cp932.h"

#include <gtest/gtest.h>

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
    // "aあb" in CP932: 'a', 0x82 0xA0, 'b'
    const std::string text = "a\x82\xA0" "b";
    EXPECT_EQ(cp932::SafeCutLength(text, 0), 0u);
    EXPECT_EQ(cp932::SafeCutLength(text, 1), 1u);
    EXPECT_EQ(cp932::SafeCutLength(text, 2), 1u); // would end inside "あ"
    EXPECT_EQ(cp932::SafeCutLength(text, 3), 3u);
    EXPECT_EQ(cp932::SafeCutLength(text, 10), 4u);
}
