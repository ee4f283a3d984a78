#pragma once
// UTF-8 to code points and back. Malformed bytes become U+FFFD, so text
// from any source can be laid out without checks at every step.

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace engine
