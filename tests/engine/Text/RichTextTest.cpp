/*
 * Checks how colour markup becomes a list of characters with one colour each. Parse turns the
 * markup into code points and a parallel list of colours; the tests encode the code points back to
 * UTF-8 and reduce the colours to letters, so each expectation is two short strings. The later
 * test covers alpha, parsing with tags switched off, and plain stripping.
 */
#include <gtest/gtest.h>

#include "engine/Text/RichText.h"
#include "engine/Text/Utf8.h"

namespace {

using engine::Color;

const Color kBase{1.0f, 1.0f, 1.0f, 1.0f};
const Color kRed = Color::FromBytes(0x8B, 0x1E, 0x1E);
const Color kGreen = Color::FromBytes(0x00, 0xFF, 0x00, 0x80);

// One letter per colour run: 'b' base, 'r' red, 'g' green.
std::string Runs(const engine::StyledText& styled) {
    std::string out;
    // Colours are compared exactly, alpha included, and one that matches none of the three becomes
    // '?', so a slightly wrong colour fails the comparison instead of passing as its nearest
    // neighbour.
    for (const Color& color : styled.colors) out += color == kRed ? 'r' : color == kGreen ? 'g' : color == kBase ? 'b' : '?';
    return out;
}

TEST(RichTextTest, ParsesColourTagsNestedUnclosedAndMalformed) {
    struct Case {
        const char* markup;
        const char* text;  // what is shown
        const char* runs;  // the colour of each shown character
    };
    // In the nested row the inner close returns to the enclosing red rather than to the base: x is
    // red, yy green, z red again and w base, giving "rggrb".
    const Case cases[] = {
        {"plain", "plain", "bbbbb"},
        {"a<color=#8B1E1EFF>12</color>b", "a12b", "brrb"},
        {"<color=#8B1E1EFF>x<color=#00FF0080>yy</color>z</color>w", "xyyzw", "rggrb"},  // nested
        {"ok <color=#8B1E1EFF>short", "ok short", "bbbrrrrr"},                           // never closed
        {"a</color>b", "ab", "bb"},                                                      // stray close
        {"<color=#8B1E1E>rgb</color>", "rgb", "rrr"},                                    // six digits: opaque
        {"<color=red>x</color>", "<color=red>x", "bbbbbbbbbbbb"},                        // not a tag
        {"<color=#8B1E1EZZ>x", "<color=#8B1E1EZZ>x", "bbbbbbbbbbbbbbbbbb"},
        {"<b>bold</b>", "<b>bold</b>", "bbbbbbbbbbb"},
        {"<color=#8B1E1EFF>дом", "дом", "rrr"},  // colours follow characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const engine::StyledText styled = engine::RichText::Parse(c.markup, kBase);
        EXPECT_EQ(engine::EncodeUtf8(styled.text), c.text);
        EXPECT_EQ(Runs(styled), c.runs);
    }
}

TEST(RichTextTest, TagAlphaIsFadedByTheBaseColourAndTagsCanBeIgnored) {
    const Color halfWhite{1.0f, 1.0f, 1.0f, 0.5f};
    const engine::StyledText faded = engine::RichText::Parse("<color=#8B1E1EFF>x</color>y", halfWhite);
    // The tag's FF is full alpha, 1.0, and the base has 0.5, so the result is 1.0 * 0.5 = 0.5. The
    // untagged y simply takes the base colour.
    EXPECT_FLOAT_EQ(faded.colors[0].a, 0.5f);
    EXPECT_FLOAT_EQ(faded.colors[0].r, kRed.r);
    EXPECT_EQ(faded.colors[1], halfWhite);

    const engine::StyledText literal = engine::RichText::Parse("<color=#8B1E1EFF>x", kBase, /*honourTags=*/false);
    EXPECT_EQ(engine::EncodeUtf8(literal.text), "<color=#8B1E1EFF>x");
    EXPECT_EQ(engine::RichText::StripTags("<color=#8B1E1EFF>3</color>/5"), "3/5");
}

}  // namespace
