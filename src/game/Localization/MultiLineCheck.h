#pragma once
// Persian lines too long for one line of the screen are split in two before
// they are fixed for right-to-left display. The split is by word count, not
// by width: the first line takes the smaller half of the words, so a long
// message reads as two balanced lines on a phone. Each line is fixed on its
// own, because fixing a whole multi-line text would reverse the line order.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class MultiLineCheck {
public:
    // Texts longer than this (in 16-bit units) are split by FixMultiLine.
    static constexpr std::size_t kMaxSingleLineLength = 85;

    // The text cut at every single space into words (two spaces give an empty
    // word); with n words, the first n / 2 each followed by a space, then a
    // line break, then the rest each followed by a space; both lines fixed.
    static std::string FixMultiLine(const std::string& textData);

    // The length of a UTF-8 text in UTF-16 units, the measure of the rule above.
    static std::size_t Utf16Length(std::string_view utf8);
};

}  // namespace game
