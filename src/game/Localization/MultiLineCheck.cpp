/*
 * Splits a text at its spaces into two lines of nearly equal word count, fixes each for
 * right-to-left display and joins them.
 */
#include "game/Localization/MultiLineCheck.h"

#include <vector>

#include "engine/Text/RtlFix.h"
#include "engine/Text/Utf8.h"

namespace game {

std::string MultiLineCheck::FixMultiLine(const std::string& textData) {
    std::vector<std::string_view> words;
    std::string_view rest = textData;
    for (std::size_t space = rest.find(' '); space != std::string_view::npos; space = rest.find(' ')) {
        words.push_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
    }
    words.push_back(rest);

    // Five words give 2 and 3. A single word gives 0, so the first line is just the line break.
    const std::size_t half = words.size() / 2;
    std::string first;
    std::string second;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string& line = i < half ? first : second;
        line.append(words[i]);
        line.push_back(' ');
    }
    first.push_back('\n');
    return engine::RtlFix::Fix(first) + engine::RtlFix::Fix(second);
}

std::size_t MultiLineCheck::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16, hence two units.
    for (const char32_t codePoint : engine::DecodeUtf8(utf8)) units += codePoint > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace game
