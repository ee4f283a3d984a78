/*
 * Exercises text layout from the choice of font to finished lines: which faces serve a role and
 * language, which characters get glyphs, where lines break and how far apart they stand. The
 * wrapping tests first measure the text on one line and then lay it out at a fraction of that
 * width, so they do not depend on exact font metrics. Log lines and the current language are
 * shared by the whole process, so the fixture clears or restores them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Text/FontLibrary.h"
#include "engine/Text/RtlFix.h"
#include "engine/Text/TextLayout.h"
#include "engine/Text/TextSystem.h"
#include "engine/Text/Utf8.h"

namespace {

using engine::FontRole;
using engine::TextLanguage;

// The constructor empties the log so that a line left by an earlier test cannot satisfy Logged.
// The destructor resets the language because a test may change it for the whole process.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() {
        engine::Log::SetStderrLevel(engine::LogLevel::Silent);
        engine::Log::Drain();
    }
    ~TextLayoutTest() override {
        engine::TextSystem::SetLanguage(TextLanguage::Default);
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
    }
    // Draining empties the log, so each call sees only what was written since the previous one.
    // Two calls in a row for the same text can therefore tell a single report from a repeated one.
    static bool Logged(std::string_view text) {
        const std::vector<std::string> lines = engine::Log::Drain();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // Glyphs are read in the order they are laid out, which is visual order. Right-to-left lines
    // must therefore be compared with the output of RtlFix, not with the logical text.
    static std::u32string LineText(const engine::LaidLine& line) {
        std::u32string text;
        for (const engine::LaidGlyph& glyph : line.glyphs) text.push_back(glyph.codePoint);
        return text;
    }
};

TEST_F(TextLayoutTest, ChoosesTheFaceByLanguageAndDejaVuForPersian) {
    struct Case {
        FontRole role;
        TextLanguage language;
        const char* firstFamily;
        int face;  // inside NotoSansCJK-Regular.ttc
    };
    // The four CJK rows share one font collection, so the face index is what tells them apart. The
    // last row shows that the Persian role wins over the language: Japanese is asked for and
    // DejaVu Sans still comes first.
    const Case cases[] = {
        {FontRole::Normal, TextLanguage::Default, "DejaVu Sans", 0},
        {FontRole::Normal, TextLanguage::Japanese, "Noto Sans CJK JP", 0},
        {FontRole::Normal, TextLanguage::Korean, "Noto Sans CJK KR", 1},
        {FontRole::Normal, TextLanguage::ChineseSimplified, "Noto Sans CJK SC", 2},
        {FontRole::Normal, TextLanguage::ChineseTraditional, "Noto Sans CJK TC", 3},
        {FontRole::Persian, TextLanguage::Japanese, "DejaVu Sans", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstFamily);
        const auto& chain = engine::FontLibrary::Get().Chain(c.role, c.language);
        ASSERT_EQ(chain.size(), 2u);
        EXPECT_EQ(chain[0].family, c.firstFamily);
        EXPECT_EQ(chain[0].index, c.face);
    }
    // The console reports the chain of the current language.
    engine::TextSystem::SetLanguage(TextLanguage::Korean);
    const std::vector<std::string> files = engine::TextSystem::FontFiles(FontRole::Normal);
    ASSERT_FALSE(files.empty());
    EXPECT_NE(files[0].find("NotoSansCJK-Regular.ttc"), std::string::npos);
}

TEST_F(TextLayoutTest, EveryScriptOfTheGameFindsAFontAndAMissingCharacterIsReportedOnce) {
    engine::TextStyle style;
    for (const char* text : {"Keep the fire", "Şehir ığdır", "Поддерживай", "Giữ cho ngọn lửa", "夜通し火を", "让火焰", "밤새도록"}) {
        SCOPED_TRACE(text);
        const engine::LaidText laid = engine::TextLayout::Layout(text, style, 0.0f);
        EXPECT_EQ(laid.lines[0].glyphs.size(), engine::DecodeUtf8(text).size());
    }
    style.font = FontRole::Persian;
    // The style does not ask for right-to-left handling here, so the text is fixed by hand. The
    // count is taken from the fixed string because joining can merge two letters into one
    // ligature.
    const std::string persian = engine::RtlFix::Fix("آتش را تا صبح روشن نگه دار");
    EXPECT_EQ(engine::TextLayout::Layout(persian, style, 0.0f).lines[0].glyphs.size(), engine::DecodeUtf8(persian).size());
    EXPECT_FALSE(Logged("no font"));

    // A private-use character is in no font: left out, and logged once with its code point.
    const engine::LaidText laid = engine::TextLayout::Layout("a\U0010FFFDb", style, 0.0f);
    EXPECT_EQ(LineText(laid.lines[0]), U"ab");
    EXPECT_TRUE(Logged("U+10FFFD"));
    // The check above drained the first report, so a line found after this layout could only be a
    // second report of the same character.
    engine::TextLayout::Layout("\U0010FFFD", style, 0.0f);
    EXPECT_FALSE(Logged("U+10FFFD"));
}

TEST_F(TextLayoutTest, WrapsAtWordsWithinTheWidthAndSpacesLinesBySpacing) {
    engine::TextStyle style;
    style.fontSize = 20.0f;
    style.wrap = true;
    const std::string text = "keep the fire burning through the long night";
    const float oneLine = engine::TextSystem::Measure(text, style).x;
    // At 0.4 of the full width, two lines hold at most 0.8 of the text plus the space dropped at
    // the break, so at least three lines are needed.
    const float width = oneLine * 0.4f;
    const engine::LaidText laid = engine::TextLayout::Layout(text, style, width);
    ASSERT_GE(laid.lines.size(), 3u);
    std::u32string joined;
    for (const engine::LaidLine& line : laid.lines) {
        EXPECT_LE(line.width, width);
        const std::u32string words = LineText(line);
        EXPECT_NE(words.front(), U' ');
        EXPECT_NE(words.back(), U' ');
        // A break swallows one space, so putting one back between lines must give the original
        // text again.
        joined += (joined.empty() ? U"" : U" ") + words;
    }
    EXPECT_EQ(joined, engine::DecodeUtf8(text)) << "no word is cut or lost";
    // At any width, a word goes to the next line when it and the space
    // before it would run past the width.
    for (float narrower = oneLine * 0.3f; narrower <= oneLine; narrower += 1.0f) {
        for (const engine::LaidLine& line : engine::TextLayout::Layout(text, style, narrower).lines) {
            ASSERT_LE(line.width, narrower) << "wrapped at " << narrower << " px";
        }
    }

    style.lineSpacing = 2.0f;
    const engine::LaidText spaced = engine::TextLayout::Layout(text, style, width);
    EXPECT_FLOAT_EQ(spaced.LineTop(1), 2.0f * spaced.lineHeight);
    // The last line adds only its own height, not the spacing below it: three lines at spacing 2
    // take 1 + 2 * 2 = 5 line heights.
    EXPECT_FLOAT_EQ(spaced.height, spaced.lineHeight * (1.0f + 2.0f * (spaced.lines.size() - 1)));
}

TEST_F(TextLayoutTest, RightToLeftTextIsWrappedLogicallyThenFixedPerLine) {
    engine::TextStyle style;
    style.font = FontRole::Persian;
    style.rightToLeft = true;
    style.wrap = true;
    const std::string logical = "پدر گربه پدر گربه";
    // Two of the four words take a little under half of the full width and three take about three
    // quarters, so 0.6 leaves room for exactly two words on each line.
    const float half = engine::TextSystem::Measure(logical, style).x * 0.6f;
    const engine::LaidText laid = engine::TextLayout::Layout(logical, style, half);
    ASSERT_EQ(laid.lines.size(), 2u);
    // The first line holds the first logical words, each line fixed on its own.
    EXPECT_EQ(LineText(laid.lines[0]), engine::DecodeUtf8(engine::RtlFix::Fix("پدر گربه")));
    EXPECT_EQ(LineText(laid.lines[1]), engine::DecodeUtf8(engine::RtlFix::Fix("پدر گربه")));
}

TEST_F(TextLayoutTest, CjkTextBreaksBetweenCharacters) {
    engine::TextStyle style;
    style.wrap = true;
    // The language is set on the style, so the process-wide one stays as it was.
    style.language = TextLanguage::Japanese;
    const std::string text = "夜通し火を絶やさないで";
    // The text has no spaces. Breaking only at spaces would leave one line twice as wide as
    // allowed.
    const float width = engine::TextSystem::Measure(text, style).x * 0.5f;
    const engine::LaidText laid = engine::TextLayout::Layout(text, style, width);
    ASSERT_GE(laid.lines.size(), 2u);
    for (const engine::LaidLine& line : laid.lines) EXPECT_LE(line.width, width);
}

}  // namespace
