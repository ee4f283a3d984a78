#include "game/UI/Village/Typewriter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// A step is a character, never a byte: "í" and the Persian letters are two
// bytes, and a half-shown letter would draw as a replacement mark.
TEST(TypewriterTest, StepsAreWholeCharactersFromEitherEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> forward;
        std::vector<std::string> fromEnd;
    };
    const Case cases[] = {
        {"Día", {"D", "Dí", "Día"}, {"a", "ía", "Día"}},
        {"\xD8\xA2\xD8\xAA\xD8\xB4", {"\xD8\xA2", "\xD8\xA2\xD8\xAA", "\xD8\xA2\xD8\xAA\xD8\xB4"},
         {"\xD8\xB4", "\xD8\xAA\xD8\xB4", "\xD8\xA2\xD8\xAA\xD8\xB4"}},
        {"ok", {"o", "ok"}, {"k", "ok"}},
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::size_t> ends = CharacterEnds(c.text);
        ASSERT_EQ(ends.size(), c.forward.size()) << c.text;
        for (std::size_t step = 0; step < ends.size(); ++step) {
            EXPECT_EQ(c.text.substr(0, ends[step]), c.forward[step]) << c.text << " step " << step;
            EXPECT_EQ(RevealedTail(c.text, ends, step), c.fromEnd[step]) << c.text << " step " << step;
        }
    }
}

}  // namespace
}  // namespace game
