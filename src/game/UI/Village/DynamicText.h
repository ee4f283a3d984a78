#pragma once
// Marks a label whose text the game writes from its state (a count, a
// worker's name, a cost line, the message being typed) instead of a fixed
// text named by one of the localization label components. Its fixed words
// still come from the language tables: `source` names the component that
// writes it, so the console's `ui` query and the label walk in the tests can
// tell a label that is meant to change from a fixed one that was left
// without its key. A label that shows a symbol or an icon only (the pause
// button's bars) carries the marker too, with a source that says so.

#include <string>
#include <utility>

#include "engine/Scene/Component.h"

namespace game {

class DynamicText : public engine::Component {
public:
    DynamicText() = default;
    explicit DynamicText(std::string writtenBy) : source(std::move(writtenBy)) {}

    std::string source;  // who writes the text, e.g. "ResourceUI"
};

}  // namespace game
