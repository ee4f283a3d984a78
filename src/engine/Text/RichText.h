#pragma once
// Rich-text colour tags: "<color=#RRGGBBAA>...</color>" (or #RRGGBB), nested
// to any depth. A tag left open colours the text to its end; a closing tag
// with nothing open is dropped; anything that is not a well-formed tag
// (such as "<b>" or "<color=red>") stays as plain text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"

namespace engine {

// Code points with one colour each.
struct StyledText {
    std::u32string text;
    std::vector<Color> colors;
};

class RichText {
public:
    // Text outside tags gets base; a tag's colour keeps its own alpha times base's.
    static StyledText Parse(std::string_view utf8, Color base, bool honourTags = true);
    // The text without its tags.
    static std::string StripTags(std::string_view utf8);
};

}  // namespace engine
