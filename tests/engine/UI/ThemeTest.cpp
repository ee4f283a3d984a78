/*
 * Checks the theme that ships with the program and the way a theme handles bad values. Both tests
 * empty the log first, load a theme, then read the log again, because problems are reported there
 * while the caller gets a default. Stderr is silenced meanwhile and set back to Info at the end.
 */
#include "engine/UI/Theme.h"

#include <gtest/gtest.h>

#include "engine/Art/SvgLibrary.h"
#include "engine/Core/Log.h"

namespace {

// The looks the themed builders and the painter ask for.
constexpr const char* kLooks[] = {"panel",    "button",   "buttonPressed", "buttonDisabled", "row",
                                  "tab",      "tabSelected", "listBack",   "barBack",        "barFill",
                                  "badge",    "toggleBox", "toggleCheck",  "sliderHandle",   "focus"};

TEST(Theme, TheShippedThemeDefinesEveryLookWithAReadableSvg) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    // Lines left by earlier tests are thrown away, so the later Drain returns what came after this
    // point.
    engine::Log::Drain();
    // Loading again after the log is emptied puts the loader's own complaints among the lines
    // checked at the end.
    engine::Theme::Reload();
    const engine::Theme& theme = engine::Theme::Get();
    for (const char* name : kLooks) {
        ASSERT_TRUE(theme.hasLook(name)) << name;
        const engine::ThemeLook& look = theme.look(name);
        ASSERT_FALSE(look.sprite.empty()) << name;
        EXPECT_TRUE(engine::SvgLibrary::Get().IsReadable(look.sprite)) << name << ": " << look.sprite;
        if (look.sliced) {
            const engine::Vector2 size = engine::SvgLibrary::Get().NaturalSize(look.sprite);
            // The comparison is strict: edges of 20 and 20 on a picture 40 wide would fail.
            EXPECT_LT(look.border.left + look.border.right, size.x) << name << ": the edges leave no centre";
            EXPECT_LT(look.border.top + look.border.bottom, size.y) << name << ": the edges leave no centre";
        }
    }
    EXPECT_GE(theme.metric("touchTarget"), 80.0f);
    EXPECT_GE(theme.metric("buttonHeight"), theme.metric("touchTarget"));
    // A logged line of whatever kind fails the test, even if the looks above passed.
    for (const std::string& line : engine::Log::Drain()) ADD_FAILURE() << line;
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

TEST(Theme, ValuesOfTheWrongKindAreReportedAndAnswerDefaults) {
    engine::Log::SetStderrLevel(engine::LogLevel::Silent);
    engine::Log::Drain();
    // Each section pairs a good entry with a bad one, which shows that a bad value does not spoil
    // its neighbour.
    const engine::Theme theme = engine::Theme::FromJson(nlohmann::json::parse(R"({
        "colors": {"text": "#FF8000", "bad": "orange"},
        "metrics": {"padding": 12, "spacing": "wide"},
        "looks": {"panel": {"sprite": "panel.svg", "border": [1, 2, 3]}, "flat": {"color": "#10203040"}}
    })"));
    // Six digits are three bytes: FF is 255, 80 is 128 and 00 is 0.
    EXPECT_EQ(theme.color("text"), engine::Color::FromBytes(255, 128, 0));
    // A colour that cannot be read answers opaque white, and a metric answers 0.
    EXPECT_EQ(theme.color("bad"), (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(theme.metric("padding"), 12.0f);
    EXPECT_FLOAT_EQ(theme.metric("spacing"), 0.0f);
    // The look is dropped as a whole, although its sprite entry is a proper string.
    EXPECT_FALSE(theme.hasLook("panel"));
    // Eight digits carry alpha as the last byte: 10, 20, 30 and 40 in hex are 16, 32, 48 and 64.
    EXPECT_EQ(theme.look("flat").color, engine::Color::FromBytes(16, 32, 48, 64));
    EXPECT_FALSE(theme.look("flat").sliced);
    const std::vector<std::string> lines = engine::Log::Drain();
    // Looks for the quoted key in the log lines, so the rest of the wording can change without
    // breaking the test.
    const auto mentions = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("\"bad\"")) << "the colour that is not #RRGGBB";
    EXPECT_TRUE(mentions("\"spacing\""));
    EXPECT_TRUE(mentions("\"panel\"")) << "a border needs four edges";
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
}

}  // namespace
