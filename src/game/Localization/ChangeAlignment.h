#pragma once
// Where a label's text sits depends on the reading direction: Persian reads
// from the right, so its labels usually hang from the upper right corner,
// while every other language keeps the anchor the layout was made for. A
// label whose Persian place is not the upper right (a centred heading, a
// line that sits low in its box) names it in customAlignmentPersian.
//
// Aligned when enabled and whenever the language list reports a change.

#include "engine/Scene/Component.h"
#include "engine/Text/TextStyle.h"

namespace engine {
class UIText;
}

namespace game {

class ChangeAlignment : public engine::Component {
public:
    engine::UIText* myText = nullptr;  // found on the object when not set
    bool customAlignmentReqForPersian = false;
    engine::TextAnchor customAlignmentPersian = engine::TextAnchor::UpperRight;
    engine::TextAnchor customAllignmentForOtherLanguages = engine::TextAnchor::UpperLeft;

    void Awake() override;
    void OnEnable() override;
    void OnChangeLanguage();
    // Sets the anchor the current language asks for.
    void AlignSentence();
};

}  // namespace game
