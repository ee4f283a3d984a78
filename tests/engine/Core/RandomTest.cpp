/*
 * Checks the bounds of Random's integer and float ranges and that a seed replays its sequence. The
 * generator is reached through static calls and keeps its state between them, so each test seeds
 * it before drawing and does not depend on the tests run earlier. The range tests draw many
 * values, to see both that none falls outside and that the bounds belonging to the range turn up.
 */
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, IntegerRangesIncludeTheLowerBoundAndExcludeTheUpper) {
    const struct {
        int min;
        int max;
    } cases[] = {{0, 1}, {0, 2}, {-3, 3}, {10, 17}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    Random::Seed(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        std::set<int> seen;
        // The widest case has 7 values, so 2000 draws miss one with negligible probability, and
        // the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Small ranges: every value turns up, the lower bound among them.
        EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min);
    }
}

TEST(RandomTest, AnEmptyIntegerRangeAnswersItsLowerBound) {
    Random::Seed(2);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as an empty range too and give the first argument.
    EXPECT_EQ(Random::Range(7, 2), 7);
    // The widest range works and stays in bounds.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangesIncludeBothBoundsExactly) {
    // With this seed the draws within the first quarter million reach both
    // ends of the unit interval, so each range must yield its exact bounds.
    constexpr std::uint64_t kSeed = 686;
    constexpr int kDraws = 1 << 18;
    const struct {
        float min;
        float max;
    } cases[] = {{0.0f, 1.0f}, {-1.3f, 2.9f}, {-4.97f, -1.93f}, {0.5f, 120.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        // Seeding again for each case gives every range the same draws, the ones known to reach
        // both ends.
        Random::Seed(kSeed);
        bool sawMin = false;
        bool sawMax = false;
        for (int i = 0; i < kDraws; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            // Exact comparison is intended: scaling a draw to a range such as [-1.3, 2.9] could
            // otherwise miss a bound by a rounding error.
            sawMin = sawMin || value == c.min;
            sawMax = sawMax || value == c.max;
        }
        EXPECT_TRUE(sawMin);
        EXPECT_TRUE(sawMax);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, TheSameSeedReplaysTheSameSequence) {
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            // The three kinds of draw are interleaved, so the replay also covers switching between
            // them.
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-1.0f, 1.0f));
            values.push_back(Random::Value());
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace
