/*
 * Fills a record of recent entries past its limit of 256 and checks which entries remain.
 */
#include "game/Core/RecentRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RecentRecordTest, KeepsEveryEntryUpToTheLimitThenDropsTheOldestHalf) {
    std::vector<int> record;
    for (int i = 0; i < 256; ++i) game::AppendRecent(record, i);
    ASSERT_EQ(record.size(), 256u);
    EXPECT_EQ(record.front(), 0);

    // The record is full, so 0 to 127 go, 128 to 255 stay, and the new entry makes 129.
    game::AppendRecent(record, 256);
    ASSERT_EQ(record.size(), 129u);
    EXPECT_EQ(record.front(), 128);
    EXPECT_EQ(record.back(), 256);

    for (int i = 257; i < 100000; ++i) game::AppendRecent(record, i);
    EXPECT_LE(record.size(), 256u);
    EXPECT_EQ(record.back(), 99999);
}

}  // namespace
