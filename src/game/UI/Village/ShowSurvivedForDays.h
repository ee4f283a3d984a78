#pragma once
// The game-over screen's tally ("Your settlement survived for 12 days"),
// written whenever it is shown.

#include <string>

#include "engine/Scene/Component.h"
#include "game/Localization/InterfaceElements.h"

namespace engine {
class UIText;
}

namespace game {

class ShowSurvivedForDays : public engine::Component {
public:
    engine::UIText* days = nullptr;

    void OnEnable() override;

    // The stored interface text with its placeholder "..." replaced by the
    // save slot's day count (0 without a game): a composed line, shown with
    // ComposedText::Show so that Persian is ordered around the number.
    static std::string WithDays(InterfaceElements key);
};

}  // namespace game
