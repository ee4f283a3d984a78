/*
 * Checks the text for elapsed seconds: fractions are cut, not rounded, so 119.5 gives 1:59,
 * seconds keep two digits, and a negative time reads 0:00.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/UI/Village/ShowPlaySinceDawn.h"

namespace game {
namespace {

TEST(ShowPlaySinceDawn, WritesGameSecondsAsMinutesAndSeconds) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "0:00"}, {7.9f, "0:07"}, {59.99f, "0:59"}, {60.0f, "1:00"}, {119.5f, "1:59"}, {605.0f, "10:05"},
        {-3.0f, "0:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShowPlaySinceDawn::MinutesAndSeconds(seconds), text) << seconds;
}

}  // namespace
}  // namespace game
