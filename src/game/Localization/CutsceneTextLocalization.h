#pragma once
// A caption of a cutscene: when enabled it writes the cutscene texts of
// myType into its label, joined by a blank line.
//
// Persian captions are given to the label as stored (logical order) with
// right-to-left set, so that the text system wraps them first and fixes each
// line after: a caption fixed whole and then wrapped would show its lines in
// reverse order.

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Localization/CutsceneTextParts.h"

namespace engine {
class UIText;
}

namespace game {

class CutsceneTextLocalization : public engine::Component {
public:
    std::vector<CutsceneTextParts> myType;
    engine::UIText* myText = nullptr;  // found on the object when not set

    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
