#pragma once
// A fixed label of a screen, named by its interface key: when enabled (and
// when the language list says the language changed) it writes the interface
// text of myType into its label, in the font and face of the language.

#include "engine/Scene/Component.h"
#include "game/Localization/InterfaceElements.h"

namespace engine {
class UIText;
}

namespace game {

class InterfaceTextLocalization : public engine::Component {
public:
    InterfaceElements myType = InterfaceElements::START;
    engine::UIText* myText = nullptr;  // found on the object when not set
    bool displayStringLength = false;  // logs the text's length (for fitting translations)

    void Awake() override;
    void OnEnable() override;
    void OnChangeLanguage();
};

}  // namespace game
