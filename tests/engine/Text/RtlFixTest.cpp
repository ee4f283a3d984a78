#include <gtest/gtest.h>

#include "engine/Text/RtlFix.h"
#include "engine/Text/Utf8.h"

namespace {

std::u32string Fixed(const char* logical) { return engine::DecodeUtf8(engine::RtlFix::Fix(logical)); }

bool IsArabicBaseLetter(char32_t c) { return c >= 0x0620 && c <= 0x06D3; }

TEST(RtlFixTest, JoinsAPersianSentenceIntoPresentationFormsInVisualOrder) {
    // "Father's cat": pe-dal-re (father), gaf-re-be-he (cat).
    const std::u32string visual = Fixed("پدر گربه");
    // Visual order is right to left reversed: the last logical letter comes first.
    const std::u32string expected = U"\uFEEA\uFE91\uFEAE\uFB94 \uFEAD\uFEAA\uFB58";
    EXPECT_EQ(visual, expected);
    for (char32_t c : visual) EXPECT_FALSE(IsArabicBaseLetter(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(RtlFixTest, LamAlefBecomesOneLigatureWithoutTheFiller) {
    struct Case {
        const char* logical;
        std::u32string visual;
    };
    const Case cases[] = {
        {"لا", U"\uFEFB"},                     // isolated lam-alef
        {"سلام", U"\uFEE1\uFEFC\uFEB3"},       // salaam: meem, lam-alef (final), seen (initial)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logical);
        const std::u32string visual = Fixed(c.logical);
        EXPECT_EQ(visual, c.visual);
        EXPECT_EQ(visual.find(U'\uFEFF'), std::u32string::npos);
    }
}

TEST(RtlFixTest, KeepsPersianDigitsAndLatinRunsInReadingOrder) {
    // "Year 1402 and Windows 11"
    const std::u32string visual = Fixed("سال ۱۴۰۲ و Windows 11");
    EXPECT_EQ(visual.find(U"Windows 11"), 0u) << "the Latin run, at the logical end, is drawn leftmost";
    EXPECT_NE(visual.find(U"\u06F1\u06F4\u06F0\u06F2"), std::u32string::npos) << "digits are not reversed";
    // The first logical word (saal) is drawn rightmost.
    EXPECT_EQ(visual.substr(visual.size() - 3), U"\uFEDD\uFE8E\uFEB3");
}

// Western digits after Persian letters count as Arabic numbers, and a hyphen
// between those is no part of them: a bare date comes out 30-12-2026. Wrapped
// as a left-to-right isolate it reads as written, and the isolate's marks,
// which no font draws, are gone.
TEST(RtlFixTest, AnIsolatedDateKeepsItsOrderAndLosesItsMarks) {
    EXPECT_NE(Fixed("روز 5  2026-12-30").find(U"30-12-2026"), std::u32string::npos) << "the fault the isolate mends";
    const std::u32string visual = Fixed("روز 5  \u20662026-12-30\u2069");
    EXPECT_EQ(visual.find(U"2026-12-30"), 0u) << "the date, at the logical end, is drawn leftmost and in order";
    for (char32_t mark : {U'\u2066', U'\u2069'}) EXPECT_EQ(visual.find(mark), std::u32string::npos);
    EXPECT_NE(visual.find(U'5'), std::u32string::npos);
}

TEST(RtlFixTest, FixesEachLineOnItsOwnAndKeepsTheLineOrder) {
    const std::string fixed = engine::RtlFix::Fix("پدر\nگربه");
    const std::size_t newline = fixed.find('\n');
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(fixed.substr(0, newline), engine::RtlFix::Fix("پدر"));
    EXPECT_EQ(fixed.substr(newline + 1), engine::RtlFix::Fix("گربه"));
}

TEST(RtlFixTest, ColoursFollowTheirCharactersIntoVisualOrder) {
    std::u32string line = U"\u0633\u0644 ab";  // two Persian letters, a space, Latin
    std::vector<engine::Color> colors(line.size(), engine::Color{});
    colors[0] = {1.0f, 0.0f, 0.0f, 1.0f};  // the seen is red
    engine::RtlFix::FixLine(line, &colors);
    ASSERT_EQ(colors.size(), line.size());
    const std::size_t seen = line.find(U'\uFEB3');  // seen, initial form
    ASSERT_NE(seen, std::u32string::npos);
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(colors[i].g == 0.0f, i == seen) << i;
}

}  // namespace
